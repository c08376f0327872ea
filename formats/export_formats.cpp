// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "formats/export_formats.h"

#include "conversions/date_text.h"
#include "conversions/release_date.h"
#include "conversions/text_field.h"
#include "conversions/text_marks.h"
#include "formats/column_names.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#if defined(__SSE2__) && !defined(CATALOG_PORTABLE_SCAN)
#include <emmintrin.h>
#endif

namespace catalog {
namespace {

// What one pass over a field's bytes finds: whether CSV must quote it, whether JSON must
// escape a character of it, and which bytes cannot be written as they are. Kept as bits of one
// number, which a function returns in a register: three separate flags went through memory and
// stalled every line.
class TFieldScan {
  public:
    static constexpr unsigned Quotes = 1;
    static constexpr unsigned Nul = 2;
    static constexpr unsigned Undefined = 4;
    static constexpr unsigned Escapes = 8;

    explicit TFieldScan(unsigned found) : found_(found) {}

    [[nodiscard]] bool NeedsQuotes() const { return (found_ & Quotes) != 0; }
    [[nodiscard]] bool HoldsNul() const { return (found_ & Nul) != 0; }
    [[nodiscard]] bool HoldsUndefined() const { return (found_ & Undefined) != 0; }
    [[nodiscard]] bool NeedsEscapes() const { return (found_ & Escapes) != 0; }

