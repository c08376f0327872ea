// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#include "storage/process_start.h"

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace catalog {

// Windows: the standard streams carry bytes as they are (no line end becomes CR LF), and
// a console shows the UTF-8 the program writes.
void PrepareProcess() noexcept {
    for (int standard = 0; standard <= 2; ++standard)
        static_cast<void>(::_setmode(standard, _O_BINARY));
    ::SetConsoleOutputCP(CP_UTF8);
}

} // namespace catalog
