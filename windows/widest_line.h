// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>
#include <QStringList>

namespace catalog {

// The widest of a list's lines.
struct TWidestLine {
    qsizetype Row = -1; // -1: no lines
    // At least as wide as any of the lines shows.
    qreal Width = 0;
};

// Finds the widest of the lines in a font that does not kern. Without kerning a line
// shows at most as wide as its characters' advances added up (a ligature or a soft
// hyphen only makes it narrower), and adding them up takes milliseconds for a hundred
// thousand lines, where laying every line out would take a second.
TWidestLine FindWidestLine(const QStringList& lines, const QFont& font);

} // namespace catalog
