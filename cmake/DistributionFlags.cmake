# SPDX-FileCopyrightText: 2026 The Catalog developers
# SPDX-License-Identifier: MIT

# The package is compiled as Debian compiles its own: with the flags dpkg-buildflags
# gives, every hardening feature on (fortified functions, a strong stack protector,
# position-independent executables, relocations read-only and bound at start). The build
# type's flags come after them, so its optimisation level is the one that counts.
option(CATALOG_DISTRIBUTION_FLAGS "Build with the distribution's hardening flags (dpkg-buildflags)" OFF)

if(CATALOG_DISTRIBUTION_FLAGS)
    find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)

    function(catalog_distribution_flags name result)
        # Run from the source folder, so that its path is mapped to "." in debug data.
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                    ${DPKG_BUILDFLAGS} --get ${name}
            WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
            OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
            COMMAND_ERROR_IS_FATAL ANY)
        set(${result} "${flags}" PARENT_SCOPE)
    endfunction()

    catalog_distribution_flags(CPPFLAGS cpp_flags)
    catalog_distribution_flags(CXXFLAGS cxx_flags)
    catalog_distribution_flags(LDFLAGS linker_flags)
    string(APPEND CMAKE_CXX_FLAGS " ${cpp_flags} ${cxx_flags}")
    string(APPEND CMAKE_EXE_LINKER_FLAGS " ${linker_flags}")

    include(CheckPIESupported)
    check_pie_supported(LANGUAGES CXX)
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
endif()
