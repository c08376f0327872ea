// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

// "Импорт" from the catalogue window: the file shown as it will be read, then all rows
// or none, appended or in place of the catalogue's records, rejected rows listed with
// their lines and nothing written.
#include "conversions/text_field.h"
#include "window_test_support.h"
#include "windows/import_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <fstream>

using namespace Qt::Literals::StringLiterals;
using namespace catalog;
using namespace catalog::testing;

// Each test drives the import dialog through its own controls, on a program built afresh by init
// with a one-record catalogue. Open writes the given bytes to rows.csv and passes the name to
// OpenFile, which starts the import from the catalogue window and finds the dialog among that
// window's children. PreviewSeen flattens the dialog's boxes, table and status into one string,
// which the preview tests cut into lines. Results are judged by the catalogue file's records or
// raw bytes, by the messages the fixture collected and by whether the dialog is still visible.
class TImportDialogTest : public QObject {
    Q_OBJECT

  private:
    // Qt Test runs all the test functions on one object, so the optional lets init and cleanup
    // rebuild the program around each. Window() is valid only between those two.
    std::optional<TProgramFixture> program_;
    TCatalogueWindow& Window() { return program_->Windows->CatalogueWindow; }

    TImportDialog& Open(const std::string& csv) {
        // Binary mode keeps "\r\n" and code page bytes as given. The temporary stream closes at
        // the end of this statement, so the file is complete before the dialog reads it.
        std::ofstream("rows.csv", std::ios::binary) << csv;
        return OpenFile(u"rows.csv"_s);
    }

    TImportDialog& OpenFile(const QString& file) {
        Window().ShowCatalogue();
        Window().StartImport(file);
        auto* dialog = Window().findChild<TImportDialog*>(u"Import"_s);
        // QVERIFY would expand to a bare return, which a function returning a reference cannot
        // use, so a missing dialog is thrown instead.
        if (dialog == nullptr)
            throw std::runtime_error("no import dialog");
        return *dialog;
    }

  private slots:
    void init() {
        program_.emplace();
        WriteCatalogue({Product("Old", 1, 1, 2000, "Dev", 1)});
    }
    void cleanup() { program_.reset(); }

    void theRowsAreAppendedOrReplaceTheCatalogue_data() {
        QTest::addColumn<bool>("replace");
        QTest::newRow("appended") << false;
        QTest::newRow("in place") << true;
    }

    void theRowsAreAppendedOrReplaceTheCatalogue() {
        QFETCH(bool, replace);
        TImportDialog& dialog = Open("name,release_date,developer,memory_kb\n"
                                     "Editor,2005-06-15,Soft,48\n"
                                     "Редактор,31.12.2005,Фирма,640\n");
        Find<QRadioButton>(dialog, replace ? u"Replace"_s : u"Append"_s).setChecked(true);
        // The dialog may be deleted once the import ends. The QPointer then turns null, while the
        // plain reference would dangle, so after the click only watched is used.
        QPointer<TImportDialog> watched(&dialog);
        Click(dialog, u"ImportButton"_s);
        QTRY_VERIFY(watched.isNull() || !watched->isVisible());

        QVERIFY(program_->Messages.Shown().isEmpty());
        std::vector<TProductRecord> expected{Product("Editor", 15, 6, 2005, "Soft", 48),
                                             Product("Редактор", 31, 12, 2005, "Фирма", 640)};
        // Appended rows follow the old record, giving three records; in place of it they leave
        // two.
        if (!replace)
            expected.insert(expected.begin(), Product("Old", 1, 1, 2000, "Dev", 1));
        QCOMPARE(ReadCatalogue(), expected);
        QCOMPARE(Window().Model().rowCount(), static_cast<int>(expected.size()));
    }

    void aRejectedRowIsListedWithItsLineAndNothingIsWritten() {
        const auto before = ReadAllBytes(CatalogueFileName);
        TImportDialog& dialog = Open("name,release_date,developer,memory_kb\n"
                                     "Editor,2005-06-15,Soft,48\n"
                                     "Broken,2005-13-40,Soft,1\n");
        Click(dialog, u"ImportButton"_s);
        QTRY_VERIFY(dialog.Idle());

        const QString rejected = Find<QPlainTextEdit>(dialog, u"Rejected"_s).toPlainText();
        QVERIFY2(rejected.contains(u"rows.csv:3"_s), qPrintable(rejected));
        QCOMPARE(program_->Messages.Shown().size(), 1);
        QVERIFY2(program_->Messages.Shown().first().contains(
                     u"1 row rejected: nothing was written. Correct the rows listed"_s),
                 qPrintable(program_->Messages.Shown().first()));
        QVERIFY(dialog.isVisible());
        // The valid "Editor" row must not reach the file either: one rejected row holds back the
        // whole import.
        QCOMPARE(ReadAllBytes(CatalogueFileName), before);
    }

