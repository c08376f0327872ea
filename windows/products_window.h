// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#pragma once

#include "operations/outputs.h"
#include "storage/catalogue_file.h"
#include "windows/field_labels.h"
#include "windows/form_window.h"

class QLineEdit;
class QPushButton;

namespace catalog {

// The products window, "Продукты": looks a product up by its exact name and shows its
// release date, developer and memory size.
class TProductsWindow : public TFormWindow, public TProductView {
    Q_OBJECT

  public:
    // Searches catalogue_file, which outlives the window.
    explicit TProductsWindow(TCatalogueFile& catalogue_file);

    void FindProduct();
    void HideWindow();

    void ClearFields() override;
    void ShowProduct(std::uint16_t year, std::uint16_t month, std::uint16_t day,
                     const std::string& developer, std::int32_t memory_kb) override;

  private:
    TFieldLabels field_labels_;
    QPushButton* show_button_;
    QLineEdit* name_box_;
    QLineEdit* year_box_;
    QLineEdit* developer_box_;
    QLineEdit* memory_box_;
    QPushButton* close_button_;
    QLineEdit* month_box_;
    QLineEdit* day_box_;

    TCatalogueFile& catalogue_file_;
};

} // namespace catalog
