// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "operations/appending.h"

#include "conversions/integer_text.h"
#include "conversions/release_date.h"
#include "conversions/text_field.h"

namespace catalog {

void BeginAppending(TCatalogueFile& file) {
    file.Bind(CatalogueFileName);
    // Opened as it is, or created only where missing: a catalogue that another program
    // creates at the same moment keeps whatever that program appended.
    file.OpenOrCreate();
    file.SeekPastLastRecord();
}

TProductRecord MakeProductRecord(std::string_view name, std::string_view day,
                                 std::string_view month, std::string_view year,
                                 std::string_view developer, std::string_view memory) {
    TProductRecord record;
    record.Name = MakeTextField(name);
    record.ReleaseDate = ParseReleaseDate(day, month, year);
    record.Developer = MakeTextField(developer);
    record.MemoryKB = ParseInteger(memory);
    return record;
}

void AddProduct(TCatalogueFile& file, std::string_view name, std::string_view day,
                std::string_view month, std::string_view year, std::string_view developer,
                std::string_view memory) {
    const TProductRecord record = MakeProductRecord(name, day, month, year, developer, memory);
    // Written after the last whole record of the file as it is now, so that another
    // program appending to the same catalogue never has its records overwritten.
    file.AppendRecord(record);
}

void EndAppending(TCatalogueFile& file) {
    file.Close();
}

} // namespace catalog
