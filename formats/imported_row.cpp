// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "formats/imported_row.h"

#include "conversions/convert_error.h"
#include "conversions/date_text.h"
#include "conversions/error_text.h"
#include "conversions/integer_text.h"
#include "conversions/release_date.h"
#include "conversions/text_field.h"
#include "conversions/utf8.h"
#include "formats/column_names.h"
#include "formats/export_formats.h"

#include <algorithm>
#include <optional>

namespace catalog {
namespace {

// Turns the header and rows of a CSV file into product records, reporting refusals as message text
// rather than exceptions. ColumnsOfHeader gives the field position of each column, and RecordOfRow
// reads a row through that order. A row is first checked for its shape and the form of its texts;
// then the conversions run, and an EConvertError from them is caught and becomes a message too.
// The functions keep no state between calls, so rows can be converted in any order.
constexpr std::size_t ColumnCount = std::size(CsvColumns);
constexpr std::string_view ColumnList = "name, release_date, developer and memory_kb";

// A text to quote in a message, cut after 40 bytes (at a character's start) with "...".
std::string Shortened(std::string_view text) {
    constexpr std::size_t Longest = 40;
    if (text.size() <= Longest)
        return std::string(text);
    std::size_t cut = Longest;
    // text[cut] is the first byte dropped, so the cut moves back until that byte starts a
    // character. With a two-byte character at bytes 39 and 40, cut goes from 40 to 39 and the
    // whole character is left out.
    while (cut > 0 && IsContinuationByte(text[cut]))
        --cut;
    return std::string(text.substr(0, cut)) + "...";
}

// Why a text cannot be the column's field before the add window's conversions, if
// it cannot; reading reads it in the same pass.
std::optional<std::string> TextFieldProblem(std::string_view column, std::string_view text,
                                            TFieldReading reading) {
    if (reading == TFieldReading::NotUtf8)
        return std::string(column) +
               " is not UTF-8 text; save the file as UTF-8 or read it with --encoding windows-1251";
    if (reading == TFieldReading::TooLong)
        return std::string(column) + " '" + std::string(text) + "' is longer than 15 characters";
    // Other readings pass, among them a text with a character the code page lacks: RecordOfRow
    // leaves that one to MakeTextField.
    return std::nullopt;
}

// Tells whether the three texts make a date without raising; the numbers themselves are dropped.
// RecordOfRow asks it after a failure, to find which column to blame.
bool MakesADate(const TDateTexts& date) {
    std::int32_t day = 0;
    std::int32_t month = 0;
    std::int32_t year = 0;
    double day_number = 0;
    return TryParseInteger(date.Day, day) && TryParseInteger(date.Month, month) &&
           TryParseInteger(date.Year, year) && TryMakeReleaseDate(year, month, day, day_number);
}

} // namespace

std::variant<TColumnOrder, std::string> ColumnsOfHeader(const TCsvRow& row) {
    TColumnOrder order;
    std::array<bool, ColumnCount> seen{};
    for (std::size_t field = 0; field < row.FieldCount; ++field) {
        // FieldCount counts every field, but Fields holds only the first KeptFields, so the index
        // is checked before the text is read.
        if (field >= row.Fields.size())
            return "the header has " + std::to_string(row.FieldCount) +
                   " columns; the columns are " + std::string(ColumnList);
        const std::string name = FoldedColumnName(row.Fields[field]);
        const std::optional<std::size_t> found = ColumnNamed(name);
        if (!found)
            return "unknown column '" + Shortened(row.Fields[field]) +
                   "' in the header; the columns are " + std::string(ColumnList) +
                   " (a file without a header line is read with "
                   "--no-header)";
        const std::size_t column = *found;
        if (seen[column])
            return "column '" + name + "' named twice in the header";
        seen[column] = true;
        // At is indexed by column and holds the field's position:
        // "developer,name,memory_kb,release_date" gives {1, 3, 0, 2}.
        order.At[column] = field;
    }
    // Unknown and repeated names have returned by now, so only a missing column is left to find. A
    // header with no fields fails here on the first column.
    for (std::size_t column = 0; column < ColumnCount; ++column) {
        if (!seen[column])
            return "the header has no column " + std::string(CsvColumns[column]) +
                   "; the columns are " + std::string(ColumnList);
    }
    return order;
}

std::variant<TProductRecord, std::string> RecordOfRow(const TCsvRow& row,
                                                      const TColumnOrder& columns) {
    // This check also guards the indexing below: four fields are fewer than KeptFields, so all of
    // them are in Fields.
    if (row.FieldCount != ColumnCount)
        return std::to_string(row.FieldCount) + (row.FieldCount == 1 ? " field" : " fields") +
               " where 4 are wanted (name, release date, developer, memory in KB)";
    const std::string& name = row.Fields[columns.At[0]];
    const std::string& date = row.Fields[columns.At[1]];
    const std::string& developer = row.Fields[columns.At[2]];
    const std::string& memory = row.Fields[columns.At[3]];
    TProductRecord record;
    const TFieldReading name_reading = ReadTextField(name, record.Name);
    if (auto problem = TextFieldProblem("name", name, name_reading))
        return *problem;
    const auto date_texts = ReleaseDateTexts(date);
    if (const auto* problem = std::get_if<std::string>(&date_texts))
        return *problem;
    // A reference into date_texts, which must outlive its uses, the one in the catch block
    // included.
    const TDateTexts& parts = std::get<TDateTexts>(date_texts);
    const TFieldReading developer_reading = ReadTextField(developer, record.Developer);
    if (auto problem = TextFieldProblem("developer", developer, developer_reading))
        return *problem;
    // The order of the conversions decides which message a row with several faults gets, as the
    // first to raise ends the block. When both texts were stored by ReadTextField, only the date
    // and the memory are converted here.
    try {
        // A character the code page lacks is reported in the add window's order, by its
        // conversions.
        const bool not_in_code_page =
            name_reading != TFieldReading::Stored || developer_reading != TFieldReading::Stored;
        if (not_in_code_page)
            record.Name = MakeTextField(name);
        record.ReleaseDate = ParseReleaseDate(parts.Day, parts.Month, parts.Year);
        if (not_in_code_page)
            record.Developer = MakeTextField(developer);
        record.MemoryKB = ParseInteger(memory);
        return record;
    } catch (const EConvertError& error) {
        // The name comes before the date; otherwise a failing date is the date's.
        if (EncodeWindows1251(FieldPrefix(name)) && !MakesADate(parts))
            return "release date '" + date + "': " + ErrorBoxText(error.what());
        // Reached when the name has a character outside the code page, or when the date is good
        // and a later field failed: with a valid date and the memory "abc", the message goes out
        // without the date's text.
        return ErrorBoxText(error.what());
    }
}

// Only the reading matters; the field filled on the way is thrown away. An empty result does not
// promise that the code page has every character.
std::optional<std::string> TextFieldRefusal(std::string_view column, std::string_view text) {
    TShortText field{};
    const TFieldReading reading = ReadTextField(text, field);
    // Typed text has no file to save again nor an encoding to name.
    if (reading == TFieldReading::NotUtf8)
        return std::string(column) + " is not UTF-8 text; type it in a UTF-8 terminal";
    return TextFieldProblem(column, text, reading);
}

std::variant<TDateTexts, std::string> ReleaseDateTexts(std::string_view text) {
    auto date_texts = ReadDateText(text);
    // The prefix is put on inside the variant, so callers get the message complete and the date's
    // parts unchanged.
    if (auto* problem = std::get_if<std::string>(&date_texts))
        *problem = "release date " + *problem;
    return date_texts;
}

} // namespace catalog
