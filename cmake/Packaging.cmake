# SPDX-FileCopyrightText: 2026 The Catalog developers
# SPDX-License-Identifier: MIT

# The Debian package, made by CPack from the project's install rules: whatever any
# folder installs goes into it. Its version is the project's.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME catalog)
set(CPACK_PACKAGE_VENDOR "The Catalog developers")
set(CPACK_PACKAGE_CONTACT "The Catalog developers <catalog@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "catalogue of software products")
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "A desktop program with a Russian-language interface that keeps a catalogue of"
    "software products (name, release date, developer, memory needed) in the file"
    "baza.dat of the folder it is started from: it appends products and finds them"
    "by name, lists a year's programs that need less than 64 KB and lists a"
    "developer's programs of a period."
    ""
    "A companion command, catalog-tool, exports the catalogue as CSV or JSON lines,"
    "imports products from CSV (also as a Russian-locale spreadsheet saves it),"
    "lists, edits, deletes and replaces records, checks the file for damage and"
    "runs the three searches from a shell.")

# Binaries are stripped as Debian strips its own: the symbols and the .comment and .note
# sections go, which CPack's plain strip leaves. Runs after every install rule, when the
# install is asked to strip (cpack asks).
set(CPACK_STRIP_FILES ON)
install(CODE "set(catalog_programs catalog catalog-tool)
              set(catalog_bindir \"${CMAKE_INSTALL_BINDIR}\")
              set(catalog_strip \"${CMAKE_STRIP}\")")
install(CODE [[
    if(CMAKE_INSTALL_DO_STRIP)
        foreach(program IN LISTS catalog_programs)
            set(file "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${catalog_bindir}/${program}")
            if(EXISTS "${file}")
                execute_process(
                    COMMAND "${catalog_strip}" --remove-section=.comment
                            --remove-section=.note --strip-unneeded "${file}"
                    COMMAND_ERROR_IS_FATAL ANY)
            endif()
        endforeach()
    endif()
]])

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The libraries come from the binaries (dpkg-shlibdeps); the fonts are loaded by name at
# run time, so no library dependency brings them: DejaVu Sans Condensed is the windows'
# font wherever "MS Sans Serif" is missing, and Liberation Sans Narrow the small date
# boxes' font, which lets a four-digit year show whole.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-extra, fonts-liberation")
# The toolkit's own buttons and file dialogs in Russian; English without it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")

include(CPack)
