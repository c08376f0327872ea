// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

// Appends products to baza.dat in the working folder one at a time, as the add window
// does: appender COUNT TAG adds TAG1, TAG2, ... TAGCOUNT. Exit status 0 when all were
// added.
#include "operations/appending.h"
#include "storage/process_start.h"

#include <cstdio>
#include <exception>
#include <string>

int main(int argc, char** argv) {
    catalog::PrepareProcess();
    if (argc != 3)
        return 2;
    try {
        const int count = std::stoi(argv[1]);
        catalog::TCatalogueFile file;
        catalog::BeginAppending(file);
        for (int k = 1; k <= count; ++k)
            catalog::AddProduct(file, argv[2] + std::to_string(k), "1", "1", "2001", "Maker", "1");
        catalog::EndAppending(file);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "appender: %s\n", error.what());
        return 1;
    }
}
