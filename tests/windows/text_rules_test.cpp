// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

// The application title made from the executable's name, and the error box's text.
#include "windows/application_title.h"
#include "windows/error_box.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace catalog;

// A slot ending in _data fills a table, and the slot of the same name without the ending runs once
// for each row.
class TTextRulesTest : public QObject {
    Q_OBJECT

  private slots:
    // The rows fix the order of steps: drop the folders, cut at the first dot, keep the first
    // character as it is and lower the rest. "CATALOG.EXE" becomes "CATALOG", then "Catalog".
    void applicationTitle_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("upper case with extension") << u"CATALOG.EXE"_s << u"Catalog"_s;
        QTest::newRow("folder dropped") << u"/work/build/windows/Catalog"_s << u"Catalog"_s;
        QTest::newRow("first keeps its case") << u"/bin/catalog"_s << u"catalog"_s;
        QTest::newRow("from the first dot") << u"/opt/My.Tool.v2"_s << u"My"_s;
        // Cutting at the dot before dropping the folders would lose the file name here.
        QTest::newRow("dot in a folder only") << u"/opt/v1.2/ToolBox"_s << u"Toolbox"_s;
        QTest::newRow("leading dot") << u"/opt/.hidden"_s << QString();
        QTest::newRow("Cyrillic") << u"/opt/КАТАЛОГ.exe"_s << u"Каталог"_s;
        QTest::newRow("one character") << u"x"_s << u"x"_s;
        QTest::newRow("empty") << QString() << QString();
    }

    void applicationTitle() {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(ApplicationTitleFromPath(path), title);
    }

    // A dot is added when the last character sorts after the dot. "/" is U+002F, one above the
    // dot's U+002E, and gets one; "-" is U+002D and does not. An empty text stays empty.
    void errorBoxText_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter") << u"File not found"_s << u"File not found."_s;
        QTest::newRow("digit") << u"I/O error 103"_s << u"I/O error 103."_s;
        QTest::newRow("quote") << u"'' is not a valid integer value"_s
                               << u"'' is not a valid integer value."_s;
        QTest::newRow("slash sorts after the dot") << u"a/"_s << u"a/."_s;
        QTest::newRow("the dot itself") << u"Done."_s << u"Done."_s;
        QTest::newRow("hyphen sorts before") << u"a-"_s << u"a-"_s;
        QTest::newRow("space") << u"a "_s << u"a "_s;
        QTest::newRow("Cyrillic") << u"Ошибка"_s << u"Ошибка."_s;
        QTest::newRow("empty") << QString() << QString();
    }

    void errorBoxText() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(ErrorBoxText(message), shown);
    }
};

// The tested functions turn strings into strings, so no application object is created.
QTEST_APPLESS_MAIN(TTextRulesTest)
#include "text_rules_test.moc"
