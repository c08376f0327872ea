// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

// The add window: appending what the user types, the errors it reports, ending
// appending, and when the name box empties the six boxes.
#include "conversions/release_date.h"
#include "conversions/text_field.h"
#include "window_test_support.h"

#include <QApplication>
#include <QTest>
#include <optional>

using namespace Qt::Literals::StringLiterals;
using namespace catalog;
using namespace catalog::testing;

// Drives the add window with simulated clicks and keys, and judges it by the texts left in its
// boxes, the messages recorded and the records read back from the catalogue file. Each test comes
// in through the main menu with OpenAddWindow, fills the boxes with Type or setText, and then
// presses Button1 to append, presses Button2 to close, or moves the focus. Filling comes after
// opening, because moving the focus into the name box can empty whatever the boxes held.
class TAddWindowTest : public QObject {
    Q_OBJECT

  private:
    // Holds a program only between init and cleanup, so the accessors below are valid only inside
    // a test. A new one for each test and each data row keeps an open file, box texts and recorded
    // messages from reaching the next.
    std::optional<TProgramFixture> program_;
    TMainMenu& Menu() { return program_->Windows->MainMenu; }
    TAddWindow& Add() { return program_->Windows->AddWindow; }
    TMessageRecorder& Messages() { return program_->Messages; }

    // The main menu's "Добавить", then the add window active with the focus in its
    // name box; the message box of the menu is forgotten.
    void OpenAddWindow() {
        QVERIFY(ActivateWindow(Menu()));
        Click(Menu(), u"Button1"_s);
        QCOMPARE(Messages().Shown(), QStringList{FileOpenedBoxSeen()});
        // Leaves Shown() with the test's own messages alone, and lets a test call this helper
        // twice, as the check above expects exactly one box each time.
        Messages().Forget();
        QVERIFY(QTest::qWaitForWindowActive(&Add()));
    }

    // Types each text into its box the way a user would, the name box first (clicking
    // into it empties the boxes).
    void Type(const TTypedProduct& product) {
        ClickAndType(Add(), u"Edit1"_s, product.Name);
        ClickAndType(Add(), u"Edit2"_s, product.Day);
        ClickAndType(Add(), u"Edit5"_s, product.Month);
        ClickAndType(Add(), u"Edit6"_s, product.Year);
        ClickAndType(Add(), u"Edit3"_s, product.Developer);
        ClickAndType(Add(), u"Edit4"_s, product.Memory);
    }

    // The texts come in the order of the control numbers: name, day, developer, memory, month,
    // year. Expected lists must follow it, not the order of TTypedProduct, where month and year
    // come straight after the day.
    QStringList BoxTexts() {
        QStringList texts;
        for (const QString& edit :
             {u"Edit1"_s, u"Edit2"_s, u"Edit3"_s, u"Edit4"_s, u"Edit5"_s, u"Edit6"_s})
            texts.append(Edit(Add(), edit).text());
        return texts;
    }

  private slots:
    void init() { program_.emplace(); }
    void cleanup() { program_.reset(); }

    void eachPressAppendsTheTypedProduct() {
        OpenAddWindow();
        Type({u"Редактор"_s, u"5"_s, u"11"_s, u"2004"_s, u"Разработчик"_s, u"63"_s});

        Click(Add(), u"Button1"_s);
        Click(Add(), u"Button1"_s);

        // Day, month and year from the boxes left to right; the boxes keep their texts.
        const TProductRecord expected = Product("Редактор", 5, 11, 2004, "Разработчик", 63);
        // The add window has not been closed yet, so the records must be readable while appending
        // is still going on.
        QCOMPARE(ReadCatalogue().size(), 2u);
        QVERIFY(ReadCatalogue()[0] == expected);
        QVERIFY(ReadCatalogue()[1] == expected);
        QCOMPARE(BoxTexts(), (QStringList{u"Редактор"_s, u"5"_s, u"Разработчик"_s, u"63"_s, u"11"_s,
                                          u"2004"_s}));
        QVERIFY(Messages().Shown().isEmpty());
    }

    void appendsAfterTheRecordsAlreadyThere() {
        WriteCatalogue({Product("Old", 1, 1, 1999, "Dev", 1)});
        OpenAddWindow();
        Type({u"New"_s, u"2"_s, u"2"_s, u"2002"_s, u"Dev"_s, u"2"_s});
        Click(Add(), u"Button1"_s);

        QCOMPARE(ReadCatalogue().size(), 2u);
        QCOMPARE(FieldText(ReadCatalogue()[0].Name), "Old");
        QCOMPARE(FieldText(ReadCatalogue()[1].Name), "New");
    }

