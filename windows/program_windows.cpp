#include "program_windows.h"

namespace catalog {

TProgramWindows::TProgramWindows()
    : Form1(CatalogueFile), Form2(CatalogueFile), Form3(CatalogueFile), Form4(CatalogueFile),
      Form5(CatalogueFile) {
    Form1.SetWindows(Form2, Form3, Form4, Form5);
}

} // namespace catalog
