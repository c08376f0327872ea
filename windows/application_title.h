// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

namespace catalog {

// The application's title made from the executable's path: the folder is dropped,
// everything from the first "." of the file name on is dropped, and every character
// after the first is lower-cased ("/opt/CATALOG.EXE" gives "Catalog").
QString ApplicationTitleFromPath(const QString& executable_path);

// Gives the running application its title, made from its own executable.
void InitializeApplicationTitle();

// The title the error box carries as its caption.
QString ApplicationTitle();

} // namespace catalog
