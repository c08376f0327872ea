#pragma once

#include "catalogue_file.h"
#include "form_window.h"
#include "outputs.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace catalog {

// The products window, "Продукты": looks a product up by its exact name and shows its
// release date, developer and memory size. Its button handlers are crossed: "Показать"
// (Button1) runs Button2Click and "Закрыть" (Button2) runs Button1Click.
class TForm3 : public TFormWindow, public TProductView {
    Q_OBJECT

  public:
    // Searches catalogue_file, which outlives the window.
    explicit TForm3(TCatalogueFile& catalogue_file);

    void Button1Click(); // "Закрыть"
    void Button2Click(); // "Показать"

    void ClearFields() override;
    void ShowProduct(std::uint16_t year, std::uint16_t month, std::uint16_t day,
                     const std::string& developer, std::int32_t memory_kb) override;

  private:
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QPushButton* Button1;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QLineEdit* Edit4;
    QPushButton* Button2;
    QLineEdit* Edit5;
    QLineEdit* Edit6;

    TCatalogueFile& catalogue_file_;
};

} // namespace catalog
