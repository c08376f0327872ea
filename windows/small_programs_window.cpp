// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "windows/small_programs_window.h"

#include "operations/searches.h"
#include "operations/window_texts.h"
#include "windows/controls.h"
#include "windows/error_box.h"
#include "windows/list_box.h"
#include "windows/message_boxes.h"

#include <QLineEdit>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace catalog {

// Lists one year's small programs when the search button is clicked. ListSmallPrograms passes the
// search the file, the year as typed and a TListBoxLines wrapped around the list box, and
// ReportInvalidInput is the callback given to that wrapper. Both buttons do their work inside
// RunHandler.
TSmallProgramsWindow::TSmallProgramsWindow(TCatalogueFile& catalogue_file)
    : TFormWindow(u"Form4"_s, u"<64K"_s), catalogue_file_(catalogue_file) {
    SetOuterSize({396, 358});

    exit_button_ = AddButton(this, u"Button1"_s, {234, 289, 75, 25}, u"Выход"_s);
    programs_list_ =
        new TListBox(this, u"ListBox2"_s, {18, 19, 353, 259}, 13, u"Программы года меньше 64 KB"_s);
    search_button_ = AddButton(this, u"Button2"_s, {98, 289, 75, 25}, u"Поиск"_s);
    year_box_ = AddEdit(this, u"Edit1"_s, {69, 291, 22, 21}, u"XX"_s, 4, u"Год"_s);
    SetTabOrder({exit_button_, programs_list_, search_button_, year_box_});

    connect(exit_button_, &QPushButton::clicked, this, &TSmallProgramsWindow::HideWindow);
    connect(search_button_, &QPushButton::clicked, this, &TSmallProgramsWindow::ListSmallPrograms);
}

void TSmallProgramsWindow::ListSmallPrograms() {
    RunHandler(this, [this] {
        // Built anew for each click and destroyed when the handler body ends, so the callback's
        // captured window pointer is held for one search at a time.
        TListBoxLines lines(*programs_list_, [this] { ReportInvalidInput(); });
        ListSmallProgramsOfYear(catalogue_file_, year_box_->text().toStdString(), lines);
    });
}

void TSmallProgramsWindow::HideWindow() {
    RunHandler(this, [this] { close(); });
}

// InvalidInputMessage is read as UTF-8. ShowMessageBox returns once the user has answered, so the
// search that led here waits until then.
void TSmallProgramsWindow::ReportInvalidInput() {
    ShowMessageBox(this, TMessageBox{.Text = QString::fromUtf8(InvalidInputMessage),
                                     .Caption = u"Ошибка:"_s,
                                     .Icon = QMessageBox::NoIcon,
                                     .Buttons = QMessageBox::Ok});
}

} // namespace catalog
