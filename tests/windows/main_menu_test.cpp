// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

// The main menu and start-up: the five windows, the add button's steps, the buttons
// that open the search windows, and the end of the program.
#include "window_test_support.h"
#include "windows/application_title.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <optional>

using namespace Qt::Literals::StringLiterals;
using namespace catalog;
using namespace catalog::testing;

// Drives the main menu by its buttons and checks what follows: which windows show, which boxes the
// recorder noted, what baza.dat holds and whether the catalogue file is open. Each test works on a
// fixture built by init and dropped by cleanup, reached through Windows() and Messages(). The last
// test also runs the real event loop, to see that closing the main window ends it.
class TMainMenuTest : public QObject {
    Q_OBJECT

  private:
    // Empty outside init and cleanup, so the two accessors below may be used only in between. Qt
    // Test calls the _data functions before init, which is why they hold plain names and no
    // windows.
    std::optional<TProgramFixture> program_;
    TProgramWindows& Windows() { return *program_->Windows; }
    TMessageRecorder& Messages() { return program_->Messages; }

  private slots:
    void init() { program_.emplace(); }
    void cleanup() { program_.reset(); }

    void startUpCreatesTheFiveWindowsHidden() {
        const QList<TFormWindow*> windows = AllWindows(Windows());
        const QStringList names{u"Form1"_s, u"Form2"_s, u"Form3"_s, u"Form4"_s, u"Form5"_s};
        for (int i = 0; i < windows.size(); ++i) {
            // The names are compared by index, so the order in which AllWindows lists the windows
            // is checked too.
            QCOMPARE(windows[i]->objectName(), names[i]);
            QVERIFY(windows[i]->isWindow());
            QVERIFY(!windows[i]->isVisible());
        }
        QCOMPARE(ApplicationTitle(), ApplicationTitleFromPath(QApplication::applicationFilePath()));
    }

    void firstStartCreatesTheCatalogueAndOpensAnEmptyAddWindow() {
        TMainMenu& menu = Windows().MainMenu;
        TAddWindow& add = Windows().AddWindow;
        QVERIFY(ActivateWindow(menu));
        // Starts as true so that the check below also fails if the callback never runs.
        bool file_existed_during_message = true;
        Messages().OnShow = [&] {
            file_existed_during_message = std::filesystem::exists("baza.dat");
        };

        Click(menu, u"Button1"_s);

        QCOMPARE(Messages().Shown(), QStringList{FileOpenedBoxSeen()});
        QVERIFY2(!file_existed_during_message, "the message comes before the file is opened");
        QVERIFY(std::filesystem::exists("baza.dat"));
        // Beginning to add creates the file but writes no record yet.
        QCOMPARE(std::filesystem::file_size("baza.dat"), 0u);
        QVERIFY(add.isVisible());
        for (const QString& edit :
             {u"Edit1"_s, u"Edit2"_s, u"Edit3"_s, u"Edit4"_s, u"Edit5"_s, u"Edit6"_s})
            QCOMPARE(Edit(add, edit).text(), QString());
        QCOMPARE(add.focusWidget(), &Edit(add, u"Edit1"_s));
        // A window remembers its focus widget even while inactive, but the application has one
        // only in the active window; hence the wait between the two checks.
        QVERIFY(QTest::qWaitForWindowActive(&add));
        QCOMPARE(QApplication::focusWidget(), &Edit(add, u"Edit1"_s));
    }

    void aFailingBeginShowsTheErrorAndNoAddWindow() {
        // A folder where the catalogue should be cannot be opened as a file.
        std::filesystem::create_directory("baza.dat");
        Click(Windows().MainMenu, u"Button1"_s);

        // Both boxes appear, in this order, because the message comes before the attempt to open
        // the file.
        QCOMPARE(Messages().Shown(),
                 (QStringList{FileOpenedBoxSeen(), ErrorBoxSeen(u"File access denied."_s)}));
        QCOMPARE(Messages().LastOwner(), &Windows().MainMenu);
        QVERIFY(!Windows().AddWindow.isVisible());
    }