    void theBoxesLimitTypingAndLongDevelopersAreCut() {
        OpenAddWindow();
        Type({u"ABCDEFGHIJKLMNOPQ"_s, u"123"_s, u"456"_s, u"200512"_s, u"Двадцать символов!!!"_s,
              u"1"_s});
        // Typing stops at a box's limit: 17 letters leave 15, 123 leaves 12, 456 leaves 45 and
        // 200512 leaves 2005. The developer box keeps all 20 characters; they are cut to 15 only
        // on the way into the record.
        QCOMPARE(BoxTexts(), (QStringList{u"ABCDEFGHIJKLMNO"_s, u"12"_s, u"Двадцать символов!!!"_s,
                                          u"1"_s, u"45"_s, u"2005"_s}));

        // There is no month 45, so the date is made valid before the press. Using setText leaves
        // the focus where it is, and the long name stays in its box.
        Edit(Add(), u"Edit2"_s).setText(u"1"_s);
        Edit(Add(), u"Edit5"_s).setText(u"2"_s);
        Click(Add(), u"Button1"_s);

        QCOMPARE(ReadCatalogue().size(), 1u);
        QCOMPARE(FieldText(ReadCatalogue()[0].Name), "ABCDEFGHIJKLMNO");
        QCOMPARE(FieldText(ReadCatalogue()[0].Developer), "Двадцать символ");
    }

    // Boxes read after the faulty one hold bad values too, so the message shows which is checked
    // first. With day 1, month ab, year YY and memory m, seeing 'ab' means that the month is read
    // before the year and the memory.
    void errorsReachTheErrorBoxAndWriteNothing_data() {
        QTest::addColumn<TTypedProduct>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("all empty") << TTypedProduct{} << u"'' is not a valid integer value."_s;
        QTest::newRow("day first")
            << TTypedProduct{u"N"_s, u"1x"_s, u"MM"_s, u"YY"_s, u"D"_s, u"m"_s}
            << u"'1x' is not a valid integer value."_s;
        QTest::newRow("then month")
            << TTypedProduct{u"N"_s, u"1"_s, u"ab"_s, u"YY"_s, u"D"_s, u"m"_s}
            << u"'ab' is not a valid integer value."_s;
        QTest::newRow("then year")
            << TTypedProduct{u"N"_s, u"1"_s, u"2"_s, u"20x5"_s, u"D"_s, u"m"_s}
            << u"'20x5' is not a valid integer value."_s;
        // Each part is a number, but April has 30 days, so only the whole date fails. It fails
        // before the bad memory text is reported.
        QTest::newRow("31 April") << TTypedProduct{u"N"_s,    u"31"_s, u"4"_s,
                                                   u"2005"_s, u"D"_s,  u"m"_s}
                                  << u"Invalid argument to date encode."_s;
        QTest::newRow("memory") << TTypedProduct{u"N"_s,    u"1"_s, u"2"_s,
                                                 u"2005"_s, u"D"_s, u"abc"_s}
                                << u"'abc' is not a valid integer value."_s;
    }

    void errorsReachTheErrorBoxAndWriteNothing() {
        QFETCH(TTypedProduct, typed);
        QFETCH(QString, shown);
        OpenAddWindow();
        Type(typed);
        // Read back from the boxes and not taken from the row, since a box may cut what is typed
        // into it.
        const QStringList typed_texts = BoxTexts();

        Click(Add(), u"Button1"_s);

        QCOMPARE(Messages().Shown(), QStringList{ErrorBoxSeen(shown)});
        QCOMPARE(Messages().LastOwner(), &Add());
        QCOMPARE(ReadCatalogue().size(), 0u);
        QCOMPARE(BoxTexts(), typed_texts);
        QVERIFY(Add().isVisible());
    }

    void aSearchEndsAppending() {
        OpenAddWindow();
        Type({u"Tool"_s, u"1"_s, u"1"_s, u"2001"_s, u"Dev"_s, u"8"_s});
        Click(Add(), u"Button1"_s);

        Click(program_->Windows->ProductsWindow, u"Button1"_s); // "Показать" in the products window
        Click(Add(), u"Button1"_s);
        Click(Add(), u"Button2"_s);

        // One error for each press, in order: the append is refused first, then the close. The
        // record appended before the search stays the only one.
        QCOMPARE(Messages().Shown(), (QStringList{ErrorBoxSeen(u"File access denied."_s),
                                                  ErrorBoxSeen(u"I/O error 103."_s)}));
        QCOMPARE(ReadCatalogue().size(), 1u);
        QVERIFY2(Add().isVisible(), "a failed close keeps the window open");
    }

