/*
 * Takes typed products and appends them to the catalogue file. The window remembers its last
 * focused control, and a move to the name box from another control empties the six boxes for the
 * next product; adding by itself leaves the typed texts in place. Appending is begun by TForm1
 * before it shows this window and ended by Button2Click.
 */
#include "Unit2.h"

#include "appending.h"
#include "controls.h"
#include "error_box.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace catalog {

TForm2::TForm2(TCatalogueFile& catalogue_file)
    : TFormWindow(u"Form2"_s, u"Добавление"_s), catalogue_file_(catalogue_file) {
    SetOuterSize({343, 233});

    Label1 = AddLabel(this, u"Label1"_s, {24, 27}, u"Название программы:"_s);
    Label2 = AddLabel(this, u"Label2"_s, {24, 60}, u"Дата выпуска:"_s);
    Label3 = AddLabel(this, u"Label3"_s, {24, 92}, u"Разработчик:"_s);
    Label4 = AddLabel(this, u"Label4"_s, {24, 126}, u"Объем памяти (KB):"_s);
    Button1 = AddButton(this, u"Button1"_s, {83, 161, 75, 25}, u"Добавить"_s);
    Edit1 = AddEdit(this, u"Edit1"_s, {145, 25, 180, 21}, {}, 15, u"Название программы"_s);
    // The date reads day, month, year from left to right: Edit2, Edit5, Edit6.
    Edit2 = AddEdit(this, u"Edit2"_s, {145, 57, 24, 21}, u"DD"_s, 2, u"Дата выпуска: день"_s);
    Edit3 = AddEdit(this, u"Edit3"_s, {145, 89, 180, 21}, {}, NoTypingLimit, u"Разработчик"_s);
    Edit4 =
        AddEdit(this, u"Edit4"_s, {145, 121, 180, 21}, {}, NoTypingLimit, u"Объем памяти (KB)"_s);
    Button2 = AddButton(this, u"Button2"_s, {183, 161, 75, 25}, u"Закрыть"_s);
    Edit5 = AddEdit(this, u"Edit5"_s, {171, 57, 24, 21}, u"MM"_s, 2, u"Дата выпуска: месяц"_s);
    Edit6 = AddEdit(this, u"Edit6"_s, {198, 57, 23, 21}, u"YY"_s, 4, u"Дата выпуска: год"_s);
    SetTabOrder({Button1, Edit1, Edit2, Edit3, Edit4, Button2, Edit5, Edit6});
    Label1->setBuddy(Edit1);
    Label2->setBuddy(Edit2);
    Label3->setBuddy(Edit3);
    Label4->setBuddy(Edit4);

    connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm2::Button2Click);
    // The signal covers the whole application, so controls of other windows are filtered out. When
    // no widget has the focus, now is null and active_control_ keeps its value.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now != nullptr && now->window() == this)
            ControlFocused(now);
    });
}

void TForm2::FocusNameBox() {
    // Called directly so that the boxes are emptied at once; the signal that setFocus may cause
    // then finds the same control and does nothing more.
    ControlFocused(Edit1);
    Edit1->setFocus();
}

void TForm2::ControlFocused(QWidget* control) {
    if (control == active_control_)
        return;
    active_control_ = control;
    if (control == Edit1)
        Edit1Enter();
}

void TForm2::Edit1Enter() {
    RunHandler(this, [this] {
        for (QLineEdit* edit : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6})
            edit->clear();
    });
}

void TForm2::Button1Click() {
    RunHandler(this, [this] {
        // The texts go over unchecked in the order name, day, month, year, developer, memory:
        // 5.11.2003 is passed as "5", "11", "2003".
        AddProduct(catalogue_file_, Edit1->text().toStdString(), Edit2->text().toStdString(),
                   Edit5->text().toStdString(), Edit6->text().toStdString(),
                   Edit3->text().toStdString(), Edit4->text().toStdString());
    });
}

void TForm2::Button2Click() {
    RunHandler(this, [this] {
        // If this raises, close is skipped and the window stays open.
        EndAppending(catalogue_file_);
        close();
    });
}

} // namespace catalog
