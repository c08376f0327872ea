// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

// The five windows' layouts: captions, sizes, controls with their positions, texts,
// typing limits, enabled states and tab order, and that nothing is cut off or
// overlaps in the fonts the windows use: every box shows the widest text it holds in
// practice whole, and a list line wider than its list can be scrolled into sight.
#include "conversions/text_field.h"
#include "window_test_support.h"
#include "windows/controls.h"

#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QValidator>
#include <limits>
#include <optional>

using namespace Qt::Literals::StringLiterals;
using namespace catalog;
using namespace catalog::testing;

namespace {

enum class TKind { PushButton, TextLabel, InputBox, ResultBox, List };

// What a box holds besides its initial text, which it must show whole at its widest.
enum class THolds { Nothing, Day, Month, Year, Name, Memory };

// One control as the layout gives it. A label's width is what its text measures in the
// window's font, so only its position is given.
struct TControl {
    QString Name;
    TKind Kind;
    QRect Geometry;
    QString Text;
    int TypingLimit = 0; // 0: none
    THolds Holds = THolds::Nothing;
};

struct TLayout {
    QString Caption;
    QSize Size;       // client size for the main menu, outer size for the others
    bool FixedClient; // a client size the user cannot change
    std::vector<TControl> Controls;
    QStringList TabOrder;
};

using enum TKind;
using enum THolds;

const TLayout MainMenuLayout{
    u"Меню"_s,
    {159, 159},
    true,
    {{u"Button1"_s, PushButton, {6, 5, 148, 25}, u"Добавить"_s},
     {u"Button2"_s, PushButton, {6, 37, 148, 25}, u"<64"_s},
     {u"Button3"_s, PushButton, {5, 65, 148, 25}, u"Программы разработчика"_s},
     {u"Button4"_s, PushButton, {6, 97, 148, 25}, u"Продукты"_s},
     {u"Button5"_s, PushButton, {4, 126, 149, 25}, u"Выход"_s}},
    {u"Button1"_s, u"Button2"_s, u"Button3"_s, u"Button4"_s, u"Button5"_s}};

const TLayout AddLayout{u"Добавление"_s,
                        {343, 233},
                        false,
                        {{u"Label1"_s, TextLabel, {24, 27, 0, 13}, u"Название программы:"_s},
                         {u"Label2"_s, TextLabel, {24, 60, 0, 13}, u"Дата выпуска:"_s},
                         {u"Label3"_s, TextLabel, {24, 92, 0, 13}, u"Разработчик:"_s},
                         {u"Label4"_s, TextLabel, {24, 126, 0, 13}, u"Объем памяти (KB):"_s},
                         {u"Button1"_s, PushButton, {83, 161, 75, 25}, u"Добавить"_s},
                         {u"Edit1"_s, InputBox, {145, 25, 180, 21}, {}, 15, Name},
                         {u"Edit2"_s, InputBox, {145, 57, 24, 21}, u"DD"_s, 2, Day},
                         {u"Edit3"_s, InputBox, {145, 89, 180, 21}, {}, 0, Name},
                         {u"Edit4"_s, InputBox, {145, 121, 180, 21}, {}, 0, Memory},
                         {u"Button2"_s, PushButton, {183, 161, 75, 25}, u"Закрыть"_s},
                         {u"Edit5"_s, InputBox, {171, 57, 24, 21}, u"MM"_s, 2, Month},
                         {u"Edit6"_s, InputBox, {198, 57, 23, 21}, u"YY"_s, 4, Year}},
                        {u"Button1"_s, u"Edit1"_s, u"Edit2"_s, u"Edit3"_s, u"Edit4"_s, u"Button2"_s,
                         u"Edit5"_s, u"Edit6"_s}};

const TLayout ProductsLayout{u"Продукты"_s,
                             {351, 231},
                             false,
                             {{u"Label1"_s, TextLabel, {21, 27, 0, 13}, u"Название программы:"_s},
                              {u"Label2"_s, TextLabel, {21, 60, 0, 13}, u"Дата выпуска:"_s},
                              {u"Label3"_s, TextLabel, {21, 92, 0, 13}, u"Разработчик:"_s},
                              {u"Label4"_s, TextLabel, {21, 126, 0, 13}, u"Объем памяти (KB):"_s},
                              {u"Button1"_s, PushButton, {83, 161, 75, 25}, u"Показать"_s},
                              {u"Edit1"_s, InputBox, {142, 25, 180, 21}, {}, 15, Name},
                              {u"Edit2"_s, ResultBox, {194, 57, 24, 21}, u"DD"_s, 2, Year},
                              {u"Edit3"_s, ResultBox, {142, 89, 180, 21}, {}, 5, Name},
                              {u"Edit4"_s, ResultBox, {142, 121, 180, 21}, {}, 0, Memory},
                              {u"Button2"_s, PushButton, {183, 161, 75, 25}, u"Закрыть"_s},
                              {u"Edit5"_s, ResultBox, {168, 57, 24, 21}, u"MM"_s, 2, Month},
                              {u"Edit6"_s, ResultBox, {142, 57, 21, 21}, u"YY"_s, 2, Day}},
                             // The disabled result boxes take no focus, so Tab passes them by.
                             {u"Button1"_s, u"Edit1"_s, u"Button2"_s}};

const TLayout SmallProgramsLayout{u"<64K"_s,
                                  {396, 358},
                                  false,
                                  {{u"Button1"_s, PushButton, {234, 289, 75, 25}, u"Выход"_s},
                                   {u"ListBox2"_s, List, {18, 19, 353, 259}, {}},
                                   {u"Button2"_s, PushButton, {98, 289, 75, 25}, u"Поиск"_s},
                                   {u"Edit1"_s, InputBox, {69, 291, 22, 21}, u"XX"_s, 4, Year}},
                                  {u"Button1"_s, u"ListBox2"_s, u"Button2"_s, u"Edit1"_s}};

const TLayout DeveloperLayout{u"Программы разработчика"_s,
                              {468, 308},
                              false,
                              {{u"Label2"_s, TextLabel, {9, 41, 0, 13}, u"Период:"_s},
                               {u"Label3"_s, TextLabel, {9, 12, 0, 13}, u"Разработчик:"_s},
                               {u"Label1"_s, TextLabel, {175, 41, 0, 13}, u"-"_s},
                               {u"ListBox1"_s, List, {15, 72, 433, 146}, {}},
                               {u"Button1"_s, PushButton, {257, 234, 75, 25}, u"Выход"_s},
                               {u"Edit2"_s, InputBox, {92, 38, 24, 21}, u"DD"_s, 2, Day},
                               {u"Edit3"_s, InputBox, {92, 9, 355, 21}, {}, 0, Name},
                               {u"Edit5"_s, InputBox, {118, 38, 24, 21}, u"MM"_s, 2, Month},
                               // The start year takes four characters like the end year, so that a
                               // period can start after the year 99.
                               {u"Edit6"_s, InputBox, {144, 38, 23, 21}, u"YY"_s, 4, Year},
                               {u"Edit1"_s, InputBox, {191, 38, 24, 21}, u"DD"_s, 2, Day},
                               {u"Edit4"_s, InputBox, {217, 38, 24, 21}, u"MM"_s, 2, Month},
                               {u"Edit7"_s, InputBox, {243, 38, 20, 21}, u"YY"_s, 4, Year},
                               {u"Button2"_s, PushButton, {148, 234, 75, 25}, u"Поиск"_s}},
                              {u"ListBox1"_s, u"Button1"_s, u"Edit2"_s, u"Edit3"_s, u"Edit5"_s,
                               u"Edit6"_s, u"Edit1"_s, u"Edit4"_s, u"Edit7"_s, u"Button2"_s}};

// The controls that Tab reaches, in the order it reaches them from the window.
QStringList TabChain(QWidget& window) {
    QStringList chain;
    for (QWidget* next = window.nextInFocusChain(); next != &window;
         next = next->nextInFocusChain()) {
        if ((next->focusPolicy() & Qt::TabFocus) && next->isEnabled())
            chain.append(next->objectName());
    }
    return chain;
}

// The limit on typing into a result box: the longest text its validator accepts.
int ResultTypingLimit(const QLineEdit& edit) {
    const QValidator* validator = edit.validator();
    if (validator == nullptr)
        return 0;
    for (int length = 1; length <= 64; ++length) {
        QString text(length, u'9');
        int position = 0;
        if (validator->validate(text, position) == QValidator::Invalid)
            return length - 1;
    }
    return 0;
}

// The letter of the catalogue's code page that is widest in the font.
QChar WidestLetter(const QFont& font) {
    const QFontMetricsF metrics(font);
    QChar widest = u'W';
    for (int byte = 0x20; byte <= 0xFF; ++byte) {
        const QString character =
            QString::fromStdString(DecodeWindows1251(std::string(1, static_cast<char>(byte))));
        if (character.size() == 1 && character[0].isLetter() &&
            metrics.horizontalAdvance(character[0]) > metrics.horizontalAdvance(widest))
            widest = character[0];
    }
    return widest;
}

// The widest texts a box holds in practice, besides its initial text.
QStringList WidestTexts(THolds holds, const QFont& font) {
    switch (holds) {
    case Day:
        return {u"28"_s, u"31"_s};
    case Month:
        return {u"12"_s};
    case Year:
        return {u"2005"_s, u"9999"_s};
    case Name: // a name or developer is stored as at most 15 characters
        return {QString(15, WidestLetter(font)), QString(15, u'W')};
    case Memory:
        return {QString::number(std::numeric_limits<std::int32_t>::min())};
    case Nothing:
        break;
    }
    return {};
}

// Whether the box shows the text whole. A box too narrow for its text scrolls it to
// keep the cursor in sight, cutting its beginning when the cursor stands after the
// text, and cuts its end when the cursor stands before it; a box wide enough draws it
// the same either way.
bool ShowsWhole(QLineEdit& edit, const QString& text) {
    const QString kept = edit.text();
    edit.setText(text);
    edit.setCursorPosition(0);
    const QImage cursor_before = edit.grab().toImage();
    edit.setCursorPosition(static_cast<int>(text.size()));
    const QImage cursor_after = edit.grab().toImage();
    ShowText(&edit, kept);
    return cursor_before == cursor_after;
}

} // namespace

