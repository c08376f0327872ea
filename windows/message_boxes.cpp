// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "windows/message_boxes.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QSpacerItem>

namespace catalog {
namespace {

// Room a window manager's title bar takes besides the caption: the window icon and the
// minimize, maximize and close buttons.
constexpr int TitleBarAllowance = 110;

class TModalMessageBoxShower : public TMessageBoxShower {
  public:
    void Show(QWidget* owner, const TMessageBox& box) override { (void)Exec(owner, box); }

    bool Ask(QWidget* owner, const TMessageBox& box) override {
        const int answer = Exec(owner, box);
        return answer == QMessageBox::Yes || answer == QMessageBox::Ok;
    }

  private:
    static int Exec(QWidget* owner, const TMessageBox& box) {
        QMessageBox dialog(box.Icon, box.Caption, box.Text, box.Buttons, owner);
        // While the box is open no other window of the program takes input.
        dialog.setWindowModality(Qt::ApplicationModal);
        KeepCaptionWhole(dialog);
        return dialog.exec();
    }

    // A box as narrow as "Файл открыт" would leave its caption cut short in the title
    // bar; a fixed-width spacer under the contents makes the box wide enough.
    static void KeepCaptionWhole(QMessageBox& dialog) {
        auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
        if (grid == nullptr)
            return;
        QFont title_font = dialog.font();
        title_font.setBold(true);
        const int width =
            QFontMetrics(title_font).horizontalAdvance(dialog.windowTitle()) + TitleBarAllowance;
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
};

TModalMessageBoxShower ModalShower;
TMessageBoxShower* CurrentShower = &ModalShower;

} // namespace

void ShowMessageBox(QWidget* owner, const TMessageBox& box) {
    CurrentShower->Show(owner, box);
}

bool AskMessageBox(QWidget* owner, const TMessageBox& box) {
    return CurrentShower->Ask(owner, box);
}

void InstallMessageBoxShower(TMessageBoxShower* shower) {
    CurrentShower = shower != nullptr ? shower : &ModalShower;
}

} // namespace catalog
