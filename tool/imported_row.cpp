/*
 * Checks the lines of a CSV file to be imported and turns a row into a product record or into a
 * message saying why not. The header is compared with the same column names that export writes. A
 * row passes from the field count through the text and date checks to MakeProductRecord, and the
 * first problem met is the one returned. No state is kept between calls, so a row's result depends
 * on that row alone.
 */
#include "imported_row.h"

#include "appending.h"
#include "convert_error.h"
#include "diagnostics.h"
#include "error_text.h"
#include "export_formats.h"
#include "text_field.h"

#include <algorithm>
#include <array>

namespace catalog::tool {
namespace {

constexpr std::size_t ColumnCount = std::size(CsvColumns);

// True for an empty text as well; SplitIsoDate passes only parts whose length it has already
// fixed.
bool IsDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Whether text is well-formed UTF-8 (no stray continuation bytes, no overlong forms,
// no surrogates, nothing above U+10FFFF).
bool IsUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t code = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // C0 and C1 could only begin overlong forms and F5 upwards would exceed U+10FFFF, so these
        // fall through to the refusal together with stray continuation bytes (80 to BF).
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            code = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            code = lead & 0x07;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text is refused here, which keeps the loop below
        // from reading past it. The subtraction cannot wrap, since i is less than the size.
        if (text.size() - i < length)
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes (3 << 6) | 0x29
            // = 0xE9.
            code = (code << 6) | (next & 0x3F);
        }
        // Indexed by the sequence length, so the first two entries are only padding. E0 80 80
        // decodes to 0, below the 0x800 that three bytes need, and is refused as overlong.
        static constexpr std::array<char32_t, 5> Smallest{0, 0, 0x80, 0x800, 0x10000};
        if (code < Smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

std::optional<std::string> TextFieldProblem(std::string_view column, std::string_view text) {
    if (!IsUtf8(text))
        return std::string(column) + " is not UTF-8 text; save the file as UTF-8";
    // A text that CutToField would shorten is refused rather than stored without its end. The
    // UTF-8 check comes first, so the text quoted in this message is well formed.
    if (CutToField(text).size() != text.size())
        return std::string(column) + " '" + std::string(text) + "' is longer than 15 characters";
    return std::nullopt;
}

} // namespace

std::optional<std::string> HeaderProblem(const TCsvRow& row) {
    const bool matches = row.FieldCount == ColumnCount &&
                         std::equal(row.Fields.begin(), row.Fields.end(), std::begin(CsvColumns));
    if (matches)
        return std::nullopt;
    return "the first line must be the header " + CsvHeader();
}

// Checks only the form: "2005-13-40" splits into 2005, 13 and 40, and the conversion has to judge
// the values. The parts are views into text, which must outlive them.
std::optional<TDateTexts> SplitIsoDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    const TDateTexts parts{text.substr(0, 4), text.substr(5, 2), text.substr(8, 2)};
    if (!IsDigits(parts.Year) || !IsDigits(parts.Month) || !IsDigits(parts.Day))
        return std::nullopt;
    return parts;
}

std::variant<TProductRecord, std::string> RecordOfRow(const TCsvRow& row) {
    if (row.FieldCount != ColumnCount)
        return std::to_string(row.FieldCount) + (row.FieldCount == 1 ? " field" : " fields") +
               " where 4 are wanted (name, release date, developer, memory in KB)";
    const std::string& name = row.Fields[0];
    const std::string& date = row.Fields[1];
    const std::string& developer = row.Fields[2];
    const std::string& memory = row.Fields[3];
    if (auto problem = TextFieldProblem("name", name))
        return *problem;
    const std::optional<TDateTexts> date_texts = SplitIsoDate(date);
    if (!date_texts)
        return "release date '" + date + "' is not a date of the form YYYY-MM-DD";
    if (auto problem = TextFieldProblem("developer", developer))
        return *problem;
    // Only a conversion error becomes the row's message; other exceptions pass through to the
    // caller.
    try {
        return MakeProductRecord(name, date_texts->Day, date_texts->Month, date_texts->Year,
                                 developer, memory);
    } catch (const EConvertError& error) {
        return ErrorBoxText(error.what());
    }
}

} // namespace catalog::tool
