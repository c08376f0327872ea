# SPDX-FileCopyrightText: 2026 The Catalog developers
# SPDX-License-Identifier: MIT

# What a Windows build makes: the core, the command-line tool (catalog-tool.exe, one
# file with no DLL beside it) and the tests that need nothing only POSIX has (the
# hardening tests trace, fork and mount; the tool's tests start it by fork), with tests
# of what Windows does its own way.
add_subdirectory(storage)
add_subdirectory(conversions)
add_subdirectory(formats)
add_subdirectory(operations)
add_subdirectory(tool)

if(CATALOG_BUILD_TESTS)
    add_subdirectory(tests/support)
    add_subdirectory(tests/storage)
    add_subdirectory(tests/conversions)
    add_subdirectory(tests/formats)
    add_subdirectory(tests/operations)
    add_subdirectory(tests/cross)
endif()
