// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

// The products window: looking a product up by its exact name.
#include "window_test_support.h"

#include <QImage>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>

using namespace Qt::Literals::StringLiterals;
using namespace catalog;
using namespace catalog::testing;

namespace {

// What the result boxes show, from left to right on screen: day, month, year, then
// the developer and the memory size.
QStringList ResultBoxes(QWidget& window) {
    // The box numbers do not follow the screen order: for a release on 7.3.1998, Edit6 holds 7,
    // Edit5 holds 3 and Edit2 holds 1998.
    QStringList texts;
    for (const QString& edit : {u"Edit6"_s, u"Edit5"_s, u"Edit2"_s, u"Edit3"_s, u"Edit4"_s})
        texts.append(Edit(window, edit).text());
    return texts;
}

// Relative luminance of a colour, as contrast rules for text define it.
double Luminance(QColor colour) {
    // Turns a stored channel, from 0 to 1, into linear light. Near black the curve is a straight
    // line; above that it is a power, so a mid grey of 0.5 gives about 0.214.
    const auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so black gives 0, white gives 1 and a grey gives its channel's
    // linear value.
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

// The contrast between a box's text and the box, as drawn: its darkest pixel against
// its most common one (the box's face).
double TextContrast(QWidget& box) {
    // Grabbing the widget measures the colours really painted, with the style's treatment of a
    // disabled box included, not those the palette names.
    const QImage image = box.grab().toImage();
    std::map<QRgb, int> counts;
    // 1 is the luminance of white, the highest there is, so no pixel can be missed by starting
    // here.
    double darkest = 1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ++counts[image.pixel(x, y)];
            darkest = std::min(darkest, Luminance(image.pixelColor(x, y)));
        }
    }
    // Needs at least one pixel counted, as the result is dereferenced below. If two colours are
    // equally common, the one with the lower value is taken.
    const auto face = std::ranges::max_element(
        counts, [](const auto& a, const auto& b) { return a.second < b.second; });
    // The 0.05 on both sides keeps the ratio finite for black: black on white gives 1.05 / 0.05 =
    // 21. The face is itself one of the pixels, so the result does not fall below 1, which means
    // no text stands out at all.
    return (Luminance(QColor::fromRgb(face->first)) + 0.05) / (darkest + 0.05);
}

} // namespace

// Searches through the window as a user would: LookUp opens it, types and presses the button, and
// ResultBoxes reads the answer back. Most tests write their own catalogue first, since the search
// reads the file when the button is pressed.
class TProductsWindowTest : public QObject {
    Q_OBJECT

  private:
    std::optional<TProgramFixture> program_;
    TProductsWindow& Products() { return program_->Windows->ProductsWindow; }
    TMessageRecorder& Messages() { return program_->Messages; }

    // Opens the window from the main menu, types the name and presses "Показать".
    void LookUp(const QString& name) {
        Click(program_->Windows->MainMenu, u"Button4"_s);
        // A failing QVERIFY leaves only this helper: the test is marked as failed, but its caller
        // runs on.
        QVERIFY(ActivateWindow(Products()));
        ClickAndType(Products(), u"Edit1"_s, name);
        Click(Products(), u"Button1"_s);
    }

  private slots:
    void init() { program_.emplace(); }
    void cleanup() { program_.reset(); }

    void beforeTheFirstSearchTheDateBoxesShowTheirInitialTexts() {
        QCOMPARE(ResultBoxes(Products()),
                 (QStringList{u"YY"_s, u"MM"_s, u"DD"_s, QString(), QString()}));
    }

