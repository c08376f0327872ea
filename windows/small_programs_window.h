// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#pragma once

#include "storage/catalogue_file.h"
#include "windows/form_window.h"

class QLineEdit;
class QPushButton;

namespace catalog {

class TListBox;

// The small-programs window, "<64K": lists the programs of a year that need less than
// 64 KB.
class TSmallProgramsWindow : public TFormWindow {
    Q_OBJECT

  public:
    // Searches catalogue_file, which outlives the window.
    explicit TSmallProgramsWindow(TCatalogueFile& catalogue_file);

    void HideWindow();
    void ListSmallPrograms();

  private:
    // The year text is not a number.
    void ReportInvalidInput();

    QPushButton* exit_button_;
    TListBox* programs_list_;
    QPushButton* search_button_;
    QLineEdit* year_box_;

    TCatalogueFile& catalogue_file_;
};

} // namespace catalog
