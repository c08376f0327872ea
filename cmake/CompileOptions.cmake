# SPDX-FileCopyrightText: 2026 The Catalog developers
# SPDX-License-Identifier: MIT

# Options every target of the project links privately.
add_library(catalog_options INTERFACE)
target_compile_options(catalog_options INTERFACE -Wall -Wextra -Wpedantic)

if(CATALOG_SANITIZE)
    target_compile_options(catalog_options INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(catalog_options INTERFACE -fsanitize=address,undefined)
endif()

if(CATALOG_BUILD_FUZZERS)
    # Every library a fuzz target links is instrumented for coverage as well.
    target_compile_options(catalog_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined)
    target_link_options(catalog_options INTERFACE -fsanitize=address,undefined)
endif()
