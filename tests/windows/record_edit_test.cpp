// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

// "Изменение" from the catalogue window: filled with the record, OK writes the boxes
// changed through the add window's conversions, a wrong box gives the add window's
// message with nothing written, and fields left alone stay as they are in the file.
#include "window_test_support.h"
#include "windows/record_edit_dialog.h"

#include <QTableView>
#include <QTest>
#include <filesystem>

using namespace Qt::Literals::StringLiterals;
using namespace catalog;
using namespace catalog::testing;

// Edits records through the dialog that Enter opens in the catalogue's table, then compares the
// file itself with what should have been written. Each test starts from the two records written by
// init; OpenOn shows the window, picks a row and hands back the open dialog. The tests then set
// boxes, press OK and look at the messages, the file's bytes and the backup baza.dat~.
class TRecordEditTest : public QObject {
    Q_OBJECT

  private:
    std::optional<TProgramFixture> program_;
    TCatalogueWindow& Window() { return program_->Windows->CatalogueWindow; }

    // Opens the dialog on the record in the row, by Enter in the table.
    TRecordEditDialog& OpenOn(int row) {
        Window().ShowCatalogue();
        // Throws instead of using QVERIFY, whose plain return does not fit a function that returns
        // a reference.
        if (!ActivateWindow(Window()))
            throw std::runtime_error("the catalogue window did not become active");
        QTableView& table = Window().Table();
        // The table gets the focus and a selected row before the key, since Enter acts on the
        // chosen record.
        table.setFocus();
        table.selectRow(row);
        QTest::keyClick(&table, Qt::Key_Return);
        // The dialog is a child of the catalogue window, so callers get a reference and must not
        // delete it. It is still open when keyClick returns, which lets the test go on to fill it.
        auto* dialog = Window().findChild<TRecordEditDialog*>(u"RecordEdit"_s);
        if (dialog == nullptr)
            throw std::runtime_error("Enter opened no dialog");
        return *dialog;
    }

  private slots:
    void init() {
        program_.emplace();
        WriteCatalogue(
            {Product("First", 1, 2, 2003, "Dev", 10), Product("Second", 15, 6, 2005, "Софт", 48)});
    }
    void cleanup() { program_.reset(); }

    void theDialogShowsTheRecordAndOkWritesTheChangedBoxes() {
        TRecordEditDialog& dialog = OpenOn(1);
        QCOMPARE(dialog.windowTitle(), u"Изменение"_s);
        QStringList texts;
        // Listed in the record's order: name, day, month, year, developer, memory. Day is Edit2
        // and year Edit6 here, the reverse of the products window.
        for (const QString& box :
             {u"Edit1"_s, u"Edit2"_s, u"Edit5"_s, u"Edit6"_s, u"Edit3"_s, u"Edit4"_s})
            texts.append(Edit(dialog, box).text());
        QCOMPARE(texts, (QStringList{u"Second"_s, u"15"_s, u"6"_s, u"2005"_s, u"Софт"_s, u"48"_s}));
        QCOMPARE(Edit(dialog, u"Edit1"_s).maxLength(), 15);
        QCOMPARE(Edit(dialog, u"Edit6"_s).maxLength(), 4);

        Edit(dialog, u"Edit5"_s).setText(u"7"_s);
        Edit(dialog, u"Edit4"_s).setText(u"64"_s);
        Click(dialog, u"Button1"_s);

        QVERIFY(program_->Messages.Shown().isEmpty());
        const auto records = ReadCatalogue();
        QCOMPARE(records.size(), 2u);
        QCOMPARE(records[1], Product("Second", 15, 7, 2005, "Софт", 64));
        QCOMPARE(records[0], Product("First", 1, 2, 2003, "Dev", 10));
        QVERIFY(std::filesystem::exists("baza.dat~"));
        // Retries for a while, so the table may catch up with the file after OK has returned.
        QTRY_COMPARE(Window().Model().index(1, 2).data().toString(), u"15.7.2005"_s);
    }

    void aWrongBoxGivesTheAddWindowsMessageAndWritesNothing_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("memory") << u"Edit4"_s << u"12a"_s
                                << u"'12a' is not a valid integer value."_s;
        // With the month set to 2 by the test, this makes 31.2.2005. The memory row keeps day 15,
        // a valid date, so only its own box is wrong.
        QTest::newRow("day") << u"Edit2"_s << u"31"_s << u"Invalid argument to date encode."_s;
        QTest::newRow("year") << u"Edit6"_s << u""_s << u"'' is not a valid integer value."_s;
    }

    void aWrongBoxGivesTheAddWindowsMessageAndWritesNothing() {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, message);
        const auto before = ReadAllBytes(CatalogueFileName);
        TRecordEditDialog& dialog = OpenOn(1);
        Edit(dialog, u"Edit5"_s).setText(u"2"_s); // 31.2 is no day
        Edit(dialog, box).setText(text);
        Click(dialog, u"Button1"_s);

        // If no box was shown, value(0) gives an empty string, and the comparison fails without
        // reading past the list.
        QCOMPARE(program_->Messages.Shown().value(0), ErrorBoxSeen(message));
        QVERIFY2(dialog.isVisible(), "the dialog stays open with the boxes as typed");
        QCOMPARE(Edit(dialog, box).text(), text);
        QCOMPARE(ReadAllBytes(CatalogueFileName), before);
        // No backup either: it appears only once a change is written.
        QVERIFY(!std::filesystem::exists("baza.dat~"));
    }

    // A damaged date stays as it is while only the memory is corrected.
    void boxesLeftAloneKeepTheirFieldsAsInTheFile() {
        TRecordBytes damaged = EncodeRecord(Product("Old", 1, 1, 2000, "Dev", 1));
        SetReleaseDate(damaged, 1e300);
        // Replaces both records from init, so the damaged one is row 0.
        WriteAllBytes(CatalogueFileName, CatalogueBytes({damaged}));
        TRecordEditDialog& dialog = OpenOn(0);
        // A date too large for the calendar leaves the day box empty, and OK must not take that as
        // a change.
        QCOMPARE(Edit(dialog, u"Edit2"_s).text(), QString());
        Edit(dialog, u"Edit4"_s).setText(u"5"_s);
        Click(dialog, u"Button1"_s);

        QVERIFY(program_->Messages.Shown().isEmpty());
        TRecordBytes expected = damaged;
        // Going from 1 to 5 alters just the lowest byte of the memory field, so all other bytes,
        // the date's among them, must match the damaged record.
        expected[record_layout::MemoryKBOffset] = std::byte{5};
        QCOMPARE(ReadAllBytes(CatalogueFileName), CatalogueBytes({expected}));
    }
};

QTEST_MAIN(TRecordEditTest)
#include "record_edit_test.moc"
