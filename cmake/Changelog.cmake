# SPDX-FileCopyrightText: 2026 The Catalog developers
# SPDX-License-Identifier: MIT

# The releases, newest first, come from packaging/changelog alone (Debian's changelog
# format): the package installs it, and the AppStream metadata lists each release with
# its version and the date of its entry. Its newest version must be the project's.
set(CATALOG_CHANGELOG ${CMAKE_SOURCE_DIR}/packaging/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CATALOG_CHANGELOG})

# file(STRINGS) splits a line at each ";" too; an entry's first line is matched on its
# first part and the signed line has none.
file(STRINGS ${CATALOG_CHANGELOG} changelog_lines)
set(CATALOG_RELEASES "")
set(version "")
set(newest_version "")
foreach(line IN LISTS changelog_lines)
    if(line MATCHES "^catalog \\(([^)]+)\\)")
        set(version ${CMAKE_MATCH_1})
        if(newest_version STREQUAL "")
            set(newest_version ${version})
        endif()
    elseif(line MATCHES "^ -- .+>  (.+)$")
        set(signed "${CMAKE_MATCH_1}")
        execute_process(COMMAND date -u -d "${signed}" +%F
                        OUTPUT_VARIABLE date OUTPUT_STRIP_TRAILING_WHITESPACE
                        RESULT_VARIABLE failed)
        if(version STREQUAL "" OR failed)
            message(FATAL_ERROR "${CATALOG_CHANGELOG}: cannot read the entry signed '${line}'")
        endif()
        if(NOT DEFINED CATALOG_RELEASE_EPOCH)
            # The newest entry's time dates the manual pages, whenever they are made.
            execute_process(COMMAND date -u -d "${signed}" +%s
                            OUTPUT_VARIABLE CATALOG_RELEASE_EPOCH
                            OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        endif()
        string(APPEND CATALOG_RELEASES "    <release version=\"${version}\" date=\"${date}\"/>\n")
        set(version "")
    endif()
endforeach()

if(NOT newest_version STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "${CATALOG_CHANGELOG}: the newest entry is version "
                        "'${newest_version}', the project's is ${PROJECT_VERSION}: "
                        "add an entry for ${PROJECT_VERSION}")
endif()
string(STRIP "${CATALOG_RELEASES}" CATALOG_RELEASES)
