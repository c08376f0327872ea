// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "conversions/text_field.h"

#include "conversions/convert_error.h"
#include "storage/in_out_error.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <iconv.h>
#include <utility>
#include <vector>

namespace catalog {
namespace {

constexpr const char* CodePage = "CP1251";
constexpr std::string_view ReplacementCharacter = "\xEF\xBF\xBD";

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// How many bytes the UTF-8 character that starts with lead has; 0 when lead cannot
// start one.
std::size_t SequenceLength(char lead) {
    const auto byte = static_cast<unsigned char>(lead);
    if (byte < 0x80)
        return 1;
    if ((byte & 0xE0) == 0xC0)
        return 2;
    if ((byte & 0xF0) == 0xE0)
        return 3;
    if ((byte & 0xF8) == 0xF0)
        return 4;
    return 0;
}

// The bytes of one UTF-8 character (at most 4) as one number.
std::uint32_t PackedCharacter(std::string_view utf8) {
    std::uint32_t packed = 0;
    for (const char c : utf8)
        packed = (packed << 8) | static_cast<unsigned char>(c);
    return packed;
}

// The code page both ways: the UTF-8 of each of its 256 bytes (U+FFFD for the one it
// leaves undefined) as 4 bytes, its at most 3 bytes and their count last, so that
// decoding copies 4 bytes a character without a branch; and the byte of each character
// it holds, by the character's packed UTF-8, sorted.
struct TCodePageTables {
    std::array<std::array<char, 4>, 256> Utf8;
    std::vector<std::pair<std::uint32_t, char>> Encoded;
    // The byte of each two-byte character (U+0080 to U+07FF, the Cyrillic letters
    // among them) by its 11 bits, or -1: most text looks up here, without a search.
    std::array<std::int16_t, 2048> TwoByte;
};

// The code of the first failure to open the converter; 0 while none failed.
std::atomic<int> FirstFailure = 0;

// Reads the tables from the C library's converter. Raises EInOutError when the
// converter cannot be opened, with the code of the first such failure (4 when no
// descriptor was free): the C library does not look for its converters again, so a
// later failure has the same cause, whatever it says.
TCodePageTables ReadCodePage() {
    const iconv_t converter = ::iconv_open("UTF-8", CodePage);
    // iconv_open reports failure as (iconv_t)-1.
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        int first = 0;
        FirstFailure.compare_exchange_strong(first, CodeFromErrno(errno));
        throw EInOutError(FirstFailure.load());
    }
    TCodePageTables tables{};
    tables.TwoByte.fill(-1);
    for (int byte = 0; byte < 256; ++byte) {
        char in_byte = static_cast<char>(byte);
        char* in = &in_byte;
        std::size_t in_left = 1;
        char out_bytes[8];
        char* out = out_bytes;
        std::size_t out_left = sizeof out_bytes;
        ::iconv(converter, nullptr, nullptr, nullptr, nullptr);
        // Every character of the code page is at most 3 bytes of UTF-8; anything else is
        // taken as undefined.
        const bool converted =
            ::iconv(converter, &in, &in_left, &out, &out_left) != static_cast<std::size_t>(-1) &&
            out != out_bytes && static_cast<std::size_t>(out - out_bytes) <= MaxUtf8PerByte;
        const std::string_view utf8 =
            converted ? std::string_view(out_bytes, static_cast<std::size_t>(out - out_bytes))
                      : ReplacementCharacter;
        std::array<char, 4>& entry = tables.Utf8[static_cast<std::size_t>(byte)];
        std::copy(utf8.begin(), utf8.end(), entry.begin());
        entry[MaxUtf8PerByte] = static_cast<char>(utf8.size());
        if (converted)
            tables.Encoded.emplace_back(PackedCharacter(utf8), in_byte);
        if (converted && utf8.size() == 2)
            tables.TwoByte[((static_cast<unsigned char>(utf8[0]) & 0x1FU) << 6) |
                           (static_cast<unsigned char>(utf8[1]) & 0x3FU)] =
                static_cast<std::int16_t>(static_cast<unsigned char>(in_byte));
    }
    ::iconv_close(converter);
    std::sort(tables.Encoded.begin(), tables.Encoded.end());
    return tables;
}

// The tables, read once. The converter needs a free descriptor when the first one of
// the process opens, and the C library reads its list of converters only then: a
// first try with none free leaves the code page unknown to the process for good. So
// the tables are read as the program starts (below), while descriptors are free, and
// never made from a converter that failed. Should that first read fail all the same,
// every later use tries again and raises EInOutError when it fails too.
const TCodePageTables& CodePageTables() {
    static const TCodePageTables tables = ReadCodePage();
    return tables;
}

[[maybe_unused]] const bool CodePageReadAtStart = [] {
    try {
        CodePageTables();
    } catch (const EInOutError&) { // raised again by the first use
    }
    return true;
}();

// The length of the well-formed UTF-8 character of at least 3 bytes at text's start;
// 0 when there is none.
std::size_t LongSequenceLength(std::string_view text) noexcept {
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = SequenceLength(text[0]);
    if (length < 3 || lead > 0xF4 || text.size() < length)
        return 0;
    char32_t code = lead & (0x7FU >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[k]);
        if ((next & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (next & 0x3FU);
    }
    const char32_t smallest = length == 3 ? 0x800 : 0x10000;
    if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

} // namespace

TFieldReading ReadTextField(std::string_view utf8, TShortText& field) {
    const TCodePageTables& tables = CodePageTables();
    char* out = field.Chars.data();
    bool storable = true;
    std::size_t characters = 0;
    for (std::size_t at = 0; at < utf8.size();) {
        if (characters == TShortText::Capacity)
            return IsWellFormedUtf8(utf8.substr(at)) ? TFieldReading::TooLong
                                                     : TFieldReading::NotUtf8;
        ++characters;
        const auto lead = static_cast<unsigned char>(utf8[at]);
        // ASCII is the code page's own first half.
        if (lead < 0x80) {
            *out++ = utf8[at++];
            continue;
        }
        if (lead >= 0xC2 && lead < 0xE0) {
            if (utf8.size() - at < 2 || !IsContinuationByte(utf8[at + 1]))
                return TFieldReading::NotUtf8;
            const auto next = static_cast<unsigned char>(utf8[at + 1]);
            const std::int16_t byte = tables.TwoByte[((lead & 0x1FU) << 6) | (next & 0x3FU)];
            if (byte < 0)
                storable = false;
            else
                *out++ = static_cast<char>(byte);
            at += 2;
            continue;
        }
        const std::size_t length = LongSequenceLength(utf8.substr(at));
        if (length == 0)
            return TFieldReading::NotUtf8;
        const std::uint32_t character = PackedCharacter(utf8.substr(at, length));
        const auto found = std::lower_bound(
            tables.Encoded.begin(), tables.Encoded.end(), std::pair(character, '\0'),
            [](const auto& a, const auto& b) { return a.first < b.first; });
        if (found == tables.Encoded.end() || found->first != character)
            storable = false;
        else
            *out++ = found->second;
        at += length;
    }
    field.Length = static_cast<std::uint8_t>(out - field.Chars.data());
    return storable ? TFieldReading::Stored : TFieldReading::NotInCodePage;
}

bool IsWellFormedUtf8(std::string_view text) noexcept {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        const std::size_t length = SequenceLength(text[i]);
        if (length < 2 || lead < 0xC2 || lead > 0xF4 || text.size() - i < length)
            return false;
        char32_t code = lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        static constexpr std::array<char32_t, 5> Smallest{0, 0, 0x80, 0x800, 0x10000};
        if (code < Smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

std::string_view FieldPrefix(std::string_view text) noexcept {
    // No more bytes than a field holds characters: no more characters either.
    if (text.size() <= TShortText::Capacity)
        return text;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsContinuationByte(text[i]))
            continue;
        if (characters == TShortText::Capacity)
            return text.substr(0, i);
        ++characters;
    }
    return text;
}

std::string CutToField(std::string_view text) {
    return std::string(FieldPrefix(text));
}

std::optional<std::string> EncodeWindows1251(std::string_view utf8) {
    const TCodePageTables& tables = CodePageTables();
    const auto& encoded = tables.Encoded;
    // Never more bytes than the UTF-8 has: written in place, then cut to length.
    std::string bytes(utf8.size(), '\0');
    char* out = bytes.data();
    // Each character is looked up by its exact bytes: the table holds only well-formed
    // UTF-8, so a malformed sequence finds nothing, like a character the code page lacks.
    for (std::size_t at = 0; at < utf8.size();) {
        // ASCII is the code page's own first half: no lookup.
        if (static_cast<unsigned char>(utf8[at]) < 0x80) {
            *out++ = utf8[at++];
            continue;
        }
        const std::size_t length = SequenceLength(utf8[at]);
        if (length == 0 || length > utf8.size() - at)
            return std::nullopt;
        if (length == 2) {
            const auto lead = static_cast<unsigned char>(utf8[at]);
            const auto next = static_cast<unsigned char>(utf8[at + 1]);
            // An overlong form (C0, C1) or a byte that does not continue is no character.
            const std::int16_t byte = lead >= 0xC2 && IsContinuationByte(utf8[at + 1])
                                          ? tables.TwoByte[((lead & 0x1FU) << 6) | (next & 0x3FU)]
                                          : std::int16_t{-1};
            if (byte < 0)
                return std::nullopt;
            *out++ = static_cast<char>(byte);
            at += 2;
            continue;
        }
        const std::uint32_t character = PackedCharacter(utf8.substr(at, length));
        const auto found =
            std::lower_bound(encoded.begin(), encoded.end(), std::pair(character, '\0'),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
        if (found == encoded.end() || found->first != character)
            return std::nullopt;
        *out++ = found->second;
        at += length;
    }
    bytes.resize(static_cast<std::size_t>(out - bytes.data()));
    return bytes;
}

char* WriteWindows1251AsUtf8(std::string_view bytes, char* out) {
    const auto& utf8 = CodePageTables().Utf8;
    for (const char c : bytes) {
        const std::array<char, 4>& character = utf8[static_cast<unsigned char>(c)];
        std::memcpy(out, character.data(), character.size());
        out += character[MaxUtf8PerByte];
    }
    return out;
}

std::string DecodeWindows1251(std::string_view bytes) {
    std::string text(bytes.size() * MaxUtf8PerByte + 1, '\0');
    text.resize(static_cast<std::size_t>(WriteWindows1251AsUtf8(bytes, text.data()) - text.data()));
    return text;
}

TShortText MakeTextField(std::string_view text) {
    TShortText field;
    if (ReadTextField(FieldPrefix(text), field) != TFieldReading::Stored)
        throw EConvertError("'" + std::string(text) +
                            "' contains characters that cannot be stored");
    return field;
}

std::optional<std::string> StoredFormOf(std::string_view text) {
    auto encoded = EncodeWindows1251(text);
    if (!encoded || encoded->size() > TShortText::Capacity)
        return std::nullopt;
    return encoded;
}

} // namespace catalog