    void pressingAddAgainShowsTheMessageAndBeginsAfresh() {
        TMainMenu& menu = Windows().MainMenu;
        TAddWindow& add = Windows().AddWindow;
        Click(menu, u"Button1"_s);
        // A search ends the appending under way ...
        Click(Windows().ProductsWindow, u"Button1"_s);
        // Makes sure the second press starts from a closed file; otherwise the test would not show
        // that it opens the file again.
        QVERIFY(!Windows().CatalogueFile.IsOpen());

        Click(menu, u"Button1"_s);

        // ... and the second press begins it again, positioned at the end.
        QCOMPARE(Messages().Shown(), (QStringList{FileOpenedBoxSeen(), FileOpenedBoxSeen()}));
        QVERIFY(add.isVisible());
        QVERIFY(Windows().CatalogueFile.IsOpen());
        SetAddWindowTexts(add, {u"Tool"_s, u"1"_s, u"2"_s, u"2003"_s, u"Dev"_s, u"7"_s});
        Click(add, u"Button1"_s);
        QCOMPARE(ReadCatalogue().size(), 1u);
        // Still the two boxes from the two presses: storing the record shows none of its own.
        QCOMPARE(Messages().Shown().size(), 2);
    }

    void theButtonsOpenTheirWindows_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("window");
        QTest::newRow("<64") << u"Button2"_s << u"Form4"_s;
        QTest::newRow("Программы разработчика") << u"Button3"_s << u"Form5"_s;
        QTest::newRow("Продукты") << u"Button4"_s << u"Form3"_s;
    }

    void theButtonsOpenTheirWindows() {
        QFETCH(QString, button);
        QFETCH(QString, window);
        QVERIFY(ActivateWindow(Windows().MainMenu));

        Click(Windows().MainMenu, button);

        const QList<TFormWindow*> visible = {&Windows().AddWindow, &Windows().ProductsWindow,
                                             &Windows().SmallProgramsWindow,
                                             &Windows().DeveloperWindow};
        // Compares in both directions: the named window must be visible and the other three
        // hidden. The main menu is not in the list, as it stays open.
        for (TFormWindow* form : visible)
            QCOMPARE(form->isVisible(), form->objectName() == window);
        // The row gives only an object name, so the window is looked for among the top-level
        // widgets. The first one is just a starting value, and value(0) gives null instead of
        // failing on an empty list.
        QWidget* opened = QApplication::topLevelWidgets().value(0);
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == window)
                opened = top;
        QVERIFY(QTest::qWaitForWindowActive(opened));
        QVERIFY(Messages().Shown().isEmpty());
    }

    void closingTheMainWindowEndsTheProgram_data() {
        QTest::addColumn<bool>("by_exit_button");
        QTest::newRow("Выход") << true;
        QTest::newRow("title bar") << false;
    }

    void closingTheMainWindowEndsTheProgram() {
        QFETCH(bool, by_exit_button);
        TMainMenu& menu = Windows().MainMenu;
        menu.ShowWindow();
        Click(menu, u"Button1"_s); // appending under way
        Click(menu, u"Button4"_s); // and a search window open
        QTimer close_soon;         // the close comes from inside the event loop
        close_soon.setSingleShot(true);
        close_soon.callOnTimeout([&] {
            if (by_exit_button)
                Click(menu, u"Button5"_s);
            else
                menu.close();
        });
        // A zero timer fires once exec below is running. An exit asked for earlier would have no
        // effect, and exec would then wait on.
        close_soon.start(0);
        QTimer guard; // so that a fault cannot hang the test
        // Ends the loop with code 1 after five seconds, so the comparison with 0 below fails.
        guard.callOnTimeout([] { QCoreApplication::exit(1); });
        guard.start(5000);

        QCOMPARE(QApplication::exec(), 0);
        // The windows opened by Button1 and Button4 must be gone too, not just the main one.
        for (QWidget* window : QApplication::topLevelWidgets())
            QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
    }
};

QTEST_MAIN(TMainMenuTest)
#include "main_menu_test.moc"
