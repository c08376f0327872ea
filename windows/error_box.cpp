// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "windows/error_box.h"

#include "conversions/error_text.h"
#include "windows/application_title.h"
#include "windows/message_boxes.h"

namespace catalog {

QString ErrorBoxText(const QString& message) {
    return QString::fromStdString(ErrorBoxText(message.toStdString()));
}

void ShowErrorBox(QWidget* owner, const QString& message) {
    ShowMessageBox(owner, TMessageBox{.Text = ErrorBoxText(message),
                                      .Caption = ApplicationTitle(),
                                      .Icon = QMessageBox::Critical,
                                      .Buttons = QMessageBox::Ok});
}

void ShowErrorBoxForCurrentException(QWidget* owner) noexcept {
    // Showing the box may itself fail (out of memory); nothing is left to report to
    // then, and the event loop must still not see an exception.
    try {
        try {
            throw;
        } catch (const std::exception& error) {
            ShowErrorBox(owner, QString::fromUtf8(error.what()));
        } catch (...) {
            ShowErrorBox(owner, QString());
        }
    } catch (...) {
    }
}

} // namespace catalog
