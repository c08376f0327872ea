// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

namespace catalog {

// What a modal message box shows.
struct TMessageBox {
    QString Text;
    QString Caption;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons Buttons = QMessageBox::Ok;
};

// The one way the windows show message boxes, so that tests can record and answer
// them instead of blocking on a modal dialog.
class TMessageBoxShower {
  public:
    virtual ~TMessageBoxShower() = default;
    // Returns once the user has answered; owner is the window the box belongs to.
    virtual void Show(QWidget* owner, const TMessageBox& box) = 0;
    // A question: whether the user answered yes (or OK). Unless told otherwise, the box
    // is shown and taken as answered yes.
    virtual bool Ask(QWidget* owner, const TMessageBox& box) {
        Show(owner, box);
        return true;
    }
};

// Shows the box through the installed shower (the modal QMessageBox unless replaced).
void ShowMessageBox(QWidget* owner, const TMessageBox& box);

// Replaces the shower; nullptr puts the modal QMessageBox back. The caller keeps
// ownership and must uninstall it before destroying it.
// Asks a question with the box's buttons; true for Yes or OK.
bool AskMessageBox(QWidget* owner, const TMessageBox& box);

void InstallMessageBoxShower(TMessageBoxShower* shower);

} // namespace catalog
