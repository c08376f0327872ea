#pragma once

#include "catalogue_file.h"
#include "form_window.h"

class QLineEdit;
class QPushButton;

namespace catalog {

class TListBox;

// The small-programs window, "<64K": lists the programs of a year that need less than
// 64 KB.
class TForm4 : public TFormWindow {
    Q_OBJECT

  public:
    // Searches catalogue_file, which outlives the window.
    explicit TForm4(TCatalogueFile& catalogue_file);

    void Button1Click(); // "Выход"
    void Button2Click(); // "Поиск"

  private:
    // The year text is not a number.
    void ReportInvalidInput();

    QPushButton* Button1;
    TListBox* ListBox2;
    QPushButton* Button2;
    QLineEdit* Edit1;

    TCatalogueFile& catalogue_file_;
};

} // namespace catalog
