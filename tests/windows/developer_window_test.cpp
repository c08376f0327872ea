// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

// The developer's programs window: one developer's programs within a period.
#include "window_test_support.h"

#include <QTest>
#include <filesystem>
#include <optional>

using namespace Qt::Literals::StringLiterals;
using namespace catalog;
using namespace catalog::testing;

namespace {

// The period boxes, left to right: start day, month, year, end day, month, year.
const QStringList PeriodBoxes{u"Edit2"_s, u"Edit5"_s, u"Edit6"_s,
                              u"Edit1"_s, u"Edit4"_s, u"Edit7"_s};

} // namespace

// Drives the whole program through its windows: each test writes a catalogue, searches by clicking
// and typing, then checks the list's lines and the recorded error boxes.
class TDeveloperWindowTest : public QObject {
    Q_OBJECT

  private:
    std::optional<TProgramFixture> program_;
    // This and the two helpers below reach into program_, so they are valid only between init and
    // cleanup.
    TDeveloperWindow& Developer() { return program_->Windows->DeveloperWindow; }
    TMessageRecorder& Messages() { return program_->Messages; }
    QStringList Lines() { return ListLines(Developer(), u"ListBox1"_s); }

    // Opens the window from the main menu, types the developer and, unless empty, the
    // six period texts, and presses "Поиск".
    void Search(const QString& developer, const QStringList& period = {}) {
        Click(program_->Windows->MainMenu, u"Button3"_s);
        // A failed QVERIFY returns from Search alone; the calling test runs on, with the failure
        // already recorded.
        QVERIFY(ActivateWindow(Developer()));
        Edit(Developer(), u"Edit3"_s).clear();
        ClickAndType(Developer(), u"Edit3"_s, developer);
        // Without a period the loop does nothing, and the boxes keep what they hold: the initial
        // texts in a fresh window, or the dates typed for an earlier search.
        for (qsizetype i = 0; i < period.size(); ++i) {
            Edit(Developer(), PeriodBoxes[i]).clear();
            ClickAndType(Developer(), PeriodBoxes[i], period[i]);
        }
        Click(Developer(), u"Button2"_s);
    }

  private slots:
    void init() { program_.emplace(); }
    void cleanup() { program_.reset(); }

    void listsThePeriodWithBothEndsIncluded() {
        // "Before" and "After" lie one day outside the period and two records lie exactly on its
        // ends, so a comparison off by one day at either end would show. "Other dev" is inside the
        // period but belongs to someone else.
        WriteCatalogue(
            {Product("Before", 31, 12, 2000, "Dev", 1), Product("First day", 1, 1, 2001, "Dev", 2),
             Product("Other dev", 1, 6, 2003, "Someone", 3),
             Product("Inside", 15, 6, 2003, "Dev", 4), Product("Last day", 31, 12, 2005, "Dev", 5),
             Product("After", 1, 1, 2006, "Dev", 6)});

        // The start year takes four characters, like the end year.
        Search(u"Dev"_s, {u"1"_s, u"1"_s, u"2001"_s, u"31"_s, u"12"_s, u"2005"_s});

        QCOMPARE(Edit(Developer(), u"Edit6"_s).text(), u"2001"_s);
        // A line reads name, developer, date, memory, and the lines keep the order of the records
        // in the file.
        QCOMPARE(Lines(), (QStringList{u"First day - Dev - 1.1.2001 - 2"_s,
                                       u"Inside - Dev - 15.6.2003 - 4"_s,
                                       u"Last day - Dev - 31.12.2005 - 5"_s}));
        QVERIFY(Messages().Shown().isEmpty());
    }

    void theInitialPeriodTextsFailOnTheEndDayWhenTheDeveloperHasRecords() {
        WriteCatalogue({Product("Tool", 1, 1, 2001, "Dev", 1)});
        // No period is given, so the boxes still hold their initial letters. The developer has a
        // record, which makes the search convert those texts to numbers and fail.
        Search(u"Dev"_s);

        QCOMPARE(Messages().Shown(),
                 QStringList{ErrorBoxSeen(u"'DD' is not a valid integer value."_s)});
        QCOMPARE(Messages().LastOwner(), &Developer());
        QCOMPARE(Lines(), QStringList());
    }

    // A second search after one that listed a line: the list ends empty whether the
    // search finds nothing or fails after clearing it.
    void aSecondSearchEmptiesTheList_data() {
        QTest::addColumn<QString>("developer");
        QTest::addColumn<QStringList>("period");
        QTest::addColumn<QString>("error"); // none when empty
        // The same letters that fail in the test above raise nothing here: with no record of the
        // developer, the period is never converted.
        QTest::newRow("initial period texts without records of the developer")
            << u"Nobody"_s << QStringList{u"DD"_s, u"MM"_s, u"YY"_s, u"DD"_s, u"MM"_s, u"YY"_s}
            << QString();
        // All six texts are valid numbers, but April has 30 days, so 31.4.2001 fails only when the
        // date is put together.
        QTest::newRow("a failure after the list was cleared")
            << u"Dev"_s << QStringList{u"1"_s, u"1"_s, u"2001"_s, u"31"_s, u"4"_s, u"2001"_s}
            << u"Invalid argument to date encode."_s;
    }

