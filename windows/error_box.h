// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <exception>

class QWidget;

namespace catalog {

// The error box's text: the message, with a "." appended when the message is not
// empty and its last character sorts after "." ("File not found" -> "File not found.").
QString ErrorBoxText(const QString& message);

// Shows the application's error box for a message: modal, the application title as
// caption, a stop icon and OK.
void ShowErrorBox(QWidget* owner, const QString& message);

// Shows the error box for the exception being handled; call only inside a catch block.
void ShowErrorBoxForCurrentException(QWidget* owner) noexcept;

// Runs one handler's body. An error that leaves it ends the body there and is shown
// in the error box; no exception ever reaches Qt's event loop.
template <typename Body> void RunHandler(QWidget* owner, Body&& body) noexcept {
    try {
        body();
    } catch (...) {
        ShowErrorBoxForCurrentException(owner);
    }
}

} // namespace catalog