    void closeEndsAppendingAndKeepsTheTexts() {
        OpenAddWindow();
        Type({u"Tool"_s, u"1"_s, u"1"_s, u"2001"_s, u"Dev"_s, u"8"_s});
        const QStringList typed = BoxTexts();

        Click(Add(), u"Button2"_s);

        QVERIFY(!Add().isVisible());
        QVERIFY(!program_->Windows->CatalogueFile.IsOpen());
        QCOMPARE(BoxTexts(), typed);
        QVERIFY(Messages().Shown().isEmpty());
    }

    void closingFromTheTitleBarKeepsAppendingAndTheTexts() {
        OpenAddWindow();
        Type({u"Tool"_s, u"1"_s, u"1"_s, u"2001"_s, u"Dev"_s, u"8"_s});
        const QStringList typed = BoxTexts();

        Add().close();
        QVERIFY(!Add().isVisible());
        // Unlike Button2, the title bar only hides the window and leaves the catalogue file open.
        // That is why the press after ShowWindow can append without another trip through the main
        // menu.
        QVERIFY(program_->Windows->CatalogueFile.IsOpen());
        Add().ShowWindow();
        Click(Add(), u"Button1"_s);

        QCOMPARE(BoxTexts(), typed);
        QCOMPARE(ReadCatalogue().size(), 1u);
    }

    // The name box empties the six boxes when it becomes the window's focused control,
    // and only then.
    void enteringTheNameBoxFromAnotherControlEmptiesTheBoxes() {
        OpenAddWindow();
        Type({u"Tool"_s, u"1"_s, u"1"_s, u"2001"_s, u"Dev"_s, u"8"_s});

        // Type clicked the memory box last, so this click moves the focus into the name box.
        // ClickAndType would not do here, as it would put text back after the emptying.
        QTest::mouseClick(&Edit(Add(), u"Edit1"_s), Qt::LeftButton);

        QCOMPARE(BoxTexts(), QStringList(6, QString()));
    }

    void tabbingIntoTheNameBoxEmptiesTheBoxes() {
        OpenAddWindow();
        Type({u"Tool"_s, u"1"_s, u"1"_s, u"2001"_s, u"Dev"_s, u"8"_s});
        Click(Add(), u"Button1"_s); // the add button, just before the name box

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);

        QCOMPARE(QApplication::focusWidget(), &Edit(Add(), u"Edit1"_s));
        QCOMPARE(BoxTexts(), QStringList(6, QString()));
    }

    void comingBackToTheWindowWithTheNameBoxFocusedKeepsTheBoxes() {
        OpenAddWindow();
        ClickAndType(Add(), u"Edit1"_s, u"Tool"_s);
        // Filled with setText so that the focus never leaves the name box.
        Edit(Add(), u"Edit3"_s).setText(u"Dev"_s);

        QVERIFY(ActivateWindow(Menu()));
        QVERIFY(ActivateWindow(Add()));
        QCOMPARE(QApplication::focusWidget(), &Edit(Add(), u"Edit1"_s));
        // A click into the box that already has the focus is not an entry, and neither was the
        // return to the window.
        QTest::mouseClick(&Edit(Add(), u"Edit1"_s), Qt::LeftButton);

        QCOMPARE(Edit(Add(), u"Edit1"_s).text(), u"Tool"_s);
        QCOMPARE(Edit(Add(), u"Edit3"_s).text(), u"Dev"_s);
    }

    void theMainMenuEmptiesTheBoxesOnlyWhenTheFocusWasElsewhere_data() {
        QTest::addColumn<QString>("focused");
        QTest::addColumn<bool>("emptied");
        QTest::newRow("name box focused") << u"Edit1"_s << false;
        QTest::newRow("developer box focused") << u"Edit3"_s << true;
    }

    void theMainMenuEmptiesTheBoxesOnlyWhenTheFocusWasElsewhere() {
        QFETCH(QString, focused);
        QFETCH(bool, emptied);
        OpenAddWindow();
        // The click has to come before the filling, because entering the name box empties all six;
        // setText then fills them without moving the focus.
        QTest::mouseClick(&Edit(Add(), focused), Qt::LeftButton);
        for (const QString& edit :
             {u"Edit1"_s, u"Edit2"_s, u"Edit3"_s, u"Edit4"_s, u"Edit5"_s, u"Edit6"_s})
            Edit(Add(), edit).setText(u"typed"_s);
        const QStringList before = BoxTexts();

        // Both rows end with the focus in the name box. Coming from Edit3 that is a change of
        // focus, so the boxes empty; coming from Edit1 it is none, so all six still say "typed".
        OpenAddWindow();

        QCOMPARE(BoxTexts(), emptied ? QStringList(6, QString()) : before);
        QCOMPARE(QApplication::focusWidget(), &Edit(Add(), u"Edit1"_s));
    }
};

QTEST_MAIN(TAddWindowTest)
#include "add_window_test.moc"
