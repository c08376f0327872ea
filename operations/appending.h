// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#pragma once

#include "storage/catalogue_file.h"

#include <string_view>

namespace catalog {

// Binds the file to "baza.dat", opens it (creating it when missing, and never cutting
// one that another program created meanwhile) and positions it after the last whole
// record.
void BeginAppending(TCatalogueFile& file);

// The record six typed texts (UTF-8) make, converted as the add window converts them:
// name, then day, month and year, then the date, then developer, then memory. The
// first failing conversion raises EConvertError.
TProductRecord MakeProductRecord(std::string_view name, std::string_view day,
                                 std::string_view month, std::string_view year,
                                 std::string_view developer, std::string_view memory);

// Turns the six typed texts (UTF-8) into a record and appends it. The first failing
// conversion, in the order day, month, year, date, memory, raises and nothing is
// written; a name or developer that cannot be stored raises too.
void AddProduct(TCatalogueFile& file, std::string_view name, std::string_view day,
                std::string_view month, std::string_view year, std::string_view developer,
                std::string_view memory);

// Closes the file.
void EndAppending(TCatalogueFile& file);

} // namespace catalog