Q_DECLARE_METATYPE(const TLayout*)

class TLayoutTest : public QObject {
    Q_OBJECT

  private:
    std::optional<TProgramFixture> program_;

    TFormWindow* Window(const QString& name) {
        for (TFormWindow* window : AllWindows(*program_->Windows))
            if (window->objectName() == name)
                return window;
        return nullptr;
    }

  private slots:
    void init() { program_.emplace(); }
    void cleanup() { program_.reset(); }

    void layout_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<const TLayout*>("layout");
        QTest::newRow("main menu") << u"Form1"_s << &MainMenuLayout;
        QTest::newRow("add window") << u"Form2"_s << &AddLayout;
        QTest::newRow("products") << u"Form3"_s << &ProductsLayout;
        QTest::newRow("small programs") << u"Form4"_s << &SmallProgramsLayout;
        QTest::newRow("developer's programs") << u"Form5"_s << &DeveloperLayout;
    }

    void layout() {
        QFETCH(QString, window);
        QFETCH(const TLayout*, layout);
        TFormWindow* form = Window(window);
        QVERIFY(form != nullptr);
        form->ShowWindow();
        QVERIFY(QTest::qWaitForWindowExposed(form));

        QCOMPARE(form->windowTitle(), layout->Caption);
        // The shared font must be installed, not replaced by a wider one.
        QCOMPARE(QFontInfo(form->font()).family(), SharedWindowFont().family());
        QVERIFY(QFontInfo(form->font()).exactMatch());
        if (layout->FixedClient) {
            QCOMPARE(form->size(), layout->Size);
            QCOMPARE(form->minimumSize(), form->maximumSize());
            QVERIFY(!(form->windowFlags() & Qt::WindowMaximizeButtonHint));
            QVERIFY(form->windowFlags() & Qt::WindowMinimizeButtonHint);
        } else {
            // Outer sizes include the frame: the reported one, else a typical one.
            const QSize frame = form->frameGeometry().size() - form->size();
            QCOMPARE(form->size(), layout->Size - (frame.isEmpty() ? TypicalFrameSize : frame));
            QVERIFY(form->minimumSize() != form->maximumSize());
        }
        const QPoint centre = form->screen()->availableGeometry().center();
        const QRect outer(form->frameGeometry().topLeft(), form->OuterSize());
        QVERIFY2((outer.center() - centre).manhattanLength() <= 2, "centred on the desktop");

        const QRect client = form->rect();
        std::vector<QWidget*> placed;
        for (const TControl& expected : layout->Controls) {
            const QString where = window + u'.' + expected.Name;
            QWidget& control = Find<QWidget>(*form, expected.Name);
            placed.push_back(&control);
            QVERIFY2(client.contains(control.geometry()), qPrintable(where + u" inside"_s));
            if (expected.Kind == TextLabel) {
                auto& label = dynamic_cast<QLabel&>(control);
                QCOMPARE(label.text(), expected.Text);
                QCOMPARE(label.pos(), expected.Geometry.topLeft());
                QVERIFY2(label.width() >= label.fontMetrics().horizontalAdvance(expected.Text),
                         qPrintable(where + u" shows its text whole"_s));
                QCOMPARE(label.height(), expected.Geometry.height());
                continue;
            }
            QCOMPARE(control.geometry(), expected.Geometry);
            switch (expected.Kind) {
            case PushButton: {
                auto& button = dynamic_cast<QPushButton&>(control);
                QCOMPARE(button.text(), expected.Text);
                const int margins = 2 * button.style()->pixelMetric(QStyle::PM_ButtonMargin);
                QVERIFY2(button.fontMetrics().horizontalAdvance(expected.Text) + margins <=
                             button.width(),
                         qPrintable(where + u" caption fits"_s));
                break;
            }
            case InputBox:
            case ResultBox: {
                auto& edit = dynamic_cast<QLineEdit&>(control);
                QCOMPARE(edit.text(), expected.Text);
                QVERIFY2(QFontInfo(edit.font()).exactMatch(),
                         qPrintable(where + u" font installed: "_s + edit.font().family()));
                for (const QString& text :
                     QStringList{expected.Text} + WidestTexts(expected.Holds, edit.font()))
                    QVERIFY2(ShowsWhole(edit, text),
                             qPrintable(where + u" shows \""_s + text + u"\" whole"_s));
                QCOMPARE(edit.isEnabled(), expected.Kind == InputBox);
                QVERIFY2(!edit.accessibleName().isEmpty(), qPrintable(where));
                const int limit =
                    expected.Kind == InputBox ? edit.maxLength() : ResultTypingLimit(edit);
                QCOMPARE(limit, expected.TypingLimit == 0 && expected.Kind == InputBox
                                    ? 32767
                                    : expected.TypingLimit);
                if (expected.Kind == ResultBox)
                    QCOMPARE(edit.maxLength(), 32767); // never cuts what the program shows
                break;
            }
            case List: {
                auto& list = dynamic_cast<QListView&>(control);
                QVERIFY(!list.accessibleName().isEmpty());
                QCOMPARE(list.model()->rowCount(), 0);
                break;
            }
            case TextLabel:
                break;
            }
        }
        for (std::size_t i = 0; i < placed.size(); ++i)
            for (std::size_t j = i + 1; j < placed.size(); ++j)
                QVERIFY2(!placed[i]->geometry().intersects(placed[j]->geometry()),
                         qPrintable(placed[i]->objectName() + u" overlaps "_s +
                                    placed[j]->objectName()));
        QCOMPARE(TabChain(*form), layout->TabOrder);
    }

    // The widest line a list search gives, not the first, wider than either list.
    void aListLineWiderThanTheListCanBeScrolledIntoSight_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("small programs")
            << u"Form4"_s << u"ListBox2"_s << QStringList{u"Edit1"_s} << QStringList{u"2005"_s};
        QTest::newRow("developer's programs")
            << u"Form5"_s << u"ListBox1"_s
            << QStringList{u"Edit3"_s, u"Edit2"_s, u"Edit5"_s, u"Edit6"_s,
                           u"Edit1"_s, u"Edit4"_s, u"Edit7"_s}
            << QStringList{
                   u"ЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩ"_s, u"1"_s, u"1"_s, u"2005"_s, u"31"_s, u"12"_s, u"2005"_s};
    }

    void aListLineWiderThanTheListCanBeScrolledIntoSight() {
        QFETCH(QString, window);
        QFETCH(QString, list);
        QFETCH(QStringList, boxes);
        QFETCH(QStringList, texts);
        const std::string developer = "ЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩ";
        WriteCatalogue({Product("Short", 1, 1, 2005, developer, 1),
                        Product("ЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩ", 31, 12, 2005, developer,
                                std::numeric_limits<std::int32_t>::min()),
                        Product("Also short", 2, 2, 2005, developer, 2)});
        TFormWindow* form = Window(window);
        QVERIFY(form != nullptr);
        form->ShowWindow();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        for (qsizetype i = 0; i < boxes.size(); ++i)
            Edit(*form, boxes[i]).setText(texts[i]);
        Click(*form, u"Button2"_s);

        auto& view = Find<QListView>(*form, list);
        QCOMPARE(view.model()->rowCount(), 3);
        const QModelIndex wide = view.model()->index(1, 0);
        const int needed = LineWidthNeeded(view, wide.row());
        QVERIFY2(needed > view.viewport()->width(), "the line is wider than the list");
        // The scroll bar appears once the view has laid its lines out.
        QScrollBar& bar = *view.horizontalScrollBar();
        QTRY_VERIFY(bar.isVisible());

        bar.setValue(bar.minimum());
        QRect line = view.visualRect(wide);
        QVERIFY2(line.width() >= needed, "the line is given the room it needs, not cut short");
        QVERIFY2(line.left() >= 0, "the line's beginning is in sight");
        bar.setValue(bar.maximum());
        line = view.visualRect(wide);
        QVERIFY2(line.left() + needed <= view.viewport()->width(), "the line's end is in sight");
    }
};

QTEST_MAIN(TLayoutTest)
#include "layout_test.moc"
