// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

// What the program decides from its command line and environment before the toolkit
// starts: help, version, or whether there is a display for the windows.
#include "windows/command_line.h"

#include <QTest>
#include <string>
#include <vector>

using namespace Qt::Literals::StringLiterals;
using namespace catalog;

// Lets Qt's meta-type system carry TStart, which addColumn and QFETCH need to store the expected
// result in a test table. The macro specializes a template in the global namespace, so it has to
// stand outside any other namespace.
Q_DECLARE_METATYPE(catalog::TStart)

class TCommandLineTest : public QObject {
    Q_OBJECT

  private slots:
    // Each row streams its values in the order the columns are added here. The arguments are given
    // without the program's name.
    void chooseStart_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("qt_platform");
        QTest::addColumn<QString>("x_display");
        QTest::addColumn<QString>("wayland_display");
        QTest::addColumn<TStart>("start");
        using enum TStart;
        // A null QString stands for a variable that is not set; it reaches ChooseStart as an empty
        // string.
        const QString none;
        QTest::newRow("X display") << QStringList() << none << u":0"_s << none << OpenWindows;
        QTest::newRow("Wayland display")
            << QStringList() << none << none << u"wayland-0"_s << OpenWindows;
        QTest::newRow("no display") << QStringList() << none << none << none << NoDisplay;
        // Help and version are answered even where no window could open, so they take precedence
        // over the check for a display.
        QTest::newRow("help without a display")
            << QStringList{u"--help"_s} << none << none << none << PrintHelp;
        QTest::newRow("-h") << QStringList{u"-h"_s} << none << u":0"_s << none << PrintHelp;
        QTest::newRow("version without a display")
            << QStringList{u"--version"_s} << none << none << none << PrintVersion;
        QTest::newRow("the first of the two wins")
            << QStringList{u"--version"_s, u"--help"_s} << none << none << none << PrintVersion;
        // The offscreen and minimal platforms draw on no display, so windows may open although
        // both display variables are empty.
        QTest::newRow("offscreen")
            << QStringList() << u"offscreen"_s << none << none << OpenWindows;
        QTest::newRow("offscreen with options")
            << QStringList() << u"offscreen:configfile=frame.json"_s << none << none << OpenWindows;
        QTest::newRow("-platform offscreen")
            << QStringList{u"-platform"_s, u"offscreen"_s} << none << none << none << OpenWindows;
        QTest::newRow("--platform minimal")
            << QStringList{u"--platform"_s, u"minimal"_s} << none << none << none << OpenWindows;
        // Had the variable won, offscreen would have given OpenWindows. The argument picks xcb,
        // which needs an X display, and there is none.
        QTest::newRow("the argument wins over the variable")
            << QStringList{u"-platform"_s, u"xcb"_s} << u"offscreen"_s << none << none << NoDisplay;
        // A display counts only for the platform that can use it: here xcb finds just a Wayland
        // one, and the next row is the mirror case.
        QTest::newRow("X11 with only a Wayland display")
            << QStringList() << u"xcb"_s << none << u"wayland-0"_s << NoDisplay;
        QTest::newRow("Wayland with only an X display")
            << QStringList() << u"wayland"_s << u":0"_s << none << NoDisplay;
        // The list is separated by semicolons and one match is enough: wayland has no display, but
        // xcb can use ":0".
        QTest::newRow("a list with one usable platform")
            << QStringList() << u"wayland;xcb"_s << u":0"_s << none << OpenWindows;
        QTest::newRow("-display names the X display")
            << QStringList{u"-display"_s, u":1"_s} << none << none << none << OpenWindows;
        // The option is the last argument, so no value follows it. The choice falls to the display
        // variables, which are empty.
        QTest::newRow("-platform without a name")
            << QStringList{u"-platform"_s} << none << none << none << NoDisplay;
    }

    void chooseStart() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, qt_platform);
        QFETCH(QString, x_display);
        QFETCH(QString, wayland_display);
        QFETCH(TStart, start);
        std::vector<std::string> texts;
        for (const QString& argument : arguments)
            texts.push_back(argument.toStdString());
        // The views point into the strings of texts, so they are made only once that vector is
        // full: growing it would move the strings and leave views dangling.
        const std::vector<std::string_view> views(texts.begin(), texts.end());
        const std::string platform = qt_platform.toStdString();
        const std::string x = x_display.toStdString();
        const std::string wayland = wayland_display.toStdString();

        QCOMPARE(
            ChooseStart(views, {.QtPlatform = platform, .XDisplay = x, .WaylandDisplay = wayland}),
            start);
    }
};

// Runs the tests without creating an application object, since ChooseStart is meant to work before
// there is one.
QTEST_APPLESS_MAIN(TCommandLineTest)
#include "command_line_test.moc"
