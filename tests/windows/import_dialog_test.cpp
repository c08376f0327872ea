// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

// "Импорт" from the catalogue window: all rows or none, appended or in place of the
// catalogue's records, rejected rows listed with their lines and nothing written.
#include "window_test_support.h"
#include "windows/import_dialog.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <fstream>

using namespace Qt::Literals::StringLiterals;
using namespace catalog;
using namespace catalog::testing;

class TImportDialogTest : public QObject {
    Q_OBJECT

  private:
    std::optional<TProgramFixture> program_;
    TCatalogueWindow& Window() { return program_->Windows->CatalogueWindow; }

    TImportDialog& Open(const std::string& csv) {
        std::ofstream("rows.csv", std::ios::binary) << csv;
        Window().ShowCatalogue();
        Window().StartImport(u"rows.csv"_s);
        auto* dialog = Window().findChild<TImportDialog*>(u"Import"_s);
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
        QPointer<TImportDialog> watched(&dialog);
        Click(dialog, u"ImportButton"_s);
        QTRY_VERIFY(watched.isNull() || !watched->isVisible());

        QVERIFY(program_->Messages.Shown().isEmpty());
        std::vector<TProductRecord> expected{Product("Editor", 15, 6, 2005, "Soft", 48),
                                             Product("Редактор", 31, 12, 2005, "Фирма", 640)};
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
        QVERIFY(dialog.isVisible());
        QCOMPARE(ReadAllBytes(CatalogueFileName), before);
    }
};

QTEST_MAIN(TImportDialogTest)
#include "import_dialog_test.moc"