  private:
    unsigned found_;
};

// Quoted when a reader would otherwise split it or a spreadsheet trim it.
bool HasBlankEnd(std::string_view bytes) {
    const auto is_blank = [](char c) { return c == ' ' || c == '\t'; };
    return !bytes.empty() && (is_blank(bytes.front()) || is_blank(bytes.back()));
}

// CATALOG_PORTABLE_SCAN builds the portable scan where the vector one would do, so
// that a test runs it on this machine too.
#if defined(__SSE2__) && !defined(CATALOG_PORTABLE_SCAN)

// The text field at offset, read as its count byte and 15 character bytes in one load:
// a field is 16 bytes of the record, so every export line tests its two texts at once.
TFieldScan ScanField(TRecordView record, std::size_t offset, char delimiter) {
    const std::string_view bytes = record_fields::TextAt(record, offset);
    const __m128i field = _mm_loadu_si128(reinterpret_cast<const __m128i*>(record.data() + offset));
    const auto equal = [&field](char c) { return _mm_cmpeq_epi8(field, _mm_set1_epi8(c)); };
    const __m128i quoted = _mm_or_si128(_mm_or_si128(equal('"'), equal(delimiter)),
                                        _mm_or_si128(equal('\r'), equal('\n')));
    const __m128i control = _mm_cmpeq_epi8(_mm_min_epu8(field, _mm_set1_epi8(0x1F)), field);
    const __m128i escaped = _mm_or_si128(_mm_or_si128(equal('"'), equal('\\')), control);
    // Bit i stands for character i - 1: the count byte and the bytes after the text drop out.
    const auto text_bits = static_cast<unsigned>(((1U << bytes.size()) - 1) << 1);
    const auto found = [text_bits](__m128i matches, unsigned bit) {
        return (static_cast<unsigned>(_mm_movemask_epi8(matches)) & text_bits) != 0 ? bit : 0;
    };
    return TFieldScan(found(quoted, TFieldScan::Quotes) |
                      (HasBlankEnd(bytes) ? TFieldScan::Quotes : 0) |
                      found(equal('\0'), TFieldScan::Nul) |
                      found(equal(UndefinedWindows1251Byte), TFieldScan::Undefined) |
                      found(escaped, TFieldScan::Escapes));
}

#else

TFieldScan ScanField(TRecordView record, std::size_t offset, char delimiter) {
    const std::string_view bytes = record_fields::TextAt(record, offset);
    unsigned found = HasBlankEnd(bytes) ? TFieldScan::Quotes : 0;
    for (const char c : bytes) {
        if (c == '"' || c == '\r' || c == '\n' || c == delimiter)
            found |= TFieldScan::Quotes;
        if (c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20)
            found |= TFieldScan::Escapes;
        if (c == '\0')
            found |= TFieldScan::Nul;
        if (c == UndefinedWindows1251Byte)
            found |= TFieldScan::Undefined;
    }
    return TFieldScan(found);
}

#endif

// A field's Windows-1251 bytes in the layout's encoding; NUL and 0x98 replaced. The bytes
// lie in a record's text field and out has room for a whole field, so a clean field is
// copied as all its 15 bytes, a copy of fixed size, and out moves on by its text.
char* WriteFieldText(char* out, std::string_view bytes, const TFieldScan& scan,
                     TTextEncoding encoding) {
    const bool clean = !scan.HoldsNul() && !scan.HoldsUndefined();
    if (encoding == TTextEncoding::Windows1251) {
        if (clean) {
            std::memcpy(out, bytes.data(), TShortText::Capacity);
            return out + bytes.size();
        }
        for (const char c : bytes)
            *out++ = c == '\0' || c == UndefinedWindows1251Byte ? '?' : c;
        return out;
    }
    if (clean)
        return WriteWindows1251AsUtf8(bytes, out);
    for (const char c : bytes) {
        if (c == '\0') {
            out = std::copy(Utf8ReplacementCharacter.begin(), Utf8ReplacementCharacter.end(), out);
        } else {
            out = WriteWindows1251AsUtf8(std::string_view(&c, 1), out);
        }
    }
    return out;
}

char* WriteCsvField(char* out, std::string_view bytes, const TFieldScan& scan,
                    const TExportLayout& layout) {
    // The characters that call for quotes are ASCII, the same byte in either encoding.
    if (!scan.NeedsQuotes())
        return WriteFieldText(out, bytes, scan, layout.Encoding);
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
    *out++ = '"';
    if (!scan.NeedsEscapes()) {
        out = WriteFieldText(out, bytes, scan, TTextEncoding::Utf8);
        *out++ = '"';
        return out;
    }
    char text[TShortText::Capacity * MaxUtf8PerByte + 1];
    const char* end = WriteFieldText(text, bytes, scan, TTextEncoding::Utf8);
    for (const char* at = text; at != end; ++at) {
        const char c = *at;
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

// A readable date (IsWholeDayInRange) in the layout's form.
char* WriteDate(char* out, double day_number, TDateForm form) {
    const TDateParts date = SplitWholeDay(static_cast<std::int32_t>(day_number));
    return form == TDateForm::Iso ? WriteIsoDate(out, date)
                                  : WriteDottedDate(out, date, TYearDigits::Four);
}

char* Put(char* out, std::string_view text) {
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

void Tally(const TFieldScan& name, const TFieldScan& developer, TExportTally& tally) {
    if (name.HoldsUndefined() || developer.HoldsUndefined())
        ++tally.UndefinedBytes;
    if (name.HoldsNul() || developer.HoldsNul())
        ++tally.NulBytes;
}

// The add window's captions as a header line, in the layout's encoding.
std::string CaptionHeader(const TExportLayout& layout) {
    std::string line;
    for (const std::string_view caption : WindowCaptions) {
        if (!line.empty())
            line += layout.Delimiter;
        line += caption;
    }
    if (layout.Encoding == TTextEncoding::Windows1251)
        line = EncodeWindows1251(line).value_or(line); // the captions are all in the code page
    return line + std::string(CsvLineEnd);
}

} // namespace

TExportLayout ExportLayoutOf(TExportForm form) {
    TExportLayout layout;
    switch (form) {
    case TExportForm::Spreadsheet:
        layout.Delimiter = ';';
        layout.Encoding = TTextEncoding::Windows1251;
        layout.WindowCaptions = true;
        break;
    case TExportForm::CsvUtf8:
        break;
    case TExportForm::JsonLines:
        layout.Format = TExportFormat::JsonLines;
        break;
    }
    return layout;
}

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
    if (layout.ByteOrderMark && layout.Encoding == TTextEncoding::Utf8)
        text += Utf8ByteOrderMark;
    if (layout.Header && layout.WindowCaptions)
        text += CaptionHeader(layout);
    else if (layout.Header)
        text += CsvHeader(layout.Delimiter) + std::string(CsvLineEnd);
    return text;
}

char* WriteRecordLine(char* out, TRecordView record, const TExportLayout& layout,
                      TExportTally& tally) {
    const std::string_view name = NameBytes(record);
    const std::string_view developer = DeveloperBytes(record);
    const double date = ReleaseDateOf(record);
    const bool readable_date = IsWholeDayInRange(date);
    if (!readable_date)
        ++tally.UnreadableDates;
    const TFieldScan name_scan = ScanField(record, record_layout::NameOffset, layout.Delimiter);
    const TFieldScan developer_scan =
        ScanField(record, record_layout::DeveloperOffset, layout.Delimiter);
    Tally(name_scan, developer_scan, tally);
    if (layout.Format == TExportFormat::Csv) {
        out = WriteCsvField(out, name, name_scan, layout);
        *out++ = layout.Delimiter;
        if (readable_date)
            out = WriteDate(out, date, layout.Dates);
        *out++ = layout.Delimiter;
        out = WriteCsvField(out, developer, developer_scan, layout);
        *out++ = layout.Delimiter;
        out = std::to_chars(out, out + 11, MemoryKBOf(record)).ptr;
        return Put(out, CsvLineEnd);
    }
    out = Put(out, "{\"name\":");
    out = WriteJsonString(out, name, name_scan);
    out = Put(out, ",\"release_date\":");
    if (readable_date) {
        *out++ = '"';
        out = WriteDate(out, date, layout.Dates);
        *out++ = '"';
    } else {
        out = Put(out, "null");
    }
    out = Put(out, ",\"developer\":");
    out = WriteJsonString(out, developer, developer_scan);
    out = Put(out, ",\"memory_kb\":");
    out = std::to_chars(out, out + 11, MemoryKBOf(record)).ptr;
    return Put(out, "}\n");
}

} // namespace catalog
