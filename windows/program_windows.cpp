// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "windows/program_windows.h"

namespace catalog {

// Gives the windows their shared file, then links the menu to them in the body, because MainMenu
// is constructed before the windows it opens.
TProgramWindows::TProgramWindows()
    : MainMenu(CatalogueFile), AddWindow(CatalogueFile), ProductsWindow(CatalogueFile),
      SmallProgramsWindow(CatalogueFile), DeveloperWindow(CatalogueFile) {
    MainMenu.SetWindows(AddWindow, ProductsWindow, SmallProgramsWindow, DeveloperWindow);
    MainMenu.SetCatalogueWindow(CatalogueWindow);
}

} // namespace catalog
