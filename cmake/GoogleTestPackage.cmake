# SPDX-FileCopyrightText: 2026 The Catalog developers
# SPDX-License-Identifier: MIT

# GoogleTest: Debian's library on Linux; for a Windows build, Debian's source of the same
# version (/usr/src/googletest, package googletest) compiled with the project.
#
# catalog_add_tests(TARGET) registers a test program: each of its tests as a test of
# its own where the program runs here; where it runs under an emulator (wine), the
# program as one test, so that a run starts one emulated process a program rather than
# one to list the tests and one a test.
if(CMAKE_CROSSCOMPILING)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
    add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
else()
    find_package(GTest REQUIRED)
    include(GoogleTest)
endif()

function(catalog_add_tests target)
    if(CMAKE_CROSSCOMPILING)
        add_test(NAME ${target} COMMAND ${target})
    else()
        gtest_discover_tests(${target} ${ARGN})
    endif()
endfunction()
