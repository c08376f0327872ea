// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

// The small-programs window: the programs of a year that need less than 64 KB.
#include "window_test_support.h"

#include <QTest>
#include <filesystem>
#include <optional>

using namespace Qt::Literals::StringLiterals;
using namespace catalog;
using namespace catalog::testing;

// Qt Test runs the private slots below as tests, with init before and cleanup after each. The
// tests work the window through its controls, then compare the list's lines and the recorded
// message boxes. The catalogue must be written before the search, which reads it from the working
// folder.
class TSmallProgramsWindowTest : public QObject {
    Q_OBJECT

  private:
    // Empty outside init and cleanup, so Small, Messages and Lines may be used only while a test
    // runs.
    std::optional<TProgramFixture> program_;
    TSmallProgramsWindow& Small() { return program_->Windows->SmallProgramsWindow; }
    TMessageRecorder& Messages() { return program_->Messages; }
    QStringList Lines() { return ListLines(Small(), u"ListBox2"_s); }

    // Opens the window from the main menu, types the year (unless the initial text is
    // kept) and presses "Поиск".
    void Search(const std::optional<QString>& year) {
        Click(program_->Windows->MainMenu, u"Button2"_s);
        QVERIFY(ActivateWindow(Small()));
        if (year) {
            // The box starts as "XX" and holds four characters, so without the clear there would
            // be room for just two digits of the year.
            Edit(Small(), u"Edit1"_s).clear();
            ClickAndType(Small(), u"Edit1"_s, *year);
        }
        Click(Small(), u"Button2"_s);
    }

  private slots:
    void init() { program_.emplace(); }
    void cleanup() { program_.reset(); }

    void listsTheYearsProgramsUnder64KInFileOrder() {
        // 63 is listed and 64 is not, which fixes the limit; -1 passes as a number below it. The
        // dates and sizes are out of order, so a sorted list would fail the comparison.
        WriteCatalogue(
            {Product("Ten", 1, 1, 2005, "Dev", 10), Product("Big", 2, 2, 2005, "Dev", 64),
             Product("Other year", 3, 3, 2004, "Dev", 1),
             Product("Edge", 31, 12, 2005, "Разработчик", 63),
             Product("Huge", 4, 4, 2005, "Dev", 100), Product("Negative", 5, 5, 2005, "Dev", -1)});

        Search(u"2005"_s);

        QCOMPARE(Lines(), (QStringList{u"Ten - Dev - 1.1.2005 - 10"_s,
                                       u"Edge - Разработчик - 31.12.2005 - 63"_s,
                                       u"Negative - Dev - 5.5.2005 - -1"_s}));
        QVERIFY(Messages().Shown().isEmpty());
    }

    void aSecondSearchReplacesTheFirst() {
        WriteCatalogue(
            {Product("Old", 1, 1, 1999, "Dev", 1), Product("New", 1, 1, 2000, "Dev", 2)});
        Search(u"1999"_s);
        QCOMPARE(Lines(), QStringList{u"Old - Dev - 1.1.1999 - 1"_s});

        Search(u"2000"_s);

        QCOMPARE(Lines(), QStringList{u"New - Dev - 1.1.2000 - 2"_s});
    }

    void theInitialYearReportsInvalidInputOverRecords() {
        WriteCatalogue({Product("Old", 1, 1, 1999, "Dev", 1)});
        Search(u"1999"_s);
        // A text no search produces: had the box not been shown, this line would remain and the
        // comparison with an empty list would fail.
        QStringList lines_while_reported{u"not reported"_s};
        Messages().OnShow = [&] { lines_while_reported = Lines(); };

        Edit(Small(), u"Edit1"_s).setText(u"XX"_s);
        Click(Small(), u"Button2"_s);

        QCOMPARE(Messages().Shown(), QStringList{InvalidInputBoxSeen()});
        QCOMPARE(Messages().LastOwner(), &Small());
        QCOMPARE(lines_while_reported, QStringList());
        QCOMPARE(Lines(), QStringList());
        QVERIFY(!program_->Windows->CatalogueFile.IsOpen());
    }

    void theInitialYearOverAnEmptyCatalogueJustEmptiesTheList() {
        WriteCatalogue({});
        // The box keeps "XX", which is no year, yet nothing is reported: the year is judged when
        // there is a record to compare it with.
        Search(std::nullopt);

        QCOMPARE(Edit(Small(), u"Edit1"_s).text(), u"XX"_s);
        QVERIFY(Messages().Shown().isEmpty());
        QCOMPARE(Lines(), QStringList());
    }

    void aMissingCatalogueShowsFileNotFoundAndKeepsTheList() {
        WriteCatalogue({Product("Old", 1, 1, 1999, "Dev", 1)});
        Search(u"1999"_s);
        std::filesystem::remove("baza.dat");

        // The window is still open with 1999 in its box, so the button is enough. The old line
        // survives because the file is opened before the list is emptied.
        Click(Small(), u"Button2"_s);

        QCOMPARE(Messages().Shown(), QStringList{ErrorBoxSeen(u"File not found."_s)});
        QCOMPARE(Lines(), QStringList{u"Old - Dev - 1.1.1999 - 1"_s});
    }

    void closingAndReopeningKeepsTheContents() {
        WriteCatalogue({Product("Old", 1, 1, 1999, "Dev", 1)});
        Search(u"1999"_s);

        Click(Small(), u"Button1"_s); // "Выход"
        QVERIFY(!Small().isVisible());
        // Search is not used here, as it would retype the year this test expects to find kept.
        Click(program_->Windows->MainMenu, u"Button2"_s);

        QVERIFY(Small().isVisible());
        QCOMPARE(Edit(Small(), u"Edit1"_s).text(), u"1999"_s);
        QCOMPARE(Lines(), QStringList{u"Old - Dev - 1.1.1999 - 1"_s});
    }

    void theYearBoxTakesFourCharacters() {
        Edit(Small(), u"Edit1"_s).clear();
        ClickAndType(Small(), u"Edit1"_s, u"123456"_s);
        QCOMPARE(Edit(Small(), u"Edit1"_s).text(), u"1234"_s);
    }
};

QTEST_MAIN(TSmallProgramsWindowTest)
#include "small_programs_window_test.moc"
