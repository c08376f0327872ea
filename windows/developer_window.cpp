// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "windows/developer_window.h"

#include "operations/searches.h"
#include "operations/window_texts.h"
#include "windows/controls.h"
#include "windows/error_box.h"
#include "windows/list_box.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace catalog {

// Lays out a form with a developer name, a start date and an end date in separate day, month and
// year boxes, and a list for the result. The constructor builds the controls at fixed client
// coordinates, sets the tab order and connects the two buttons. The search button hands the box
// texts unparsed to the catalogue search, which writes its answer through a line adapter over the
// list box. Both handlers run inside RunHandler, so an error ends in a box owned by this window.
TDeveloperWindow::TDeveloperWindow(TCatalogueFile& catalogue_file)
    : TFormWindow(u"Form5"_s, u"Программы разработчика"_s), catalogue_file_(catalogue_file) {
    // The size includes the frame: less the assumed 8 by 27 pixels, the client area starts at 460
    // by 281 and is fitted again once a different frame is reported.
    SetOuterSize({468, 308});

    period_label_ = AddLabel(this, u"Label2"_s, {9, 41}, u"Период:"_s);
    developer_label_ = AddLabel(this, u"Label3"_s, {9, 12}, QString::fromUtf8(DeveloperCaption));
    period_dash_label_ = AddLabel(this, u"Label1"_s, {175, 41}, u"-"_s);
    programs_list_ =
        new TListBox(this, u"ListBox1"_s, {15, 72, 433, 146}, 13, u"Программы разработчика"_s);
    exit_button_ = AddButton(this, u"Button1"_s, {257, 234, 75, 25}, u"Выход"_s);
    start_day_box_ =
        AddEdit(this, u"Edit2"_s, {92, 38, 24, 21}, u"DD"_s, 2, u"Начало периода: день"_s);
    developer_box_ =
        AddEdit(this, u"Edit3"_s, {92, 9, 355, 21}, {}, NoTypingLimit, u"Разработчик"_s);
    start_month_box_ =
        AddEdit(this, u"Edit5"_s, {118, 38, 24, 21}, u"MM"_s, 2, u"Начало периода: месяц"_s);
    // The start year takes four characters like the end year, so a period can begin
    // after the year 99.
    start_year_box_ =
        AddEdit(this, u"Edit6"_s, {144, 38, 23, 21}, u"YY"_s, 4, u"Начало периода: год"_s);
    end_day_box_ =
        AddEdit(this, u"Edit1"_s, {191, 38, 24, 21}, u"DD"_s, 2, u"Конец периода: день"_s);
    end_month_box_ =
        AddEdit(this, u"Edit4"_s, {217, 38, 24, 21}, u"MM"_s, 2, u"Конец периода: месяц"_s);
    end_year_box_ =
        AddEdit(this, u"Edit7"_s, {243, 38, 20, 21}, u"YY"_s, 4, u"Конец периода: год"_s);
    search_button_ = AddButton(this, u"Button2"_s, {148, 234, 75, 25}, u"Поиск"_s);
    // Needs the controls built, so it follows the last AddButton. The order is this list's, not
    // the screen's: the start day comes before the developer box that stands above it.
    SetTabOrder({programs_list_, exit_button_, start_day_box_, developer_box_, start_month_box_,
                 start_year_box_, end_day_box_, end_month_box_, end_year_box_, search_button_});
    period_label_->setBuddy(start_day_box_);
    developer_label_->setBuddy(developer_box_);

    connect(exit_button_, &QPushButton::clicked, this, &TDeveloperWindow::HideWindow);
    connect(search_button_, &QPushButton::clicked, this, &TDeveloperWindow::ListDeveloperPrograms);
}

// The DD, MM and YY the date boxes start with are passed on like typed text when the user leaves
// them.
void TDeveloperWindow::ListDeveloperPrograms() {
    RunHandler(this, [this] {
        const std::string developer = developer_box_->text().toStdString();
        const std::string start_day = start_day_box_->text().toStdString();
        const std::string start_month = start_month_box_->text().toStdString();
        const std::string start_year = start_year_box_->text().toStdString();
        const std::string end_day = end_day_box_->text().toStdString();
        const std::string end_month = end_month_box_->text().toStdString();
        const std::string end_year = end_year_box_->text().toStdString();
        TListBoxLines lines(*programs_list_);
        // The qualification is needed: inside the class the plain name finds the member function,
        // which takes no arguments.
        catalog::ListDeveloperPrograms(catalogue_file_, developer,
                                       TPeriodTexts{.StartDay = start_day,
                                                    .StartMonth = start_month,
                                                    .StartYear = start_year,
                                                    .EndDay = end_day,
                                                    .EndMonth = end_month,
                                                    .EndYear = end_year},
                                       lines);
    });
}

void TDeveloperWindow::HideWindow() {
    RunHandler(this, [this] { close(); });
}

} // namespace catalog
