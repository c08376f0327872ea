#pragma once

#include "catalogue_file.h"
#include "form_window.h"

#include <QPointer>

class QLabel;
class QLineEdit;
class QPushButton;

namespace catalog {

// The add window, "Добавление": each press of "Добавить" appends the typed product
// while the main menu has appending under way; "Закрыть" ends appending.
class TForm2 : public TFormWindow {
    Q_OBJECT

  public:
    // Appends to catalogue_file, which outlives the window.
    explicit TForm2(TCatalogueFile& catalogue_file);

    // Gives the name box the window's focus, as the main menu does after showing it.
    void FocusNameBox();

    void Button1Click(); // "Добавить"
    void Button2Click(); // "Закрыть"
    void Edit1Enter();   // the name box became the window's focused control

  private:
    // Follows the window's focused control; runs Edit1Enter when it moves to Edit1
    // from another control (or from none, on the first showing). The window coming
    // back to the front with Edit1 focused does not count.
    void ControlFocused(QWidget* control);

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

    QPointer<QWidget> active_control_;
    TCatalogueFile& catalogue_file_;
};

} // namespace catalog
