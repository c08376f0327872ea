// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

// The one place errors leaving a handler end up: the error box.
#include "storage/in_out_error.h"
#include "window_test_support.h"
#include "windows/error_box.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace catalog;
using namespace catalog::testing;

class TErrorBoxTest : public QObject {
    Q_OBJECT

  private slots:
    void anErrorEndsTheHandlerAndIsShownInTheErrorBox() {
        // Created before the handler runs, so that the box it raises is recorded.
        TMessageRecorder messages;
        QWidget owner;
        bool went_on = false;

        // RunHandler catches the exception itself: the rest of the handler is skipped, and the
        // test goes on to check the text and the owner passed in.
        RunHandler(&owner, [&] {
            throw EInOutError(io_code::FileNotFound);
            went_on = true;
        });

        QVERIFY(!went_on);
        QCOMPARE(messages.Shown(), QStringList{ErrorBoxSeen(u"File not found."_s)});
        QCOMPARE(messages.LastOwner(), &owner);
    }

    void anErrorOfUnknownKindShowsAnEmptyErrorBox() {
        TMessageRecorder messages;
        // An int carries no message text, yet it must not escape RunHandler; the box appears with
        // empty text.
        RunHandler(nullptr, [] { throw 42; });
        QCOMPARE(messages.Shown(), QStringList{ErrorBoxSeen(QString())});
    }

    void aHandlerWithoutErrorShowsNothing() {
        TMessageRecorder messages;
        int runs = 0;
        // Counting the runs shows that the handler is called exactly once, not merely that no box
        // appeared.
        RunHandler(nullptr, [&] { ++runs; });
        QCOMPARE(runs, 1);
        QVERIFY(messages.Shown().isEmpty());
    }
};

QTEST_MAIN(TErrorBoxTest)
#include "error_box_test.moc"
