// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#pragma once

#include "storage/product_record.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace catalog {

enum class TExportFormat { Csv, JsonLines };
enum class TTextEncoding { Utf8, Windows1251 };
enum class TDateForm { Iso, DayMonthYear };

// How export writes its records. The CSV settings do not apply to JSON lines, which
// are always UTF-8 without a byte-order mark.
struct TExportLayout {
    TExportFormat Format = TExportFormat::Csv;
    char Delimiter = ',';
    TTextEncoding Encoding = TTextEncoding::Utf8;
    bool ByteOrderMark = false;
    TDateForm Dates = TDateForm::Iso;
    bool Header = true;
    // The header names the columns by the add window's captions rather than by their
    // English names.
    bool WindowCaptions = false;
};

// The named layouts: catalog-tool export's --spreadsheet, its default and its --format
// json, which the catalogue window offers too.
enum class TExportForm { Spreadsheet, CsvUtf8, JsonLines };

TExportLayout ExportLayoutOf(TExportForm form);

// The column names of the CSV header line, in order.
inline constexpr std::string_view CsvColumns[] = {"name", "release_date", "developer", "memory_kb"};

// The line end of every CSV line, as RFC 4180 has it.
inline constexpr std::string_view CsvLineEnd = "\r\n";

// "name,release_date,developer,memory_kb" with the layout's delimiter, without a line end.
std::string CsvHeader(char delimiter = ',');

// What comes before the first record: the byte-order mark and the header line, as the
// layout asks.
std::string ExportPreamble(const TExportLayout& layout);

// What a record's texts held that cannot be written as they are: each is counted for
// export's warnings.
struct TExportTally {
    std::int64_t UnreadableDates = 0;
    std::int64_t UndefinedBytes = 0; // 0x98, which Windows-1251 leaves undefined
    std::int64_t NulBytes = 0;       // never written raw: a NUL ends a text for many readers
};

// The most bytes WriteRecordLine writes.
inline constexpr std::size_t MaxRecordLineBytes = 1024;

// One record's line: CSV as RFC 4180 has it (fields quoted where needed, ended by
// CRLF), or one JSON object ({"name":...,"release_date":... or null,...}). A date that
// is not a whole day within the years 1 to 9999 is left empty (null); NUL and 0x98
// bytes are written as U+FFFD ('?' in Windows-1251). Written at out, which has room
// for MaxRecordLineBytes; returns the end of what was written.
char* WriteRecordLine(char* out, TRecordView record, const TExportLayout& layout,
                      TExportTally& tally);

} // namespace catalog
