// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#pragma once

#include "storage/catalogue_file.h"
#include "windows/form_window.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace catalog {

class TListBox;

// The developer's programs window, "Программы разработчика": lists one developer's
// programs released within a period, both ends included.
class TDeveloperWindow : public TFormWindow {
    Q_OBJECT

  public:
    // Searches catalogue_file, which outlives the window.
    explicit TDeveloperWindow(TCatalogueFile& catalogue_file);

    void HideWindow();
    void ListDeveloperPrograms();

  private:
    QLabel* period_label_;
    QLabel* developer_label_;
    QLabel* period_dash_label_;
    TListBox* programs_list_;
    QPushButton* exit_button_;
    QLineEdit* start_day_box_;
    QLineEdit* developer_box_;
    QLineEdit* start_month_box_;
    QLineEdit* start_year_box_;
    QLineEdit* end_day_box_;
    QLineEdit* end_month_box_;
    QLineEdit* end_year_box_;
    QPushButton* search_button_;

    TCatalogueFile& catalogue_file_;
};

} // namespace catalog
