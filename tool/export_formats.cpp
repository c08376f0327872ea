// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "tool/export_formats.h"

#include "conversions/date_text.h"
#include "conversions/release_date.h"
#include "conversions/text_field.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

namespace catalog::tool {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view ReplacementCharacter = "\xEF\xBF\xBD";

// What one pass over a field's bytes finds: whether CSV must quote it and which bytes
// cannot be written as they are.
struct TFieldScan {
    bool NeedsQuotes = false;
    bool HoldsNul = false;
    bool HoldsUndefined = false;
};

// Per byte: 1 calls for quotes whatever the delimiter, 2 is NUL, 4 is the byte
// Windows-1251 leaves undefined.
constexpr std::array<std::uint8_t, 256> ByteClasses = [] {
    std::array<std::uint8_t, 256> classes{};
    classes[static_cast<unsigned char>('"')] = 1;
    classes[static_cast<unsigned char>('\r')] = 1;
    classes[static_cast<unsigned char>('\n')] = 1;
    classes[0] = 2;
    classes[static_cast<unsigned char>(UndefinedWindows1251Byte)] = 4;
    return classes;
}();

// The delimiter is compared apart from the table because it varies by layout: with ';' the field
// "a;b" needs quotes and "a,b" does not. An empty field needs none.
TFieldScan Scan(std::string_view bytes, char delimiter) {
    unsigned found = 0;
    bool delimited = false;
    for (const char c : bytes) {
        found |= ByteClasses[static_cast<unsigned char>(c)];
        delimited |= c == delimiter;
    }
    // Quoted when a reader would otherwise split it or a spreadsheet trim it.
    const auto is_blank = [](char c) { return c == ' ' || c == '\t'; };
    const bool blank_end = !bytes.empty() && (is_blank(bytes.front()) || is_blank(bytes.back()));
    return {.NeedsQuotes = delimited || blank_end || (found & 1) != 0,
            .HoldsNul = (found & 2) != 0,
            .HoldsUndefined = (found & 4) != 0};
}

// A field's Windows-1251 bytes in the layout's encoding; NUL and 0x98 replaced.
char* WriteFieldText(char* out, std::string_view bytes, const TFieldScan& scan,
                     TTextEncoding encoding) {
    // The scan must come from these same bytes: a clean one lets the whole field be written at
    // once, without looking for bytes to replace.
    const bool clean = !scan.HoldsNul && !scan.HoldsUndefined;
    if (encoding == TTextEncoding::Windows1251) {
        if (clean) {
            std::memcpy(out, bytes.data(), bytes.size());
            return out + bytes.size();
        }
        for (const char c : bytes)
            *out++ = c == '\0' || c == UndefinedWindows1251Byte ? '?' : c;
        return out;
    }
    if (clean)
        return WriteWindows1251AsUtf8(bytes, out);
    // Only NUL is replaced here; the other bytes, the undefined one included, go through the
    // converter one at a time.
    for (const char c : bytes) {
        if (c == '\0') {
            out = std::copy(ReplacementCharacter.begin(), ReplacementCharacter.end(), out);
        } else {
            out = WriteWindows1251AsUtf8(std::string_view(&c, 1), out);
        }
    }
    return out;
}

char* WriteCsvField(char* out, std::string_view bytes, const TFieldScan& scan,
                    const TExportLayout& layout) {
    // The characters that call for quotes are ASCII, the same byte in either encoding.
    if (!scan.NeedsQuotes)
        return WriteFieldText(out, bytes, scan, layout.Encoding);
    // Sized for a field of at most TShortText::Capacity bytes, each at its widest in UTF-8; a
    // longer view would overrun it. The text is encoded here first, then copied out with its
    // quotes doubled, so a"b becomes "a""b".
    char text[TShortText::Capacity * MaxUtf8PerByte + 1];
    const char* end = WriteFieldText(text, bytes, scan, layout.Encoding);
    *out++ = '"';
    for (const char* c = text; c != end; ++c) {
        if (*c == '"')
            *out++ = '"';
        *out++ = *c;
    }
    *out++ = '"';
    return out;
}

// A JSON string of valid UTF-8: quotes, backslashes and control characters escaped.
char* WriteJsonString(char* out, std::string_view bytes, const TFieldScan& scan) {
    static constexpr char Hex[] = "0123456789abcdef";
    char text[TShortText::Capacity * MaxUtf8PerByte + 1];
    const char* end = WriteFieldText(text, bytes, scan, TTextEncoding::Utf8);
    *out++ = '"';
    for (const char* at = text; at != end; ++at) {
        const char c = *at;
        // Plain char may be signed, and the bytes of non-ASCII letters would then be negative and
        // pass for control characters below.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            *out++ = '\\';
            *out++ = c;
        } else if (c == '\n') {
            out = std::copy_n("\\n", 2, out);
        } else if (c == '\r') {
            out = std::copy_n("\\r", 2, out);
        } else if (c == '\t') {
            out = std::copy_n("\\t", 2, out);
        } else if (byte < 0x20) {
            out = std::copy_n("\\u00", 4, out);
            *out++ = Hex[byte >> 4];
            *out++ = Hex[byte & 0xF];
        } else {
            *out++ = c;
        }
    }
    *out++ = '"';
    return out;
}