    // The expected texts belong to the four records that lookUp writes, so the two must be changed
    // together.
    void lookUp_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("found") << u"Редактор"_s
                               << QStringList{u"7"_s, u"3"_s, u"1998"_s, u"Разработчик"_s,
                                              u"640"_s};
        // Both records named "Twice" match; the boxes must show the second, of 2.2.2002, with its
        // negative size as it stands.
        QTest::newRow("the later of two wins")
            << u"Twice"_s << QStringList{u"2"_s, u"2"_s, u"2002"_s, u"Second"_s, u"-5"_s};
        QTest::newRow("15-character developer shown whole")
            << u"Long"_s
            << QStringList{u"31"_s, u"12"_s, u"9999"_s, u"ABCDEFGHIJKLMNO"_s, u"2147483647"_s};
        // Five empty texts: a search without a match also clears the initial YY, MM and DD.
        QTest::newRow("not found") << u"Nothing"_s << QStringList(5, QString());
        QTest::newRow("other case") << u"редактор"_s << QStringList(5, QString());
        QTest::newRow("extra space") << u"Twice "_s << QStringList(5, QString());
        QTest::newRow("empty name") << QString() << QStringList(5, QString());
    }

    void lookUp() {
        QFETCH(QString, name);
        QFETCH(QStringList, shown);
        WriteCatalogue({Product("Редактор", 7, 3, 1998, "Разработчик", 640),
                        Product("Twice", 1, 1, 2001, "First", 1),
                        Product("Long", 31, 12, 9999, "ABCDEFGHIJKLMNO", 2147483647),
                        Product("Twice", 2, 2, 2002, "Second", -5)});

        LookUp(name);

        QCOMPARE(ResultBoxes(Products()), shown);
        QCOMPARE(Edit(Products(), u"Edit1"_s).text(), name);
        QVERIFY(Messages().Shown().isEmpty());
    }

    void aNotFoundNameEmptiesWhatAnEarlierSearchShowed() {
        WriteCatalogue({Product("Tool", 1, 2, 2003, "Dev", 4)});
        LookUp(u"Tool"_s);
        QCOMPARE(ResultBoxes(Products()),
                 (QStringList{u"1"_s, u"2"_s, u"2003"_s, u"Dev"_s, u"4"_s}));

        // LookUp does not empty the query box itself, so the old name is removed first.
        Edit(Products(), u"Edit1"_s).clear();
        LookUp(u"Other"_s);

        QCOMPARE(ResultBoxes(Products()), QStringList(5, QString()));
    }

    void aMissingCatalogueShowsFileNotFoundAndKeepsTheBoxes() {
        WriteCatalogue({Product("Tool", 1, 2, 2003, "Dev", 4)});
        LookUp(u"Tool"_s);
        std::filesystem::remove("baza.dat");

        // The name is still in the box, so the button alone repeats the search, now without a
        // file.
        Click(Products(), u"Button1"_s);

        QCOMPARE(Messages().Shown(), QStringList{ErrorBoxSeen(u"File not found."_s)});
        QCOMPARE(Messages().LastOwner(), &Products());
        // Unlike a name that is not found, a failed opening leaves the earlier results in place.
        QCOMPARE(ResultBoxes(Products()),
                 (QStringList{u"1"_s, u"2"_s, u"2003"_s, u"Dev"_s, u"4"_s}));
    }

    void closingAndReopeningKeepsTheContents() {
        WriteCatalogue({Product("Tool", 1, 2, 2003, "Dev", 4)});
        LookUp(u"Tool"_s);

        Click(Products(), u"Button2"_s); // "Закрыть"
        QVERIFY(!Products().isVisible());
        // Opened by the button and not by LookUp, which would type into the box and hide whether
        // the old text was kept.
        Click(program_->Windows->MainMenu, u"Button4"_s);

        QVERIFY(Products().isVisible());
        QCOMPARE(Edit(Products(), u"Edit1"_s).text(), u"Tool"_s);
        QCOMPARE(ResultBoxes(Products()),
                 (QStringList{u"1"_s, u"2"_s, u"2003"_s, u"Dev"_s, u"4"_s}));
    }

    // 4.5:1 is the usual least contrast for text; the toolkit's disabled grey gave 1.6.
    void theResultsStandOutFromTheirBoxes() {
        // Each result box gets a text here, because an empty one would have no text pixels to
        // measure.
        WriteCatalogue({Product("Tool", 31, 12, 2005, "Developer", 64)});
        LookUp(u"Tool"_s);
        for (const QString& edit : {u"Edit2"_s, u"Edit3"_s, u"Edit4"_s, u"Edit5"_s, u"Edit6"_s}) {
            const double contrast = TextContrast(Edit(Products(), edit));
            QVERIFY2(contrast >= 4.5, qPrintable(edit + u": "_s + QString::number(contrast)));
        }
    }

    void theQueryBoxTakesFifteenCharactersAndTheResultsNoInput() {
        // Of the 19 letters typed the first 15 stay and the last four are dropped.
        ClickAndType(Products(), u"Edit1"_s, u"ABCDEFGHIJKLMNOPQRS"_s);
        QCOMPARE(Edit(Products(), u"Edit1"_s).text(), u"ABCDEFGHIJKLMNO"_s);
        for (const QString& edit : {u"Edit2"_s, u"Edit3"_s, u"Edit4"_s, u"Edit5"_s, u"Edit6"_s})
            QVERIFY2(!Edit(Products(), edit).isEnabled(), qPrintable(edit));
    }
};

QTEST_MAIN(TProductsWindowTest)
#include "products_window_test.moc"
