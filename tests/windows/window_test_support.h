// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#pragma once

#include "storage/product_record.h"
#include "support/catalogue_bytes.h"
#include "support/temp_folder.h"
#include "windows/message_boxes.h"
#include "windows/program_windows.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

class QListView;

namespace catalog::testing {

// Stands in for the modal message boxes: records every box and answers it with OK at
// once. OnShow, when set, runs while the box is "open".
class TMessageRecorder : public TMessageBoxShower {
  public:
    TMessageRecorder() { InstallMessageBoxShower(this); }
    ~TMessageRecorder() override { InstallMessageBoxShower(nullptr); }
    TMessageRecorder(const TMessageRecorder&) = delete;
    TMessageRecorder& operator=(const TMessageRecorder&) = delete;

    void Show(QWidget* owner, const TMessageBox& box) override;

    // Each box shown so far, as Describe gives it.
    QStringList Shown() const;
    QWidget* LastOwner() const { return last_owner_; }
    void Forget() { shown_.clear(); }

    std::function<void()> OnShow;

  private:
    std::vector<TMessageBox> shown_;
    QWidget* last_owner_ = nullptr;
};

// "caption | text | icon | buttons", for readable comparisons.
QString Describe(const TMessageBox& box);
// The error box as the user should see it for a text (the "." already added).
QString ErrorBoxSeen(const QString& text);
QString FileOpenedBoxSeen();
QString InvalidInputBoxSeen();

// A fresh working folder, message recording and the program's five windows with their
// catalogue file, as start-up makes them. The windows, declared last, go first, before
// the folder their catalogue lies in.
class TProgramFixture {
  public:
    TProgramFixture();

    TTempWorkingFolder Folder;
    TMessageRecorder Messages;
    std::unique_ptr<TProgramWindows> Windows;
};

// The five windows, the main menu first.
QList<TFormWindow*> AllWindows(TProgramWindows& windows);

// The six texts of a product as the add window's boxes hold them.
struct TTypedProduct {
    QString Name, Day, Month, Year, Developer, Memory;
};

// Puts the texts into the add window's six boxes directly, the name box first, as
// pasting would, without the clicks and key presses of typing.
void SetAddWindowTexts(TAddWindow& add, const TTypedProduct& product);

// The control of a window with the given object name; throws (failing the test) when
// the window has none of that kind.
template <typename Control> Control& Find(QWidget& window, const QString& name) {
    auto* control = window.findChild<Control*>(name);
    if (control == nullptr)
        throw std::runtime_error("no control " + name.toStdString() + " in " +
                                 window.objectName().toStdString());
    return *control;
}

inline QLineEdit& Edit(QWidget& window, const QString& name) {
    return Find<QLineEdit>(window, name);
}

// Clicks the button as a user would (it takes the focus when its window is active).
void Click(QWidget& window, const QString& button);
// Types the text into the control with key presses.
void TypeText(QWidget& control, const QString& text);
// Clicks into the box and types the text.
void ClickAndType(QWidget& window, const QString& edit, const QString& text);
// Shows the window, activates it and waits until the platform says it is active.
bool ActivateWindow(QWidget& window);

QStringList ListLines(QWidget& window, const QString& list_box);

// The room a list line needs to be drawn whole: what the style asks for its text.
int LineWidthNeeded(const QListView& list, int row);

} // namespace catalog::testing
