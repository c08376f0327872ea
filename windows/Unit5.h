#pragma once

#include "catalogue_file.h"
#include "form_window.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace catalog {

class TListBox;

// The developer's programs window, "Программы разработчика": lists one developer's
// programs released within a period, both ends included.
class TForm5 : public TFormWindow {
    Q_OBJECT

  public:
    // Searches catalogue_file, which outlives the window.
    explicit TForm5(TCatalogueFile& catalogue_file);

    void Button1Click(); // "Выход"
    void Button2Click(); // "Поиск"

  private:
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label1;
    TListBox* ListBox1;
    QPushButton* Button1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QLineEdit* Edit5;
    QLineEdit* Edit6;
    QLineEdit* Edit1;
    QLineEdit* Edit4;
    QLineEdit* Edit7;
    QPushButton* Button2;

    TCatalogueFile& catalogue_file_;
};

} // namespace catalog
