// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "windows/products_window.h"

#include "conversions/integer_text.h"
#include "operations/searches.h"
#include "windows/controls.h"
#include "windows/error_box.h"
#include "windows/field_labels.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace catalog {
namespace {

// Runs a product lookup: the constructor lays out one box to type a name in and five result boxes,
// and a click on the show button starts FindProduct. That hands the search the file, the typed
// name and the window itself as a TProductView, so results come back through ClearFields and
// ShowProduct. Both button handlers do their work inside RunHandler, and numbers reach the boxes
// as text through NumberText.
QString NumberText(std::int32_t number) {
    return QString::fromStdString(FormatInteger(number));
}

} // namespace

TProductsWindow::TProductsWindow(TCatalogueFile& catalogue_file)
    : TFormWindow(u"Form3"_s, u"Продукты"_s), catalogue_file_(catalogue_file) {
    SetOuterSize({351, 231});

    field_labels_ = AddFieldLabels(this, 21);
    show_button_ = AddButton(this, u"Button1"_s, {83, 161, 75, 25}, u"Показать"_s);
    name_box_ = AddEdit(this, u"Edit1"_s, {142, 25, 180, 21}, {}, 15, u"Название программы"_s);
    // Before the first search the date boxes read "YY", "MM", "DD" from left to right.
    year_box_ =
        AddResultEdit(this, u"Edit2"_s, {194, 57, 24, 21}, u"DD"_s, 2, u"Дата выпуска: год"_s);
    developer_box_ = AddResultEdit(this, u"Edit3"_s, {142, 89, 180, 21}, {}, 5, u"Разработчик"_s);
    memory_box_ = AddResultEdit(this, u"Edit4"_s, {142, 121, 180, 21}, {}, NoTypingLimit,
                                u"Объем памяти (KB)"_s);
    close_button_ = AddButton(this, u"Button2"_s, {183, 161, 75, 25}, u"Закрыть"_s);
    month_box_ =
        AddResultEdit(this, u"Edit5"_s, {168, 57, 24, 21}, u"MM"_s, 2, u"Дата выпуска: месяц"_s);
    day_box_ =
        AddResultEdit(this, u"Edit6"_s, {142, 57, 21, 21}, u"YY"_s, 2, u"Дата выпуска: день"_s);
    SetTabOrder({show_button_, name_box_, year_box_, developer_box_, memory_box_, close_button_,
                 month_box_, day_box_});
    field_labels_.Name->setBuddy(name_box_);
    // A label has one buddy, so the single date label points at the day box, the leftmost of the
    // three at x 142, with the month at 168 and the year at 194.
    field_labels_.ReleaseDate->setBuddy(day_box_);
    field_labels_.Developer->setBuddy(developer_box_);
    field_labels_.Memory->setBuddy(memory_box_);

    connect(show_button_, &QPushButton::clicked, this, &TProductsWindow::FindProduct);
    connect(close_button_, &QPushButton::clicked, this, &TProductsWindow::HideWindow);
}

void TProductsWindow::FindProduct() {
    RunHandler(this, [this] {
        // The name is passed as UTF-8 with any spaces typed around it still in place.
        FindProductByName(catalogue_file_, name_box_->text().toStdString(), *this);
    });
}

void TProductsWindow::HideWindow() {
    RunHandler(this, [this] { close(); });
}

// Leaves name_box_ alone, so the name searched for stays in view; the starting texts of the date
// boxes go with the first call.
void TProductsWindow::ClearFields() {
    for (QLineEdit* box : {year_box_, month_box_, day_box_, developer_box_, memory_box_})
        box->clear();
}

// The std::uint16_t date parts widen to NumberText's std::int32_t without loss, so even 65535
// stays positive.
void TProductsWindow::ShowProduct(std::uint16_t year, std::uint16_t month, std::uint16_t day,
                                  const std::string& developer, std::int32_t memory_kb) {
    ShowText(year_box_, NumberText(year));
    ShowText(month_box_, NumberText(month));
    ShowText(day_box_, NumberText(day));
    ShowText(developer_box_, QString::fromStdString(developer));
    ShowText(memory_box_, NumberText(memory_kb));
}

} // namespace catalog
