# SPDX-FileCopyrightText: 2026 The Catalog developers
# SPDX-License-Identifier: MIT

# Installs a document compressed as Debian's documents are: gzip -9n, which keeps no
# file name or time inside, so the same text always gives the same bytes.
function(catalog_install_compressed source destination)
    get_filename_component(name ${source} NAME)
    set(output ${CMAKE_CURRENT_BINARY_DIR}/${name}.gz)
    add_custom_command(
        OUTPUT ${output}
        COMMAND sh -c "gzip -9n -c \"$1\" > \"$2.part\" && mv \"$2.part\" \"$2\"" sh
                ${source} ${output}
        DEPENDS ${source}
        VERBATIM)
    string(MAKE_C_IDENTIFIER "compressed_${name}" target)
    add_custom_target(${target} ALL DEPENDS ${output})
    install(FILES ${output} DESTINATION ${destination})
endfunction()
