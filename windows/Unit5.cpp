/*
 * Lists one developer's programs within a period. Button2Click reads the developer and the six
 * date boxes as text, and the search writes its lines to the list box through a TListBoxLines that
 * lives for that press. Nothing is checked or converted here, so judging the dates is left to the
 * search.
 */
#include "Unit5.h"

#include "controls.h"
#include "error_box.h"
#include "list_box.h"
#include "searches.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace catalog {

TForm5::TForm5(TCatalogueFile& catalogue_file)
    : TFormWindow(u"Form5"_s, u"Программы разработчика"_s), catalogue_file_(catalogue_file) {
    SetOuterSize({468, 308});

    Label2 = AddLabel(this, u"Label2"_s, {9, 41}, u"Период:"_s);
    Label3 = AddLabel(this, u"Label3"_s, {9, 12}, u"Разработчик:"_s);
    // Sits between the two dates: the start year ends at 144 + 23 = 167 and the end day begins at
    // 191.
    Label1 = AddLabel(this, u"Label1"_s, {175, 41}, u"-"_s);
    ListBox1 =
        new TListBox(this, u"ListBox1"_s, {15, 72, 433, 146}, 13, u"Программы разработчика"_s);
    Button1 = AddButton(this, u"Button1"_s, {257, 234, 75, 25}, u"Выход"_s);
    // The period reads from left to right: start day, month, year, "-", end day,
    // month, year. The start year takes four characters like the end year, so a
    // period can begin after the year 99.
    Edit2 = AddEdit(this, u"Edit2"_s, {92, 38, 24, 21}, u"DD"_s, 2, u"Начало периода: день"_s);
    Edit3 = AddEdit(this, u"Edit3"_s, {92, 9, 355, 21}, {}, NoTypingLimit, u"Разработчик"_s);
    Edit5 = AddEdit(this, u"Edit5"_s, {118, 38, 24, 21}, u"MM"_s, 2, u"Начало периода: месяц"_s);
    Edit6 = AddEdit(this, u"Edit6"_s, {144, 38, 23, 21}, u"YY"_s, 4, u"Начало периода: год"_s);
    Edit1 = AddEdit(this, u"Edit1"_s, {191, 38, 24, 21}, u"DD"_s, 2, u"Конец периода: день"_s);
    Edit4 = AddEdit(this, u"Edit4"_s, {217, 38, 24, 21}, u"MM"_s, 2, u"Конец периода: месяц"_s);
    Edit7 = AddEdit(this, u"Edit7"_s, {243, 38, 20, 21}, u"YY"_s, 4, u"Конец периода: год"_s);
    Button2 = AddButton(this, u"Button2"_s, {148, 234, 75, 25}, u"Поиск"_s);
    SetTabOrder({ListBox1, Button1, Edit2, Edit3, Edit5, Edit6, Edit1, Edit4, Edit7, Button2});
    // The label stands for the whole period, so its buddy is the period's first box, the start
    // day.
    Label2->setBuddy(Edit2);
    Label3->setBuddy(Edit3);

    connect(Button1, &QPushButton::clicked, this, &TForm5::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm5::Button2Click);
}

void TForm5::Button2Click() {
    RunHandler(this, [this] {
        // The locals live until the handler ends, so the texts stay valid through the search
        // whether or not TPeriodTexts copies them. The box numbers do not follow the date order:
        // the start is Edit2, Edit5, Edit6 and the end is Edit1, Edit4, Edit7.
        const std::string developer = Edit3->text().toStdString();
        const std::string start_day = Edit2->text().toStdString();
        const std::string start_month = Edit5->text().toStdString();
        const std::string start_year = Edit6->text().toStdString();
        const std::string end_day = Edit1->text().toStdString();
        const std::string end_month = Edit4->text().toStdString();
        const std::string end_year = Edit7->text().toStdString();
        // No callback is passed here, unlike in TForm4, so this window supplies no invalid-input
        // message of its own.
        TListBoxLines lines(*ListBox1);
        // Naming the fields keeps six texts of one type from being swapped unnoticed: 1.2.1999 to
        // 31.12.2003 gives StartDay "1", StartMonth "2" and EndDay "31".
        ListDeveloperPrograms(catalogue_file_, developer,
                              TPeriodTexts{.StartDay = start_day,
                                           .StartMonth = start_month,
                                           .StartYear = start_year,
                                           .EndDay = end_day,
                                           .EndMonth = end_month,
                                           .EndYear = end_year},
                              lines);
    });
}

// Closing must leave the object alive, since TForm1 holds a plain pointer to it and shows it again
// on a later press.
void TForm5::Button1Click() {
    RunHandler(this, [this] { close(); });
}

} // namespace catalog
