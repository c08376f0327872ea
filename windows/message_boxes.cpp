#include "message_boxes.h"

namespace catalog {
namespace {

class TModalMessageBoxShower : public TMessageBoxShower {
  public:
    void Show(QWidget* owner, const TMessageBox& box) override {
        QMessageBox dialog(box.Icon, box.Caption, box.Text, box.Buttons, owner);
        // While the box is open no other window of the program takes input.
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.exec();
    }
};

TModalMessageBoxShower ModalShower;
TMessageBoxShower* CurrentShower = &ModalShower;

} // namespace

void ShowMessageBox(QWidget* owner, const TMessageBox& box) {
    CurrentShower->Show(owner, box);
}

void InstallMessageBoxShower(TMessageBoxShower* shower) {
    CurrentShower = shower != nullptr ? shower : &ModalShower;
}

} // namespace catalog
