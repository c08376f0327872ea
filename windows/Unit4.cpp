/*
 * Lists the small programs of a typed year in a list box. A press of Button2 passes the year text
 * unchecked to the search, which writes its lines through a TListBoxLines made for that press.
 */
#include "Unit4.h"

#include "controls.h"
#include "error_box.h"
#include "list_box.h"
#include "message_boxes.h"
#include "searches.h"

#include <QLineEdit>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace catalog {

TForm4::TForm4(TCatalogueFile& catalogue_file)
    : TFormWindow(u"Form4"_s, u"<64K"_s), catalogue_file_(catalogue_file) {
    SetOuterSize({396, 358});

    Button1 = AddButton(this, u"Button1"_s, {234, 289, 75, 25}, u"Выход"_s);
    ListBox2 =
        new TListBox(this, u"ListBox2"_s, {18, 19, 353, 259}, 13, u"Программы года меньше 64 KB"_s);
    Button2 = AddButton(this, u"Button2"_s, {98, 289, 75, 25}, u"Поиск"_s);
    Edit1 = AddEdit(this, u"Edit1"_s, {69, 291, 22, 21}, u"XX"_s, 4, u"Год"_s);
    SetTabOrder({Button1, ListBox2, Button2, Edit1});

    connect(Button1, &QPushButton::clicked, this, &TForm4::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm4::Button2Click);
}

void TForm4::Button2Click() {
    RunHandler(this, [this] {
        // The second argument gives the search a way to have the message shown without knowing the
        // window; it captures this, so it must not outlive the window.
        TListBoxLines lines(*ListBox2, [this] { ReportInvalidInput(); });
        ListSmallProgramsOfYear(catalogue_file_, Edit1->text().toStdString(), lines);
    });
}

void TForm4::Button1Click() {
    RunHandler(this, [this] { close(); });
}

// Reached through the callback that Button2Click hands over, not from a button.
void TForm4::ReportInvalidInput() {
    ShowMessageBox(this, TMessageBox{.Text = u"Неверный ввод!"_s,
                                     .Caption = u"Ошибка:"_s,
                                     .Icon = QMessageBox::NoIcon,
                                     .Buttons = QMessageBox::Ok});
}

} // namespace catalog
