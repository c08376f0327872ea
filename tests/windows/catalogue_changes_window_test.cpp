// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

// Deleting from the catalogue window and taking the last change back: the question
// names how many, the records go whole, and undo swaps the catalogue with its backup.
#include "window_test_support.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <filesystem>

using namespace Qt::Literals::StringLiterals;
using namespace catalog;
using namespace catalog::testing;

namespace {

// Checks the catalogue window's commands for deleting, undoing, checking and exporting, through
// keys, clicks and direct calls. Each test starts from the same five records, P1 to P5, whose day
// and memory equal their number, so that a survivor is easy to recognise. The results are compared
// in up to three places that must agree: the file on disk, the table's model and the messages or
// status line shown to the user.
std::vector<TProductRecord> Five() {
    std::vector<TProductRecord> records;
    for (int n = 1; n <= 5; ++n)
        records.push_back(Product("P" + std::to_string(n), n, 1, 2000, "Dev", n));
    return records;
}

} // namespace

class TCatalogueChangesWindowTest : public QObject {
    Q_OBJECT

  private:
    std::optional<TProgramFixture> program_;
    TCatalogueWindow& Window() { return program_->Windows->CatalogueWindow; }
    QString Status() { return Find<QLabel>(Window(), u"Status"_s).text(); }

