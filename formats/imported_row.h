// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#pragma once

#include "formats/csv_reader.h"
#include "storage/product_record.h"

#include <array>
#include <string>
#include <variant>

namespace catalog {

// Where each column (name, release_date, developer, memory_kb) lies in a row.
struct TColumnOrder {
    std::array<std::size_t, 4> At{0, 1, 2, 3};
};

// The column order a header line names, its names matched in any case and order; or
// the message saying which column is unknown, named twice or missing.
std::variant<TColumnOrder, std::string> ColumnsOfHeader(const TCsvRow& row);

// The record a CSV row makes, converted as the add window converts its boxes, or the
// message saying why it cannot be stored. Before the add window's conversions the row
// must have four fields, a name and a developer of at most 15 characters of UTF-8
// text, and a date YYYY-MM-DD or D.M.YYYY (date_text.h); the add window's messages then
// come in its order (name, day, month, year, the date, developer, memory), a date that
// does not exist named with its text.
std::variant<TProductRecord, std::string> RecordOfRow(const TCsvRow& row,
                                                      const TColumnOrder& columns);

} // namespace catalog
