// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "windows/add_window.h"

#include "operations/appending.h"
#include "windows/controls.h"
#include "windows/error_box.h"
#include "windows/field_labels.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace catalog {

// The strings Form2, Edit1 and so on name the controls, while the members say what they hold:
// Edit2, Edit5 and Edit6 are day, month and year. The date boxes stand side by side although they
// are created apart: the day ends at 145 + 24 = 169, the month runs from 171 to 195 and the year
// starts at 198.
TAddWindow::TAddWindow(TCatalogueFile& catalogue_file)
    : TFormWindow(u"Form2"_s, u"Добавление"_s), catalogue_file_(catalogue_file) {
    SetOuterSize({343, 233});

    field_labels_ = AddFieldLabels(this, 24);
    add_button_ = AddButton(this, u"Button1"_s, {83, 161, 75, 25}, u"Добавить"_s);
    name_box_ = AddEdit(this, u"Edit1"_s, {145, 25, 180, 21}, {}, 15, u"Название программы"_s);
    day_box_ = AddEdit(this, u"Edit2"_s, {145, 57, 24, 21}, u"DD"_s, 2, u"Дата выпуска: день"_s);
    developer_box_ =
        AddEdit(this, u"Edit3"_s, {145, 89, 180, 21}, {}, NoTypingLimit, u"Разработчик"_s);
    memory_box_ =
        AddEdit(this, u"Edit4"_s, {145, 121, 180, 21}, {}, NoTypingLimit, u"Объем памяти (KB)"_s);
    close_button_ = AddButton(this, u"Button2"_s, {183, 161, 75, 25}, u"Закрыть"_s);
    month_box_ = AddEdit(this, u"Edit5"_s, {171, 57, 24, 21}, u"MM"_s, 2, u"Дата выпуска: месяц"_s);
    year_box_ = AddEdit(this, u"Edit6"_s, {198, 57, 23, 21}, u"YY"_s, 4, u"Дата выпуска: год"_s);
    SetTabOrder({add_button_, name_box_, day_box_, developer_box_, memory_box_, close_button_,
                 month_box_, year_box_});
    field_labels_.Name->setBuddy(name_box_);
    field_labels_.ReleaseDate->setBuddy(day_box_);
    field_labels_.Developer->setBuddy(developer_box_);
    field_labels_.Memory->setBuddy(memory_box_);

    connect(add_button_, &QPushButton::clicked, this, &TAddWindow::AddProduct);
    connect(close_button_, &QPushButton::clicked, this, &TAddWindow::FinishAdding);
    // focusChanged reports for the whole application, hence the window test. A null now means that
    // no widget has the focus; active_control_ is then kept, so coming back to the name box does
    // not count as entering it.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now != nullptr && now->window() == this)
            ControlFocused(now);
    });
}

void TAddWindow::FocusNameBox() {
    // Runs first so that the boxes are emptied without waiting for the focus signal; when setFocus
    // brings that signal, the control is already recorded and they are not emptied again.
    ControlFocused(name_box_);
    name_box_->setFocus();
}

void TAddWindow::ControlFocused(QWidget* control) {
    if (control == active_control_)
        return;
    // Recorded before NameBoxEntered runs, so that a repeated signal for the name box meanwhile
    // returns early.
    active_control_ = control;
    if (control == name_box_)
        NameBoxEntered();
}

void TAddWindow::NameBoxEntered() {
    RunHandler(this, [this] {
        for (QLineEdit* box :
             {name_box_, day_box_, developer_box_, memory_box_, month_box_, year_box_})
            box->clear();
    });
}

void TAddWindow::AddProduct() {
    RunHandler(this, [this] {
        // The qualifier is needed: inside the class a plain AddProduct finds the member, which
        // takes no arguments.
        catalog::AddProduct(catalogue_file_, name_box_->text().toStdString(),
                            day_box_->text().toStdString(), month_box_->text().toStdString(),
                            year_box_->text().toStdString(), developer_box_->text().toStdString(),
                            memory_box_->text().toStdString());
    });
}

void TAddWindow::FinishAdding() {
    RunHandler(this, [this] {
        // Comes before close, so that a failure here leaves the window open.
        EndAppending(catalogue_file_);
        close();
    });
}

} // namespace catalog