    // Adds to the selection without clearing what was selected before, and takes whole rows. Rows
    // count from zero, so {1, 3, 4} means the second, fourth and fifth rows shown.
    void SelectRows(std::initializer_list<int> rows) {
        QTableView& table = Window().Table();
        for (const int row : rows)
            table.selectionModel()->select(Window().Model().index(row, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

  private slots:
    // The file is written before ShowCatalogue so that the window has the five records to show.
    // The window is made active because the tests send keys and look at the focus.
    void init() {
        program_.emplace();
        WriteCatalogue(Five());
        Window().ShowCatalogue();
        QVERIFY(ActivateWindow(Window()));
    }
    void cleanup() { program_.reset(); }

    void deleteRemovesTheSelectedRecordsAfterAQuestionNamingHowMany() {
        QCOMPARE(Status(), u"5 записей"_s);
        SelectRows({1, 3, 4});
        Window().Table().setFocus();
        QTest::keyClick(&Window().Table(), Qt::Key_Delete);

        QCOMPARE(program_->Messages.Shown().size(), 1);
        QVERIFY(program_->Messages.Shown()[0].contains(u"Удалить 3 записи?"_s));
        const std::vector<TProductRecord> all = Five();
        // Rows 1, 3 and 4 are gone, which leaves P1 and P3 in their old order.
        QCOMPARE(ReadCatalogue(), (std::vector<TProductRecord>{all[0], all[2]}));
        QCOMPARE(Window().Model().rowCount(), 2);
        QCOMPARE(Status(), u"2 записи"_s);
    }

    // Without a mouse: Down leaves the filter for the rows, Delete takes the row the
    // cursor is on when none is selected, and the check has its key here too.
    void theKeyboardAloneReachesTheRowsAndTheirCommands() {
        auto& filter = Find<QLineEdit>(Window(), u"Filter"_s);
        filter.setFocus();
        QTest::keyClick(&filter, Qt::Key_Down);
        QVERIFY(Window().Table().hasFocus());
        QCOMPARE(Window().Table().selectionModel()->selectedRows().size(), 1);

        // Clearing the selection and moving the cursor with NoUpdate leaves a current row but no
        // selected one, so Delete has to fall back on the cursor. Row 2 counted from zero is
        // record 3 in the question.
        Window().Table().clearSelection();
        Window().Table().selectionModel()->setCurrentIndex(Window().Model().index(2, 0),
                                                           QItemSelectionModel::NoUpdate);
        QTest::keyClick(&Window().Table(), Qt::Key_Delete);
        // value(0) gives an empty text when no message was shown, so the test fails here instead
        // of reading past the end of the list.
        QVERIFY(program_->Messages.Shown().value(0).contains(u"Удалить запись 3?"_s));
        QCOMPARE(Window().Model().rowCount(), 4);

        QTest::keyClick(&Window().Table(), Qt::Key_K, Qt::ControlModifier);
        QCOMPARE(program_->Messages.Shown().size(), 2);
        QVERIFY(program_->Messages.Shown()[1].startsWith(u"Проверка | "_s));
    }

    void undoSwapsWithTheBackupAndASecondUndoRedoes() {
        const auto original = ReadAllBytes(CatalogueFileName);
        SelectRows({0});
        Window().DeleteSelected();
        // A single record is named by its number, while several are only counted, as in "3 записи"
        // above.
        QVERIFY(program_->Messages.Shown()[0].contains(u"Удалить запись 1?"_s));
        const auto changed = ReadAllBytes(CatalogueFileName);
        QCOMPARE(Status(), u"4 записи"_s);
        Window().Table().setFocus();

        QTest::keyClick(&Window().Table(), Qt::Key_Z, Qt::ControlModifier);
        // Whole files are compared byte for byte, so undo has to bring back the exact file and not
        // just equal records. The second undo then returns the bytes that the deletion had left.
        QCOMPARE(ReadAllBytes(CatalogueFileName), original);
        QCOMPARE(Status(), u"5 записей"_s);
        Window().UndoLastChange();
        QCOMPARE(ReadAllBytes(CatalogueFileName), changed);
        QCOMPARE(Window().Model().rowCount(), 4);
    }

    void undoWithoutABackupSaysSoAndChangesNothing() {
        const auto before = ReadAllBytes(CatalogueFileName);
        Window().UndoLastChange();
        const QStringList shown = program_->Messages.Shown();
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown[0].contains(u"baza.dat~ is missing"_s), qPrintable(shown[0]));
        QCOMPARE(ReadAllBytes(CatalogueFileName), before);
    }

    // The check says what it found, as the tool's does, and selects the damaged record.
    void theCheckNamesAndSelectsTheDamagedRecords() {
        TRecordBytes damaged = EncodeRecord(Product("Bad", 1, 1, 2000, "Dev", 1));
        damaged[record_layout::DeveloperOffset] = std::byte{99};
        auto bytes = ReadAllBytes(CatalogueFileName);
        const auto more = CatalogueBytes({damaged});
        // The damaged record goes after the five good ones while the window already shows the
        // catalogue, so the check has to find a record that was not there when init opened it.
        bytes.insert(bytes.end(), more.begin(), more.end());
        WriteAllBytes(CatalogueFileName, bytes);

        Click(Window(), u"Check"_s);

        const QStringList shown = program_->Messages.Shown();
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown[0].startsWith(u"Проверка | "_s), qPrintable(shown[0]));
        QVERIFY2(shown[0].contains(u"6"_s), qPrintable(shown[0]));
        const QModelIndexList selected = Window().Table().selectionModel()->selectedRows();
        QCOMPARE(selected.size(), 1);
        // The sixth record has index 5 here, since RecordAt counts from zero while the message
        // says 6.
        QCOMPARE(Window().Model().RecordAt(selected[0].row()), 5);
    }

    // Export writes the tool's forms, and never over the catalogue it reads.
    void exportWritesEachFormAndRefusesTheCatalogue() {
        const QList<std::pair<TExportForm, std::string>> forms{
            {TExportForm::Spreadsheet, ";"},
            {TExportForm::CsvUtf8, "name,release_date,developer,memory_kb\r\n"},
            {TExportForm::JsonLines, "{\"name\":\"P1\""}};
        for (const auto& [form, expected] : forms) {
            // Each form goes to the same file, so an export must also replace the longer or
            // shorter one before it.
            Window().ExportTo(u"out.txt"_s, form);
            const auto bytes = ReadAllBytes("out.txt");
            const std::string text(bytes.begin(), bytes.end());
            QVERIFY2(text.find(expected) != std::string::npos, text.c_str());
            // Five records make five lines in JSON Lines; the other two forms have one line more,
            // which in the CSV is the header looked for above.
            QCOMPARE(std::count(text.begin(), text.end(), '\n'),
                     form == TExportForm::JsonLines ? 5 : 6);
        }
        QVERIFY(program_->Messages.Shown().isEmpty());
        // A finished export leaves no working file beside its result.
        QVERIFY(!std::filesystem::exists("out.txt.unfinished"));

        const auto before = ReadAllBytes(CatalogueFileName);
        // The target is the very file being exported, so the export must stop with one message and
        // leave its bytes as they were.
        Window().ExportTo(QString::fromUtf8(CatalogueFileName), TExportForm::CsvUtf8);
        QCOMPARE(program_->Messages.Shown().size(), 1);
        QVERIFY2(program_->Messages.Shown()[0].contains(u"is the catalogue itself"_s),
                 qPrintable(program_->Messages.Shown()[0]));
        QCOMPARE(ReadAllBytes(CatalogueFileName), before);
    }
};

QTEST_MAIN(TCatalogueChangesWindowTest)
#include "catalogue_changes_window_test.moc"
