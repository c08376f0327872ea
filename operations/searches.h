// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#pragma once

#include "operations/outputs.h"
#include "storage/catalogue_file.h"

#include <string_view>

namespace catalog {

// Each search binds the file to the catalogue, "baza.dat" unless file_name names another
// one, opens it for reading (a missing file raises code 2 before the output is touched),
// clears the output, examines every record from the first to the last, and leaves the file closed
// however it ends. Texts are UTF-8.

// Shows the last record whose name equals name exactly.
void FindProductByName(TCatalogueFile& file, std::string_view name, TProductView& view,
                       std::string_view file_name = CatalogueFileName);

// Lists the records of the given year that need less than 64 KB. A year text that is
// not a number is reported to the sink (only when there is a record to compare).
void ListSmallProgramsOfYear(TCatalogueFile& file, std::string_view year, TLineSink& sink,
                             std::string_view file_name = CatalogueFileName);

// The typed bounds of a period, each date as day, month and year texts.
struct TPeriodTexts {
    std::string_view StartDay, StartMonth, StartYear;
    std::string_view EndDay, EndMonth, EndYear;
};

// Lists the developer's records released within the period, both ends included. The
// period is converted only when a record of the developer needs it; a failure ends
// the search and keeps the lines already listed.
void ListDeveloperPrograms(TCatalogueFile& file, std::string_view developer,
                           const TPeriodTexts& period, TLineSink& sink,
                           std::string_view file_name = CatalogueFileName);

} // namespace catalog
