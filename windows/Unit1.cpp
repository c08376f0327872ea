/*
 * Runs the main menu: the first four buttons show other windows and the last closes this one. The
 * windows are made elsewhere and handed over by SetWindows, which must run before those four
 * buttons are pressed, since the pointers are null until then. The first button also begins
 * appending on the catalogue file, which TForm2 then adds to and ends.
 */
#include "Unit1.h"

#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "appending.h"
#include "controls.h"
#include "error_box.h"
#include "message_boxes.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace catalog {

TForm1::TForm1(TCatalogueFile& catalogue_file)
    : TFormWindow(u"Form1"_s, u"Меню"_s), catalogue_file_(catalogue_file) {
    // A fixed single border with the system menu and the minimize button only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    SetFixedClientSize({159, 159});

    // The rectangles are left, top, width and height: Button5 ends at 126 + 25 = 151, inside the
    // client height of 159.
    Button1 = AddButton(this, u"Button1"_s, {6, 5, 148, 25}, u"Добавить"_s);
    Button2 = AddButton(this, u"Button2"_s, {6, 37, 148, 25}, u"<64"_s);
    Button3 = AddButton(this, u"Button3"_s, {5, 65, 148, 25}, u"Программы разработчика"_s);
    Button4 = AddButton(this, u"Button4"_s, {6, 97, 148, 25}, u"Продукты"_s);
    Button5 = AddButton(this, u"Button5"_s, {4, 126, 149, 25}, u"Выход"_s);
    SetTabOrder({Button1, Button2, Button3, Button4, Button5});

    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
}

void TForm1::SetWindows(TForm2& form2, TForm3& form3, TForm4& form4, TForm5& form5) {
    Form2 = &form2;
    Form3 = &form3;
    Form4 = &form4;
    Form5 = &form5;
}

void TForm1::Button1Click() {
    RunHandler(this, [this] {
        ShowMessageBox(this, TMessageBox{.Text = u"Файл открыт"_s,
                                         .Caption = u"Сообщение:"_s,
                                         .Icon = QMessageBox::NoIcon,
                                         .Buttons = QMessageBox::Ok});
        // Appending begins before the window is shown; if this raises, the two calls below are
        // skipped.
        BeginAppending(catalogue_file_);
        Form2->ShowWindow();
        Form2->FocusNameBox();
    });
}

// The button numbers do not match the window numbers: Button2 opens Form4, Button3 opens Form5 and
// Button4 opens Form3.
void TForm1::Button2Click() {
    RunHandler(this, [this] { Form4->ShowWindow(); });
}

void TForm1::Button3Click() {
    RunHandler(this, [this] { Form5->ShowWindow(); });
}

void TForm1::Button4Click() {
    RunHandler(this, [this] { Form3->ShowWindow(); });
}

void TForm1::Button5Click() {
    // Closing instead of quitting sends the button through closeEvent, the same path as the title
    // bar.
    RunHandler(this, [this] { close(); });
}

void TForm1::closeEvent(QCloseEvent* event) {
    // The main window's close ends the program, whatever other windows are open.
    // Appending under way is not ended: its records are already in the file.
    event->accept();
    QCoreApplication::quit();
}

} // namespace catalog
