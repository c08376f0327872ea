// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace catalog {

// The encodings an imported file may have. UTF-16 is known by its byte-order mark.
enum class TInputEncoding { Utf8, Windows1251, Utf16Le, Utf16Be };

// The encoding of a file from its first bytes, and the length of its byte-order mark:
// the mark's encoding where there is one; otherwise UTF-8 when the bytes are UTF-8 (a
// character cut at their end allowed), and Windows-1251 when not. Bytes that are all
// ASCII read the same in both, so the choice waits (Settled is false) for the first
// block that is not. A forced encoding wins, its mark still skipped (UTF-16 without a
// mark is taken as UTF-16LE).
struct TDetectedEncoding {
    TInputEncoding Encoding = TInputEncoding::Utf8;
    std::size_t MarkBytes = 0;
    bool Settled = true;
};
TDetectedEncoding DetectEncoding(std::string_view first_bytes,
                                 std::optional<TInputEncoding> forced);

// Turns a file's bytes, block by block, into UTF-8. A character cut at a block's end is
// kept for the next block.
class TUtf8Decoder {
  public:
    explicit TUtf8Decoder(TDetectedEncoding detected)
        : encoding_(detected.Encoding), settled_(detected.Settled) {}

    // The block as UTF-8, in place of what text held; bytes passes through untouched when
    // already UTF-8 (text is then left alone and the view is of bytes).
    std::string_view Decode(std::string_view bytes, std::string& text);
    // Whether a character was left cut at the end of the file.
    bool LeftCut() const noexcept { return !carry_.empty() || high_surrogate_ != 0; }
    // The encoding read with, and whether it is settled (bytes all ASCII so far are not).
    TInputEncoding Encoding() const noexcept { return encoding_; }
    bool Settled() const noexcept { return settled_; }

  private:
    void DecodeUtf16(std::string_view bytes, std::string& text);

    TInputEncoding encoding_;
    bool settled_;
    std::string carry_;
    char32_t high_surrogate_ = 0;
};

// The delimiter of a CSV file from its first line (UTF-8): with a header, the one of
// ',', ';' and tab that splits the line into known column names; otherwise, or when
// none does, the one the line holds most of outside quotes; ',' when it holds none.
char DetectDelimiter(std::string_view first_line, bool header);

} // namespace catalog
