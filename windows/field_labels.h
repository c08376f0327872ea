// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#pragma once

class QLabel;
class QWidget;

namespace catalog {

// The captions of a product's four fields, one under another at the left of the add
// and products windows: name, release date, developer, memory.
struct TFieldLabels {
    QLabel* Name;
    QLabel* ReleaseDate;
    QLabel* Developer;
    QLabel* Memory;
};

// Adds the four labels (object names Label1 to Label4) at the given distance from the
// window's left edge.
TFieldLabels AddFieldLabels(QWidget* window, int left);

} // namespace catalog
