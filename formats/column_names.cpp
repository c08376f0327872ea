// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "formats/column_names.h"

#include "conversions/text_marks.h"
#include "conversions/utf8.h"
#include "formats/export_formats.h"

#include <algorithm>
#include <array>

namespace catalog {
namespace {

// Every name a column goes by, folded, the English name first.
constexpr std::array<std::array<std::string_view, 4>, 4> ColumnNames{{
    {"name", "название программы", "название", "программа"},
    {"release_date", "дата выпуска", "дата", ""},
    {"developer", "разработчик", "", ""},
    {"memory_kb", "объем памяти (kb)", "объем памяти (кб)", "объем памяти"},
}};
static_assert(ColumnNames[0][0] == CsvColumns[0] && ColumnNames[1][0] == CsvColumns[1] &&
              ColumnNames[2][0] == CsvColumns[2] && ColumnNames[3][0] == CsvColumns[3]);

// The lower-case letter of a Cyrillic capital's code point, or the code point itself.
char32_t LowerCyrillic(char32_t code) {
    if (code >= 0x410 && code <= 0x42F)
        return code + 0x20;
    if (code == 0x401 || code == 0x451) // Ё and ё read as е
        return 0x435;
    return code;
}

} // namespace

std::string FoldedColumnName(std::string_view field) {
    while (!field.empty() && field.front() == ' ')
        field.remove_prefix(1);
    while (!field.empty() && field.back() == ' ')
        field.remove_suffix(1);
    std::string folded;
    for (std::size_t at = 0; at < field.size();) {
        const TUtf8Character character = FirstCharacter(field.substr(at));
        if (character.Length == 0) {
            folded += field[at++];
            continue;
        }
        if (character.Length == 1)
            folded += LowerAscii(field[at]);
        else
            AppendUtf8(folded, LowerCyrillic(character.Code));
        at += character.Length;
    }
    return folded;
}

std::optional<std::size_t> ColumnNamed(std::string_view field) {
    const std::string folded = FoldedColumnName(field);
    for (std::size_t column = 0; column < ColumnNames.size(); ++column) {
        const auto& names = ColumnNames[column];
        if (!folded.empty() && std::find(names.begin(), names.end(), folded) != names.end())
            return column;
    }
    return std::nullopt;
}

} // namespace catalog
