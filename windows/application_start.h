// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <memory>

namespace catalog {

// Makes the application object, which opens the display. Should the toolkit fail to
// open it (an X display named that is not there), the program ends with one line on
// standard error and status 1 instead of the toolkit's abort. The toolkit's messages
// while it starts are held back and shown once it has started.
std::unique_ptr<QApplication> StartApplication(int& argc, char** argv);

} // namespace catalog
