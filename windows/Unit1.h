#pragma once

#include "catalogue_file.h"
#include "form_window.h"

class QPushButton;

namespace catalog {

class TForm2;
class TForm3;
class TForm4;
class TForm5;

// The main menu, "Меню": begins appending, opens the three search windows, ends the
// program. Closing it, by "Выход" or its title bar, ends the program.
class TForm1 : public TFormWindow {
    Q_OBJECT

  public:
    // The menu begins appending to catalogue_file, which outlives the window.
    explicit TForm1(TCatalogueFile& catalogue_file);

    // The windows the buttons open, created after this one at start-up.
    void SetWindows(TForm2& form2, TForm3& form3, TForm4& form4, TForm5& form5);

    void Button1Click(); // "Добавить"
    void Button2Click(); // "<64"
    void Button3Click(); // "Программы разработчика"
    void Button4Click(); // "Продукты"
    void Button5Click(); // "Выход"

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QPushButton* Button4;
    QPushButton* Button5;

    TForm2* Form2 = nullptr;
    TForm3* Form3 = nullptr;
    TForm4* Form4 = nullptr;
    TForm5* Form5 = nullptr;

    TCatalogueFile& catalogue_file_;
};

} // namespace catalog
