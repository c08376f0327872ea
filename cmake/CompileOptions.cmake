# SPDX-FileCopyrightText: 2026 The Catalog developers
# SPDX-License-Identifier: MIT

# Options every target of the project links privately.
add_library(catalog_options INTERFACE)
target_compile_options(catalog_options INTERFACE -Wall -Wextra -Wpedantic)
# MinGW-w64's GCC 12 warns of overlapping copies inside std::string's operator+ where
# there are none, a known false alarm of that version, whatever the code adding strings.
if(MINGW)
    target_compile_options(catalog_options INTERFACE -Wno-restrict)
endif()
# The builds CI runs stop at a new warning rather than let it pass unread.
if(CATALOG_WARNINGS_AS_ERRORS)
    target_compile_options(catalog_options INTERFACE -Werror)
endif()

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
