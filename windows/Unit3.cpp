/*
 * Looks up one product by name and shows its details. The window is itself the TProductView given
 * to the search: Button2Click passes the typed name and *this, and the found values come back
 * through ShowProduct, with ClearFields to empty the old ones. The search thus needs to know
 * nothing of the Qt controls.
 */
#include "Unit3.h"

#include "controls.h"
#include "error_box.h"
#include "integer_text.h"
#include "searches.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace catalog {
namespace {

// Serves the date parts as well as the memory size: a uint16_t, at most 65535, widens to int32_t
// without loss.
QString NumberText(std::int32_t number) {
    return QString::fromStdString(FormatInteger(number));
}

} // namespace

TForm3::TForm3(TCatalogueFile& catalogue_file)
    : TFormWindow(u"Form3"_s, u"Продукты"_s), catalogue_file_(catalogue_file) {
    SetOuterSize({351, 231});

    Label1 = AddLabel(this, u"Label1"_s, {21, 27}, u"Название программы:"_s);
    Label2 = AddLabel(this, u"Label2"_s, {21, 60}, u"Дата выпуска:"_s);
    Label3 = AddLabel(this, u"Label3"_s, {21, 92}, u"Разработчик:"_s);
    Label4 = AddLabel(this, u"Label4"_s, {21, 126}, u"Объем памяти (KB):"_s);
    Button1 = AddButton(this, u"Button1"_s, {83, 161, 75, 25}, u"Показать"_s);
    Edit1 = AddEdit(this, u"Edit1"_s, {142, 25, 180, 21}, {}, 15, u"Название программы"_s);
    // The result boxes; the date reads day (Edit6), month (Edit5), year (Edit2) from
    // left to right.
    Edit2 = AddResultEdit(this, u"Edit2"_s, {194, 57, 24, 21}, u"DD"_s, 2, u"Дата выпуска: год"_s);
    Edit3 = AddResultEdit(this, u"Edit3"_s, {142, 89, 180, 21}, {}, 5, u"Разработчик"_s);
    Edit4 = AddResultEdit(this, u"Edit4"_s, {142, 121, 180, 21}, {}, NoTypingLimit,
                          u"Объем памяти (KB)"_s);
    Button2 = AddButton(this, u"Button2"_s, {183, 161, 75, 25}, u"Закрыть"_s);
    Edit5 =
        AddResultEdit(this, u"Edit5"_s, {168, 57, 24, 21}, u"MM"_s, 2, u"Дата выпуска: месяц"_s);
    Edit6 = AddResultEdit(this, u"Edit6"_s, {142, 57, 21, 21}, u"YY"_s, 2, u"Дата выпуска: день"_s);
    SetTabOrder({Button1, Edit1, Edit2, Edit3, Edit4, Button2, Edit5, Edit6});
    Label1->setBuddy(Edit1);
    // The date label points to the day box, which is leftmost at 142, ahead of the month at 168
    // and the year at 194.
    Label2->setBuddy(Edit6);
    Label3->setBuddy(Edit3);
    Label4->setBuddy(Edit4);

    // Pairing the buttons with the handlers of the same number would make "Показать" close the
    // window.
    connect(Button1, &QPushButton::clicked, this, &TForm3::Button2Click);
    connect(Button2, &QPushButton::clicked, this, &TForm3::Button1Click);
}

void TForm3::Button2Click() {
    RunHandler(this,
               [this] { FindProductByName(catalogue_file_, Edit1->text().toStdString(), *this); });
}

void TForm3::Button1Click() {
    RunHandler(this, [this] { close(); });
}

// Edit1 is left out, so the name that was searched for stays in its box.
void TForm3::ClearFields() {
    for (QLineEdit* edit : {Edit2, Edit5, Edit6, Edit3, Edit4})
        edit->clear();
}

// The arguments run year, month, day, the reverse of the boxes on screen: for 24.11.2003 Edit2 is
// given 2003, Edit5 is given 11 and Edit6 is given 24.
void TForm3::ShowProduct(std::uint16_t year, std::uint16_t month, std::uint16_t day,
                         const std::string& developer, std::int32_t memory_kb) {
    ShowText(Edit2, NumberText(year));
    ShowText(Edit5, NumberText(month));
    ShowText(Edit6, NumberText(day));
    ShowText(Edit3, QString::fromStdString(developer));
    ShowText(Edit4, NumberText(memory_kb));
}

} // namespace catalog
