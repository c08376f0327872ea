// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "conversions/result_line.h"

#include "conversions/date_text.h"
#include "conversions/release_date.h"
#include "conversions/text_field.h"

#include <charconv>
#include <cstring>
#include <string_view>

namespace catalog {
namespace {

constexpr std::string_view Separator = " - ";

// Two fields of up to 15 characters, three separators, a date of at most three 5-digit
// parts and two dots, a memory size of at most 11 characters, and the byte the
// decoding may write past its end.
constexpr std::size_t FieldBytes = TShortText::Capacity * MaxUtf8PerByte;
constexpr std::size_t MaxLineSize =
    2 * FieldBytes + 3 * Separator.size() + MaxDateTextSize + 11 + 1;

char* Put(char* at, std::string_view text) {
    std::memcpy(at, text.data(), text.size());
    return at + text.size();
}

char* PutNumber(char* at, std::int32_t number) {
    // The buffer has room for the longest number, so this never fails.
    return std::to_chars(at, at + 11, number).ptr;
}

void WriteLine(std::string_view name, std::string_view developer, double release_date,
               std::int32_t memory_kb, std::string& line) {
    // A field holds at most 15 characters; the cut keeps a field object whose count says
    // more within the buffer.
    name = name.substr(0, TShortText::Capacity);
    developer = developer.substr(0, TShortText::Capacity);
    char text[MaxLineSize];
    const TDateParts date = SplitReleaseDate(release_date);
    char* at = WriteWindows1251AsUtf8(name, text);
    at = Put(at, Separator);
    at = WriteWindows1251AsUtf8(developer, at);
    at = Put(at, Separator);
    at = WriteDottedDate(at, date);
    at = Put(at, Separator);
    at = PutNumber(at, memory_kb);
    line.assign(text, at);
}

} // namespace

std::string FormatResultLine(const TProductRecord& record) {
    std::string line;
    WriteLine(record.Name.View(), record.Developer.View(), record.ReleaseDate, record.MemoryKB,
              line);
    return line;
}

void WriteResultLine(TRecordView record, std::string& line) {
    WriteLine(NameBytes(record), DeveloperBytes(record), ReleaseDateOf(record), MemoryKBOf(record),
              line);
}

} // namespace catalog
