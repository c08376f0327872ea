# SPDX-FileCopyrightText: 2026 The Catalog developers
# SPDX-License-Identifier: MIT
# With CATALOG_TIDY, every source file the build compiles is checked by clang-tidy with
# the checks of .clang-tidy, and a finding fails the build, so that the tidy preset keeps
# the tree quiet.
if(CATALOG_TIDY)
    find_program(CATALOG_CLANG_TIDY NAMES clang-tidy clang-tidy-14 REQUIRED)
    set(CMAKE_CXX_CLANG_TIDY ${CATALOG_CLANG_TIDY} --quiet --warnings-as-errors=*)
    # Code that moc writes into the build folder is not ours to tidy: the build folder's
    # own settings turn every check off but one that cannot fire there.
    file(WRITE ${CMAKE_BINARY_DIR}/.clang-tidy "Checks: '-*,misc-unused-alias-decls'\n")
endif()