    void aSecondSearchEmptiesTheList() {
        QFETCH(QString, developer);
        QFETCH(QStringList, period);
        QFETCH(QString, error);
        WriteCatalogue({Product("Tool", 1, 1, 2001, "Dev", 1)});
        // A period of a single day, which is both start and end, still lists the record of that
        // day. It gives the second search a line to clear.
        Search(u"Dev"_s, {u"1"_s, u"1"_s, u"2001"_s, u"1"_s, u"1"_s, u"2001"_s});
        QCOMPARE(Lines().size(), 1);

        Search(developer, period);

        // The recorder is not emptied between the searches, so this also proves that the first one
        // showed no error.
        QCOMPARE(Messages().Shown(),
                 error.isEmpty() ? QStringList() : QStringList{ErrorBoxSeen(error)});
        QCOMPARE(Lines(), QStringList());
    }

    void aDeveloperLongerThanAFieldFindsNothing() {
        // The stored developer fills the field's 15 places and the text searched for has 16
        // letters. Cutting that text to 15 would wrongly find the record.
        WriteCatalogue({Product("Tool", 1, 1, 2001, "ABCDEFGHIJKLMNO", 1)});
        Search(u"ABCDEFGHIJKLMNOP"_s, {u"1"_s, u"1"_s, u"2000"_s, u"1"_s, u"1"_s, u"2002"_s});
        QCOMPARE(Lines(), QStringList());

        // Uses the dates left from the search above, 1.1.2000 to 1.1.2002. The record is found
        // now, so the empty list before was due to the name's length and not to the period.
        Search(u"ABCDEFGHIJKLMNO"_s);
        QCOMPARE(Lines().size(), 1);
    }

    void aMissingCatalogueShowsFileNotFoundAndKeepsTheList() {
        WriteCatalogue({Product("Tool", 1, 1, 2001, "Dev", 1)});
        Search(u"Dev"_s, {u"1"_s, u"1"_s, u"2001"_s, u"1"_s, u"1"_s, u"2001"_s});
        std::filesystem::remove("baza.dat");

        // Presses the search button directly, with all texts left as they are. The missing file is
        // noticed before the list is cleared, so the old line stays, unlike after a date that
        // fails to encode.
        Click(Developer(), u"Button2"_s);

        QCOMPARE(Messages().Shown(), QStringList{ErrorBoxSeen(u"File not found."_s)});
        QCOMPARE(Lines(), QStringList{u"Tool - Dev - 1.1.2001 - 1"_s});
    }

    void closingAndReopeningKeepsTheContents() {
        WriteCatalogue({Product("Tool", 1, 1, 2001, "Dev", 1)});
        Search(u"Dev"_s, {u"1"_s, u"1"_s, u"2001"_s, u"1"_s, u"1"_s, u"2001"_s});

        Click(Developer(), u"Button1"_s); // "Выход"
        QVERIFY(!Developer().isVisible());
        // Reopened without typing anything, so whatever the boxes and the list show must have
        // outlived the closing.
        Click(program_->Windows->MainMenu, u"Button3"_s);

        QVERIFY(Developer().isVisible());
        QCOMPARE(Edit(Developer(), u"Edit3"_s).text(), u"Dev"_s);
        QCOMPARE(Edit(Developer(), u"Edit6"_s).text(), u"2001"_s);
        QCOMPARE(Lines(), QStringList{u"Tool - Dev - 1.1.2001 - 1"_s});
    }

    void aSearchEndsAppendingUnderWay() {
        WriteCatalogue({Product("Tool", 1, 1, 2001, "Dev", 1)});
        Click(program_->Windows->MainMenu, u"Button1"_s); // begin appending
        QVERIFY(program_->Windows->CatalogueFile.IsOpen());
        // Drops whatever was recorded so far, so that the comparison at the end sees just the
        // errors of the search and of the add.
        Messages().Forget();

        // A failing search ends it as well.
        Search(u"Dev"_s);
        QVERIFY(!program_->Windows->CatalogueFile.IsOpen());

        // The add window is used directly and not through the main menu, which would begin
        // appending again. The search closed the file, so the add is refused and the catalogue
        // keeps its single record.
        TAddWindow& add = program_->Windows->AddWindow;
        SetAddWindowTexts(add, {u"New"_s, u"1"_s, u"1"_s, u"2002"_s, u"Dev"_s, u"1"_s});
        Click(add, u"Button1"_s);

        QCOMPARE(Messages().Shown(),
                 (QStringList{ErrorBoxSeen(u"'DD' is not a valid integer value."_s),
                              ErrorBoxSeen(u"File access denied."_s)}));
        QCOMPARE(ReadCatalogue().size(), 1u);
    }
};

QTEST_MAIN(TDeveloperWindowTest)
#include "developer_window_test.moc"