// The date in the layout's form; nothing for one that cannot be read.
char* WriteDate(char* out, double day_number, TDateForm form) {
    // WriteRecordLine calls this only for a day that passed IsWholeDayInRange, and writes the
    // empty field or null itself otherwise.
    const TDateParts date = SplitReleaseDate(day_number);
    return form == TDateForm::Iso ? WriteIsoDate(out, date)
                                  : WriteDottedDate(out, date, TYearDigits::Four);
}

// Copies without a terminator or a bounds check and returns the new end, so that calls can be
// chained; the caller provides the room.
char* Put(char* out, std::string_view text) {
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

// Counts records, not bytes: a NUL in both name and developer adds one, while a record with both
// kinds of byte adds one to each count.
void Tally(const TFieldScan& name, const TFieldScan& developer, TExportTally& tally) {
    if (name.HoldsUndefined || developer.HoldsUndefined)
        ++tally.UndefinedBytes;
    if (name.HoldsNul || developer.HoldsNul)
        ++tally.NulBytes;
}

} // namespace

std::string CsvHeader(char delimiter) {
    std::string line;
    for (const std::string_view column : CsvColumns) {
        if (!line.empty())
            line += delimiter;
        line += column;
    }
    return line;
}

std::string ExportPreamble(const TExportLayout& layout) {
    std::string text;
    if (layout.Format != TExportFormat::Csv)
        return text;
    // The mark must be the very first bytes of the output, so it goes before the header; it is
    // written even when there is no header, but not for Windows-1251.
    if (layout.ByteOrderMark && layout.Encoding == TTextEncoding::Utf8)
        text += ByteOrderMark;
    if (layout.Header)
        text += CsvHeader(layout.Delimiter) + std::string(CsvLineEnd);
    return text;
}

// Appends one record at out and returns the position after it. The room left is not checked, so
// the caller must allow for the longest line, with escapes and widened letters.
char* WriteRecordLine(char* out, TRecordView record, const TExportLayout& layout,
                      TExportTally& tally) {
    const std::string_view name = NameBytes(record);
    const std::string_view developer = DeveloperBytes(record);
    const double date = ReleaseDateOf(record);
    const bool readable_date = IsWholeDayInRange(date);
    if (!readable_date)
        ++tally.UnreadableDates;
    // The delimiter affects only NeedsQuotes, which the JSON branch ignores; the same scans serve
    // the tally and both formats.
    const TFieldScan name_scan = Scan(name, layout.Delimiter);
    const TFieldScan developer_scan = Scan(developer, layout.Delimiter);
    Tally(name_scan, developer_scan, tally);
    if (layout.Format == TExportFormat::Csv) {
        out = WriteCsvField(out, name, name_scan, layout);
        *out++ = layout.Delimiter;
        // An unreadable date leaves its field empty but keeps both delimiters, so the columns stay
        // aligned: Name;;Developer;640.
        if (readable_date)
            out = WriteDate(out, date, layout.Dates);
        *out++ = layout.Delimiter;
        out = WriteCsvField(out, developer, developer_scan, layout);
        *out++ = layout.Delimiter;
        // Eleven characters fit any signed 32-bit number, the longest being -2147483648; to_chars
        // writes no terminator, and ptr is the end of the digits.
        out = std::to_chars(out, out + 11, MemoryKBOf(record)).ptr;
        return Put(out, CsvLineEnd);
    }
    // Each record is a complete object on a line of its own, with no array around them, so records
    // can be written one by one.
    out = Put(out, "{\"name\":");
    out = WriteJsonString(out, name, name_scan);
    out = Put(out, ",\"release_date\":");
    if (readable_date) {
        *out++ = '"';
        out = WriteDate(out, date, layout.Dates);
        *out++ = '"';
    } else {
        // Written without quotes, so that a missing date is a JSON null and not a string.
        out = Put(out, "null");
    }
    out = Put(out, ",\"developer\":");
    out = WriteJsonString(out, developer, developer_scan);
    out = Put(out, ",\"memory_kb\":");
    out = std::to_chars(out, out + 11, MemoryKBOf(record)).ptr;
    return Put(out, "}\n");
}

} // namespace catalog::tool
