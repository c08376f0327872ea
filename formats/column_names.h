// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace catalog {

// The add window's captions of the four columns (name, release date, developer, memory),
// which a Russian user heads a sheet with and the spreadsheet form writes as its header.
inline constexpr std::string_view WindowCaptions[] = {"Название программы", "Дата выпуска",
                                                      "Разработчик", "Объем памяти (KB)"};

// A header field without the spaces around it, its letters in lower case: Latin and
// Cyrillic, "ё" read as "е", as people write either.
std::string FoldedColumnName(std::string_view field);

// The column (0 name, 1 release date, 2 developer, 3 memory) a header field names: by
// its English name ("release_date"), the window's caption ("Дата выпуска") or the caption
// without the words a person drops ("Дата"), in any case.
std::optional<std::size_t> ColumnNamed(std::string_view field);

} // namespace catalog
