// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#pragma once

#include "storage/catalogue_file.h"
#include "windows/add_window.h"
#include "windows/catalogue_window.h"
#include "windows/developer_window.h"
#include "windows/main_menu.h"
#include "windows/products_window.h"
#include "windows/small_programs_window.h"

namespace catalog {

// The program's windows, created once at start-up in the order below, the main menu
// first, all hidden, and destroyed when the program ends.
struct TProgramWindows {
    TProgramWindows();

    // The one catalogue file every window works through; declared first, so that it
    // is made before the windows and outlives them. Appending keeps it open from the
    // main menu's add button to the add window's close button; each search opens and
    // closes it within one click.
    TCatalogueFile CatalogueFile;

    TMainMenu MainMenu;
    TAddWindow AddWindow;
    TProductsWindow ProductsWindow;
    TSmallProgramsWindow SmallProgramsWindow;
    TDeveloperWindow DeveloperWindow;
    // Opened from the main menu's menu bar: every record, to see, correct and delete.
    TCatalogueWindow CatalogueWindow;
};

} // namespace catalog