    // What the preview shows: the box's current text, the cells of the first rows (a
    // refused row as its line and reason), the count or the problem.
    static QString PreviewSeen(TImportDialog& dialog) {
        const auto& table = Find<QTableWidget>(dialog, u"Preview"_s);
        QStringList lines{
            Find<QComboBox>(dialog, u"Delimiter"_s).currentText() + u" "_s +
            Find<QComboBox>(dialog, u"Encoding"_s).currentText() +
            (Find<QCheckBox>(dialog, u"Header"_s).isChecked() ? u" header"_s : u" no header"_s)};
        for (int row = 0; row < table.rowCount(); ++row) {
            QStringList cells;
            // Stepping by the span visits a merged cell once and skips the columns it covers,
            // where item() could be null. An ordinary cell has span 1.
            for (int column = 0; column < table.columnCount();
                 column += table.columnSpan(row, column))
                cells.append(table.item(row, column)->text());
            lines.append(cells.join(u'|'));
        }
        const auto& count = Find<QLabel>(dialog, u"RowCount"_s);
        const auto& problem = Find<QLabel>(dialog, u"Problem"_s);
        // isVisibleTo tells whether the label itself is hidden within the dialog, whatever the
        // state of the dialog's own window.
        lines.append(count.isVisibleTo(&dialog) ? count.text() : problem.text());
        lines.append(Find<QPushButton>(dialog, u"ImportButton"_s).isEnabled() ? u"importable"_s
                                                                              : u"disabled"_s);
        return lines.join(u'\n');
    }

    // A Windows-1251 file with ';' and a header line in the window's words, and six rows,
    // one refused.
    void thePreviewShowsWhatWasFoundAndFollowsTheBoxes() {
        std::string text = "Название программы;Дата выпуска;Разработчик;Объем памяти (KB)\r\n"
                           "Редактор;15.6.2005;Фирма;48\r\n"
                           "Плохой;31.2.2005;Фирма;1\r\n";
        for (int year = 2001; year <= 2004; ++year)
            text += "Таблица;1.1." + std::to_string(year) + ";Фирма;64\r\n";
        TImportDialog& dialog = Open(EncodeWindows1251(text).value());
        const QString seen = PreviewSeen(dialog);
        const QStringList lines = seen.split(u'\n');
        QCOMPARE(lines.size(), 8);
        QCOMPARE(lines[0], u"; (точка с запятой) Windows-1251 header"_s);
        QCOMPARE(lines[1], u"2|Редактор|15.6.2005|Фирма|48"_s);
        QVERIFY2(lines[2].startsWith(u"3|"_s) && lines[2].contains(u"31.2.2005"_s),
                 qPrintable(seen));
        QCOMPARE(lines[5], u"6|Таблица|1.1.2003|Фирма|64"_s);
        // The count takes in the refused row and the row beyond the preview: 2 + 4 = 6. A refused
        // row does not disable the button.
        QCOMPARE(lines[6], u"Строк для импорта: 6"_s);
        QCOMPARE(lines[7], u"importable"_s);

        // Each box read again at once: another delimiter finds no header, UTF-8 no text;
        // without a header the first line is a refused row.
        Find<QComboBox>(dialog, u"Delimiter"_s).setCurrentIndex(0);
        // section() drops the settings line. The problem coming directly after it also shows that
        // the table has no rows left.
        QVERIFY2(PreviewSeen(dialog).section(u'\n', 1).startsWith(u"rows.csv:1: unknown column"_s),
                 qPrintable(PreviewSeen(dialog)));
        QVERIFY(PreviewSeen(dialog).endsWith(u"disabled"_s));
        // The right delimiter goes back first, so that the encoding is the only wrong setting in
        // the next check.
        Find<QComboBox>(dialog, u"Delimiter"_s).setCurrentIndex(1);
        Find<QComboBox>(dialog, u"Encoding"_s).setCurrentIndex(0);
        QVERIFY2(PreviewSeen(dialog).contains(u"rows.csv:1: unknown column"_s),
                 qPrintable(PreviewSeen(dialog)));
        Find<QComboBox>(dialog, u"Encoding"_s).setCurrentIndex(1);
        Find<QCheckBox>(dialog, u"Header"_s).setChecked(false);
        QVERIFY2(PreviewSeen(dialog).section(u'\n', 1, 1).startsWith(u"1|"_s),
                 qPrintable(PreviewSeen(dialog)));
        // The header line now counts as a row, so 6 becomes 7.
        QVERIFY(PreviewSeen(dialog).endsWith(u"Строк для импорта: 7\nimportable"_s));
    }

