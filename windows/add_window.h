// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#pragma once

#include "storage/catalogue_file.h"
#include "windows/field_labels.h"
#include "windows/form_window.h"

#include <QPointer>

class QLineEdit;
class QPushButton;

namespace catalog {

// The add window, "Добавление": each press of "Добавить" appends the typed product
// while the main menu has appending under way; "Закрыть" ends appending.
class TAddWindow : public TFormWindow {
    Q_OBJECT

  public:
    // Appends to catalogue_file, which outlives the window.
    explicit TAddWindow(TCatalogueFile& catalogue_file);

    // Gives the name box the window's focus, as the main menu does after showing it.
    void FocusNameBox();

    void AddProduct();
    void FinishAdding();
    // The name box became the window's focused control: the six boxes are emptied.
    void NameBoxEntered();

  private:
    // Follows the window's focused control; runs NameBoxEntered when it moves to the
    // name box from another control (or from none, on the first showing). The window
    // coming back to the front with the name box focused does not count.
    void ControlFocused(QWidget* control);

    TFieldLabels field_labels_;
    QPushButton* add_button_;
    QLineEdit* name_box_;
    QLineEdit* day_box_;
    QLineEdit* developer_box_;
    QLineEdit* memory_box_;
    QPushButton* close_button_;
    QLineEdit* month_box_;
    QLineEdit* year_box_;

    QPointer<QWidget> active_control_;
    TCatalogueFile& catalogue_file_;
};

} // namespace catalog
