// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#include "formats/input_text.h"

#include "conversions/text_field.h"
#include "conversions/text_marks.h"
#include "conversions/utf8.h"
#include "formats/column_names.h"

#include <algorithm>
#include <array>
#include <vector>

namespace catalog {
namespace {

// Works out the encoding and the delimiter of a text input from its first bytes and turns its
// blocks into UTF-8. DetectEncoding goes by a byte-order mark, a forced encoding or the bytes
// themselves, and may leave the choice open while they are all ASCII. TUtf8Decoder then settles it
// at the first block with another byte. It carries its encoding, an odd byte and a pending
// surrogate from call to call, so blocks must come in file order. DetectDelimiter compares single
// bytes, so UTF-16 has to be decoded before it.
constexpr std::string_view Utf16BeMark = "\xFE\xFF";
// The order matters: DetectDelimiter tries them from the left, and the earlier one wins a tie.
constexpr std::array<char, 3> Delimiters{',', ';', '\t'};

// The line split at delimiter outside quotes, each field as it stands (quotes and all).
std::vector<std::string_view> SplitLine(std::string_view line, char delimiter) {
    std::vector<std::string_view> fields;
    bool quoted = false;
    std::size_t start = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // A doubled quote flips the state twice and so leaves it as it was. Split at ';', the line
        // "a;b";c gives "a;b" with its quotes, then c.
        if (line[i] == '"')
            quoted = !quoted;
        else if (line[i] == delimiter && !quoted) {
            fields.push_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    // The last field is added even when empty, so the result has at least one field and
    // DetectDelimiter can subtract 1 from its size.
    fields.push_back(line.substr(start));
    return fields;
}

bool IsColumnName(std::string_view field) {
    while (!field.empty() && (field.front() == ' ' || field.front() == '"'))
        field.remove_prefix(1);
    // A carriage return is dropped as well, since a CRLF line cut at its line feed still ends in
    // one.
    while (!field.empty() && (field.back() == ' ' || field.back() == '"' || field.back() == '\r'))
        field.remove_suffix(1);
    return ColumnNamed(field).has_value();
}

bool IsAscii(std::string_view bytes) {
    // The cast is needed where char is signed: bytes from 0x80 up would be negative and pass as
    // ASCII. Empty input counts as ASCII.
    return std::none_of(bytes.begin(), bytes.end(),
                        [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// Whether tail is the start of a UTF-8 character cut short: a lead byte and fewer
// continuation bytes than it announces.
bool IsCutCharacter(std::string_view tail) {
    if (tail.empty())
        return false;
    return tail.size() < Utf8LengthOf(tail.front()) &&
           std::all_of(tail.begin() + 1, tail.end(), IsContinuationByte);
}

TInputEncoding Utf8OrWindows1251(std::string_view bytes) {
    if (IsWellFormedUtf8(bytes))
        return TInputEncoding::Utf8;
    // A character cut by the end of the bytes is not held against them; bytes that can
    // start no character are.
    for (std::size_t cut = 1; cut < 4 && cut <= bytes.size(); ++cut) {
        // Both halves must hold. The bytes CF F0 E8 end in what could be a cut character, but CF
        // F0 before it is not UTF-8, so they are taken as Windows-1251.
        if (IsCutCharacter(bytes.substr(bytes.size() - cut)) &&
            IsWellFormedUtf8(bytes.substr(0, bytes.size() - cut)))
            return TInputEncoding::Utf8;
    }
    return TInputEncoding::Windows1251;
}

} // namespace

TDetectedEncoding DetectEncoding(std::string_view first_bytes,
                                 std::optional<TInputEncoding> forced) {
    TDetectedEncoding marked;
    if (first_bytes.starts_with(Utf8ByteOrderMark))
        marked = {TInputEncoding::Utf8, Utf8ByteOrderMark.size()};
    else if (first_bytes.starts_with(Utf16LeByteOrderMark))
        marked = {TInputEncoding::Utf16Le, Utf16LeByteOrderMark.size()};
    else if (first_bytes.starts_with(Utf16BeMark))
        marked = {TInputEncoding::Utf16Be, Utf16BeMark.size()};
    if (forced) {
        const bool utf16 = *forced == TInputEncoding::Utf16Le || *forced == TInputEncoding::Utf16Be;
        const bool marked_utf16 = marked.Encoding != TInputEncoding::Utf8;
        // A mark is honoured only when it fits the forced encoding. Between the two UTF-16 orders
        // the mark wins: forced Utf16Le with FE FF gives Utf16Be. Forced Windows1251 skips no
        // mark, so those bytes are decoded as text.
        if (marked.MarkBytes > 0 && utf16 == marked_utf16 &&
            (utf16 || *forced == TInputEncoding::Utf8))
            return {marked.Encoding, marked.MarkBytes};
        return {*forced, 0};
    }
    if (marked.MarkBytes > 0)
        return marked;
    // UTF-16 is recognised by its mark alone; without one it has to be forced. Empty input also
    // ends here, unsettled.
    if (IsAscii(first_bytes))
        return {TInputEncoding::Utf8, 0, false};
    return {Utf8OrWindows1251(first_bytes), 0, true};
}

std::string_view TUtf8Decoder::Decode(std::string_view bytes, std::string& text) {
    // Earlier blocks need no second look, as ASCII reads the same either way. The choice is made
    // once, from this block alone.
    if (!settled_ && !IsAscii(bytes)) {
        encoding_ = Utf8OrWindows1251(bytes);
        settled_ = true;
    }
    switch (encoding_) {
    case TInputEncoding::Utf8:
        // The result points into bytes here and into text for the other encodings, so it is valid
        // only while both stay unchanged.
        return bytes;
    case TInputEncoding::Windows1251:
        // Room for the longest result is made first, because the writer works through a bare
        // pointer; the text is then cut to the end it returns.
        text.resize(bytes.size() * MaxUtf8PerByte + 1);
        text.resize(
            static_cast<std::size_t>(WriteWindows1251AsUtf8(bytes, text.data()) - text.data()));
        return text;
    case TInputEncoding::Utf16Le:
    case TInputEncoding::Utf16Be:
        DecodeUtf16(bytes, text);
        return text;
    }
    return bytes;
}

void TUtf8Decoder::DecodeUtf16(std::string_view bytes, std::string& text) {
    text.clear();
    carry_.append(bytes);
    const bool little = encoding_ == TInputEncoding::Utf16Le;
    std::size_t at = 0;
    // Only whole units are taken: from five bytes two are decoded, and the fifth waits in carry_
    // for the next block.
    for (; at + 1 < carry_.size(); at += 2) {
        const auto first = static_cast<unsigned char>(carry_[at]);
        const auto second = static_cast<unsigned char>(carry_[at + 1]);
        const char32_t unit = little ? first | (second << 8) : (first << 8) | second;
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            if (high_surrogate_ != 0)
                AppendUtf8(text, ReplacementCharacter);
            // Kept in a member because the low half may come in the next block. A high half still
            // waiting has lost its partner and was replaced above.
            high_surrogate_ = unit;
            continue;
        }
        if (unit >= 0xDC00 && unit <= 0xDFFF) {
            // D83D followed by DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. A low half with no
            // high half before it is replaced.
            AppendUtf8(text, high_surrogate_ != 0
                                 ? 0x10000 + ((high_surrogate_ - 0xD800) << 10) + (unit - 0xDC00)
                                 : ReplacementCharacter);
            high_surrogate_ = 0;
            continue;
        }
        // The replacement goes before the current unit, so the text keeps its order.
        if (high_surrogate_ != 0) {
            AppendUtf8(text, ReplacementCharacter);
            high_surrogate_ = 0;
        }
        AppendUtf8(text, unit);
    }
    carry_.erase(0, at);
}

char DetectDelimiter(std::string_view first_line, bool header) {
    if (const std::size_t end = first_line.find('\n'); end != std::string_view::npos)
        first_line = first_line.substr(0, end);
    if (header) {
        for (const char delimiter : Delimiters) {
            const auto fields = SplitLine(first_line, delimiter);
            // A single field proves nothing about the delimiter, so at least two names are asked
            // for. If no delimiter fits, the count below decides.
            if (fields.size() > 1 && std::all_of(fields.begin(), fields.end(), IsColumnName))
                return delimiter;
        }
    }
    char best = ',';
    std::size_t most = 0;
    for (const char delimiter : Delimiters) {
        const std::size_t count = SplitLine(first_line, delimiter).size() - 1;
        // Strictly more is needed to displace an earlier choice, so a line with no delimiter, or a
        // tie with the comma, gives ','. The line a;b,c;d has two semicolons against one comma and
        // gives ';'.
        if (count > most) {
            most = count;
            best = delimiter;
        }
    }
    return best;
}

} // namespace catalog