    // The settings found are the import's: a file without a header, with ';', in
    // Windows-1251, comes in whole.
    void theImportReadsWithTheSettingsShown() {
        TImportDialog& dialog = Open(EncodeWindows1251("Редактор;15.6.2005;Фирма;48\r\n"
                                                       "Таблица;1.1.2003;Фирма;64\r\n")
                                         .value());
        QVERIFY(PreviewSeen(dialog).startsWith(u"; (точка с запятой) Windows-1251 no header"_s));
        QPointer<TImportDialog> watched(&dialog);
        Click(dialog, u"ImportButton"_s);
        QTRY_VERIFY(watched.isNull() || !watched->isVisible());
        QVERIFY(program_->Messages.Shown().isEmpty());
        // No radio button was touched, so the old record in first place also shows that appending
        // is the initial choice.
        QCOMPARE(ReadCatalogue(),
                 (std::vector<TProductRecord>{Product("Old", 1, 1, 2000, "Dev", 1),
                                              Product("Редактор", 15, 6, 2005, "Фирма", 48),
                                              Product("Таблица", 1, 1, 2003, "Фирма", 64)}));
    }

    void aFileThatCannotBeImportedIsSaidSo_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("problem");
        QTest::newRow("empty")
            << QByteArray() << u"rows.csv: the file is empty; a header line and rows are wanted"_s;
        QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)
                                << u"rows.csv:3: a NUL byte"_s;
        QTest::newRow("not CSV") << QByteArray("{\"name\": \"Editor\"}\n")
                                 << u"rows.csv:1: a stray quote"_s;
        QTest::newRow("a folder") << QByteArray() << u"folder.csv: Is a directory"_s;
    }

    void aFileThatCannotBeImportedIsSaidSo() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, problem);
        const auto before = ReadAllBytes(CatalogueFileName);
        // The folder case is told by its expected problem; its bytes column is not used.
        const bool folder = problem.startsWith(u"folder"_s);
        if (folder)
            QDir().mkdir(u"folder.csv"_s);
        TImportDialog& dialog = folder ? OpenFile(u"folder.csv"_s) : Open(bytes.toStdString());
        const QString seen = PreviewSeen(dialog);
        QVERIFY2(seen.section(u'\n', 1, 1).startsWith(problem), qPrintable(seen));
        QVERIFY2(seen.endsWith(u"disabled"_s), qPrintable(seen));
        // The button is disabled, so the method is called directly. Idle is checked without
        // waiting: the call must return with no reading started.
        dialog.ImportRows();
        QVERIFY(dialog.Idle());
        QVERIFY(program_->Messages.Shown().isEmpty());
        QCOMPARE(ReadAllBytes(CatalogueFileName), before);
    }

    // "Отмена" while the rows are read ends the reading with nothing written.
    void cancellingTheReadingWritesNothing() {
        const auto before = ReadAllBytes(CatalogueFileName);
        std::string text = "name,release_date,developer,memory_kb\n";
        // The file must be long enough for the reading to be still under way when "Cancel" is
        // clicked right after "ImportButton"; otherwise there would be nothing to cancel.
        for (int i = 0; i < 300000; ++i)
            text += "Editor,2005-06-15,Soft,48\n";
        TImportDialog& dialog = Open(text);
        QVERIFY(PreviewSeen(dialog).endsWith(u"Строк для импорта: 300000\nimportable"_s));
        Click(dialog, u"ImportButton"_s);
        Click(dialog, u"Cancel"_s);
        QTRY_VERIFY(dialog.Idle());
        QCOMPARE(program_->Messages.Shown(),
                 QStringList{ErrorBoxSeen(u"The import was cancelled: nothing was written."_s)});
        QVERIFY(dialog.isVisible());
        QCOMPARE(ReadAllBytes(CatalogueFileName), before);
    }
};

QTEST_MAIN(TImportDialogTest)
#include "import_dialog_test.moc"
