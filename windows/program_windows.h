#pragma once

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "catalogue_file.h"

namespace catalog {

// The program's five windows, created once at start-up in the order Form1 (the main
// window) to Form5, all hidden, and destroyed when the program ends.
struct TProgramWindows {
    TProgramWindows();

    // The one catalogue file every window works through; declared first, so that it
    // is made before the windows and outlives them. Appending keeps it open from the
    // main menu's add button to the add window's close button; each search opens and
    // closes it within one click.
    TCatalogueFile CatalogueFile;

    TForm1 Form1;
    TForm2 Form2;
    TForm3 Form3;
    TForm4 Form4;
    TForm5 Form5;
};

} // namespace catalog
