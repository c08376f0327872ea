// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

// The catalogue window follows its file: a record added through the add window, a new
// catalogue put in place by rename and a catalogue that goes and comes back all show
// within a second, the selection kept on its record.
#include "operations/appending.h"
#include "operations/catalogue_changes.h"
#include "window_test_support.h"

#include <QLabel>
#include <QTableView>
#include <QTest>
#include <filesystem>

using namespace Qt::Literals::StringLiterals;
using namespace catalog;
using namespace catalog::testing;

class TCatalogueFollowingTest : public QObject {
    Q_OBJECT

  private:
    std::optional<TProgramFixture> program_;
    TCatalogueWindow& Window() { return program_->Windows->CatalogueWindow; }
    QString Status() { return Find<QLabel>(Window(), u"Status"_s).text(); }
    int SelectedRecord() {
        const QModelIndexList rows = Window().Table().selectionModel()->selectedRows();
        return rows.size() == 1 ? Window().Model().RecordAt(rows[0].row()) : -1;
    }

  private slots:
    void init() {
        program_.emplace();
        WriteCatalogue({Product("A", 1, 1, 2000, "Dev", 1), Product("B", 2, 1, 2000, "Dev", 2)});
        Window().ShowCatalogue();
        Window().Table().selectRow(1);
    }
    void cleanup() { program_.reset(); }

    void anAddThroughTheAddWindowShows() {
        TAddWindow& add = program_->Windows->AddWindow;
        Click(program_->Windows->MainMenu, u"Button1"_s);
        SetAddWindowTexts(add, {u"C"_s, u"3"_s, u"1"_s, u"2000"_s, u"Dev"_s, u"3"_s});
        Click(add, u"Button1"_s);

        QTRY_COMPARE_WITH_TIMEOUT(Window().Model().rowCount(), 3, 1500);
        QCOMPARE(Status(), u"3 записи"_s);
        QCOMPARE(SelectedRecord(), 1);
    }

    // As the command-line tool changes it: a new file renamed over the old.
    void aChangeByAnotherProgramShows() {
        TCatalogueFile other;
        other.Bind(CatalogueFileName);
        other.OpenExisting();
        const TRecordRange first{1, 1};
        QVERIFY(DeleteRecords(other, std::span(&first, 1)));

        QTRY_COMPARE_WITH_TIMEOUT(Window().Model().rowCount(), 1, 1500);
        QCOMPARE(Window().Model().index(0, 1).data().toString(), u"B"_s);
        // Record 2 became record 1: its old place is gone, so nothing stays selected there.
        AppendProducts({Product("D", 4, 1, 2000, "Dev", 4)});
        QTRY_COMPARE_WITH_TIMEOUT(Window().Model().rowCount(), 2, 1500);
    }

    void aCatalogueThatGoesAndComesBackShows() {
        std::filesystem::remove(CatalogueFileName);
        QTRY_COMPARE_WITH_TIMEOUT(Window().Model().rowCount(), 0, 1500);
        QVERIFY2(Status().contains(u"ещё нет"_s), qPrintable(Status()));
        QVERIFY(program_->Messages.Shown().isEmpty());
        WriteCatalogue({Product("E", 5, 1, 2000, "Dev", 5)});
        QTRY_COMPARE_WITH_TIMEOUT(Window().Model().rowCount(), 1, 1500);
        QCOMPARE(Status(), u"1 запись"_s);
    }
};

QTEST_MAIN(TCatalogueFollowingTest)
#include "catalogue_following_test.moc"
