#pragma once

#include "catalogue_file.h"
#include "form_window.h"

class QPushButton;

namespace catalog {

// The catalogue file every window works through. Appending keeps it open from the
// main menu's add button to the add window's close button; each search opens and
// closes it within one click.
extern TCatalogueFile CatalogueFile;

class TForm2;
class TForm3;
class TForm4;
class TForm5;

// The main menu, "Меню": begins appending, opens the three search windows, ends the
// program. Closing it, by "Выход" or its title bar, ends the program.
class TForm1 : public TFormWindow {
    Q_OBJECT

  public:
    TForm1();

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
};

} // namespace catalog
