// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#include "conversions/date_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

namespace catalog {
namespace {

// Writes date parts as dotted or ISO text, and splits such text back into day, month and year
// texts. The writers chain through one buffer: each helper returns the end of what it wrote, which
// is where the next part starts. Reading checks only the shape, digits and lengths, not whether
// the date exists. The parts it returns are views into the caller's text, which must outlive them.
char* PutNumber(char* out, unsigned number) {
    // Room for five digits is always there.
    return std::to_chars(out, out + 5, number).ptr;
}

// "00" to "99", so a date part of two digits is one copy (export writes a date per line).
constexpr std::array<char, 200> TwoDigitTexts = [] {
    std::array<char, 200> texts{};
    for (std::size_t number = 0; number < 100; ++number) {
        // The pair for a number starts at twice that number: 47 puts '4' at index 94 and '7' at
        // 95.
        texts[2 * number] = static_cast<char>('0' + number / 10);
        texts[2 * number + 1] = static_cast<char>('0' + number % 10);
    }
    return texts;
}();

// A number below 100 as two digits, a leading zero added.
char* PutTwoDigits(char* out, unsigned number) {
    std::memcpy(out, &TwoDigitTexts[2 * static_cast<std::size_t>(number)], 2);
    return out + 2;
}

// A number below 10000 as four digits, leading zeros added.
char* PutFourDigits(char* out, unsigned number) {
    // 2005 is written as 20, then 05. From 10000 on, the first half would index past the table, so
    // callers check the range first.
    return PutTwoDigits(PutTwoDigits(out, number / 100), number % 100);
}

bool IsDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "'text'" followed by what is wrong with it.
std::string Named(std::string_view text, std::string_view problem) {
    std::string message = "'";
    message += text;
    message += "'";
    message += problem;
    return message;
}

} // namespace

char* WriteDottedDate(char* out, TDateParts date, TYearDigits year) {
    out = PutNumber(out, date.Day);
    *out++ = '.';
    out = PutNumber(out, date.Month);
    *out++ = '.';
    // A year of five digits cannot be padded to four and is written whole.
    if (year == TYearDigits::Four && date.Year < 10000)
        return PutFourDigits(out, date.Year);
    return PutNumber(out, date.Year);
}

char* WriteIsoDate(char* out, TDateParts date) {
    out = date.Year < 10000 ? PutFourDigits(out, date.Year) : PutNumber(out, date.Year);
    *out++ = '-';
    // The remainder keeps any 16-bit month inside the two-digit table.
    out = PutTwoDigits(out, date.Month % 100);
    *out++ = '-';
    return PutTwoDigits(out, date.Day % 100);
}

std::string DottedDateText(TDateParts date, TYearDigits year) {
    char text[MaxDateTextSize];
    // The buffer has no terminating zero, so the string is built from its start and end pointers.
    return {text, WriteDottedDate(text, date, year)};
}

std::string IsoDateText(TDateParts date) {
    char text[MaxDateTextSize];
    return {text, WriteIsoDate(text, date)};
}

std::optional<TDateTexts> SplitDottedDate(std::string_view text) {
    const std::size_t first = text.find('.');
    // Without a first dot, second is npos too, so the next test covers text with no dot or just
    // one.
    const std::size_t second = first == std::string_view::npos ? first : text.find('.', first + 1);
    if (second == std::string_view::npos || text.find('.', second + 1) != std::string_view::npos)
        return std::nullopt;
    return TDateTexts{text.substr(0, first), text.substr(first + 1, second - first - 1),
                      text.substr(second + 1)};
}

std::variant<TDateTexts, std::string> ReadDateText(std::string_view text) {
    // Year, month and day sit at offsets 0, 5 and 8. If they are not all digits, the text falls
    // through to the general message at the end.
    if (text.size() == 10 && text[4] == '-' && text[7] == '-') {
        const TDateTexts parts{text.substr(8, 2), text.substr(5, 2), text.substr(0, 4)};
        if (IsDigits(parts.Year) && IsDigits(parts.Month) && IsDigits(parts.Day))
            return parts;
    }
    if (const std::optional<TDateTexts> parts = SplitDottedDate(text)) {
        const auto day_or_month = [](std::string_view part) {
            return IsDigits(part) && part.size() <= 2;
        };
        if (day_or_month(parts->Day) && day_or_month(parts->Month) && IsDigits(parts->Year)) {
            if (parts->Year.size() == 4)
                return *parts;
            // "1.1.04" is told it has a year of 2 digits. An empty year fails IsDigits and one of
            // five digits passes this test by, so both get the general message.
            if (parts->Year.size() < 4)
                return Named(text, " has a year of " + std::to_string(parts->Year.size()) +
                                       (parts->Year.size() == 1 ? " digit" : " digits") +
                                       "; write it with four (2004, not 04)");
        }
    }
    return Named(text, " is not a date of the form YYYY-MM-DD or D.M.YYYY");
}

} // namespace catalog
