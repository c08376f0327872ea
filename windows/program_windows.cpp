#include "program_windows.h"

namespace catalog {

TProgramWindows::TProgramWindows() {
    Form1.SetWindows(Form2, Form3, Form4, Form5);
}

} // namespace catalog
