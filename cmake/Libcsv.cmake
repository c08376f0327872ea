# SPDX-FileCopyrightText: 2026 The Catalog developers
# SPDX-License-Identifier: MIT

# libcsv as the target csv_library: Debian's library on Linux (it ships neither a CMake
# package nor a pkg-config file); for Windows, for which Debian has no build of it, its
# one C file compiled from Debian's source of the same version, which
# scripts/install-deps.sh unpacks in /usr/src/libcsv (LGPL-2.1-or-later: catalog-tool.exe
# holds it).
if(CMAKE_SYSTEM_NAME STREQUAL "Windows")
    set(CATALOG_LIBCSV_SOURCE /usr/src/libcsv CACHE PATH "Debian's source of libcsv")
    if(NOT EXISTS ${CATALOG_LIBCSV_SOURCE}/libcsv.c)
        message(FATAL_ERROR "No libcsv source in ${CATALOG_LIBCSV_SOURCE}: run scripts/install-deps.sh")
    endif()
    enable_language(C)
    add_library(csv_library STATIC ${CATALOG_LIBCSV_SOURCE}/libcsv.c)
    target_include_directories(csv_library SYSTEM PUBLIC ${CATALOG_LIBCSV_SOURCE})
else()
    find_path(LIBCSV_INCLUDE_DIR csv.h REQUIRED)
    find_library(LIBCSV_LIBRARY csv REQUIRED)
    add_library(csv_library INTERFACE)
    target_include_directories(csv_library SYSTEM INTERFACE ${LIBCSV_INCLUDE_DIR})
    target_link_libraries(csv_library INTERFACE ${LIBCSV_LIBRARY})
endif()
