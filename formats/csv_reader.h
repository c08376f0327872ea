// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#pragma once

#include "formats/input_text.h"

#include <atomic>
#include <cstdint>
#include <csv.h>
#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace catalog {

// One row of a CSV file: the line it starts on (the first line is 1), its first
// KeptFields fields and how many fields it has in all.
struct TCsvRow {
    static constexpr std::size_t KeptFields = 8;

    std::int64_t Line = 0;
    std::vector<std::string> Fields;
    std::size_t FieldCount = 0;
};

// A file that is not CSV past some point (a stray quote, a quoted field left open, an
// endless field) or cannot be read. Line is 0 when no line is to blame.
class ECsvError : public std::runtime_error {
  public:
    ECsvError(std::int64_t line, const std::string& message)
        : std::runtime_error(message), line_(line) {}
    std::int64_t Line() const noexcept { return line_; }

  private:
    std::int64_t line_;
};

// How a CSV file is made; what is not given is found from its first bytes.
struct TCsvSettings {
    std::optional<char> Delimiter;
    std::optional<TInputEncoding> Encoding;
    // Whether the first line names the columns (the delimiter is then found from them).
    bool Header = true;
};

// What a reader found of a file, or was given: its delimiter and its encoding, which
// is not settled while every byte read was ASCII (read the same in UTF-8 and
// Windows-1251).
struct TCsvFound {
    char Delimiter = ',';
    TInputEncoding Encoding = TInputEncoding::Utf8;
    bool EncodingSettled = false;
};

// Reads CSV as RFC 4180 has it: fields separated by commas (or the delimiter found or
// given), quoted fields holding delimiters, doubled quotes and line breaks, spaces kept
// as they are. The encoding is found or given (TInputEncoding) and the rows handed
// over as UTF-8; a byte-order mark at the start is skipped, CRLF and LF line ends are
// both accepted and blank lines are skipped. A NUL byte is refused: no text file holds
// one. Parsing is libcsv's, in strict mode; this class feeds it line by line to know
// where each row starts. The file is read in blocks: memory stays the same whatever its
// size, as no field may be longer than MaxFieldBytes.
class TCsvReader {
  public:
    static constexpr std::size_t MaxFieldBytes = 1 << 20;

    // Reads from an open file handle, which the caller keeps.
    explicit TCsvReader(int handle, TCsvSettings settings = {});
    ~TCsvReader();
    TCsvReader(const TCsvReader&) = delete;
    TCsvReader& operator=(const TCsvReader&) = delete;

    // Hands every row to take, in order, the header line included. Raises ECsvError.
    void ReadRows(const std::function<void(const TCsvRow&)>& take);
    // Called from take, ends ReadRows after that row, the rest of the file unread.
    void StopAfterRow() noexcept { stopped_ = true; }
    // What was found or given, once ReadRows has handed over a row or returned.
    TCsvFound Found() const noexcept {
        return {delimiter_, decoder_.Encoding(), decoder_.Settled()};
    }

    // Bytes read so far: the file's read position. Safe to read from another thread.
    std::int64_t ReadPosition() const noexcept {
        return bytes_read_.load(std::memory_order_relaxed);
    }

  private:
    static void OnField(void* data, std::size_t size, void* self) noexcept;
    static void OnRowEnd(int terminator, void* self) noexcept;

    void Feed(const char* data, std::size_t size, bool starts_line);
    void FinishRow();
    // Adds a field to the row being read, in the room of one read before where there is.
    void AddField(std::string_view text);
    // Splits a whole line that starts a row and holds no quote and no carriage return
    // (but one before its line feed), as the parser would; false for any other.
    bool SplitPlainLine(std::string_view text);
    void FeedText(std::string_view text, bool& at_line_start,
                  const std::function<void(const TCsvRow&)>& take);
    void HandOver(const std::function<void(const TCsvRow&)>& take);
    std::size_t ReadBlock(char* block, std::size_t size);

    int handle_;
    TCsvSettings settings_;
    TUtf8Decoder decoder_{TDetectedEncoding{}};
    char delimiter_ = ',';
    csv_parser parser_{};
    std::int64_t line_ = 1;      // the line being fed
    std::int64_t row_line_ = 0;  // where the row being parsed started; 0 between rows
    std::size_t line_bytes_ = 0; // bytes of the line being fed so far
    TCsvRow row_;
    std::vector<TCsvRow> finished_;
    std::vector<TCsvRow> spare_;
    std::vector<std::string> spare_fields_; // the fields of rows handed over, for their room
    std::exception_ptr callback_error_;
    std::atomic<std::int64_t> bytes_read_ = 0;
    bool stopped_ = false;
};

// The rows of a CSV file from its read position on, counted as TCsvReader reads them
// (line ends inside quotes and blank lines not counted) in one pass over its bytes,
// none decoded: the quote and the line feed are the same bytes in every 8-bit encoding
// the reader knows, and the same units in UTF-16. The encoding is found from the first
// bytes as the reader finds it, or given. Raises ECsvError when the file cannot be read.
std::int64_t CountCsvRows(int handle, std::optional<TInputEncoding> encoding);

} // namespace catalog
