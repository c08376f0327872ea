// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "formats/csv_reader.h"

#include "storage/system_calls.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>
#include <string_view>

namespace catalog {
namespace {

// Turns a CSV stream into rows: blocks are read, decoded to UTF-8 and cut at line feeds. A
// complete line without quotes is split directly, and other text goes through libcsv, whose
// callbacks fill the same row state. Both routes queue finished rows, which are handed to the
// caller after each piece, and their storage is then reused. The line number advances after a
// piece is parsed, so rows and errors name the line they came from. A separate counter tallies
// rows by tracking quotes, without building any.
constexpr std::size_t BlockBytes = 1 << 16;
// Enough to tell the encoding and the delimiter from.
constexpr std::size_t SampleBytes = 4096;

// Spaces are part of a field: none is trimmed.
int NoSpaces(unsigned char /*character*/) {
    return 0;
}

// A line of spaces counts as content; one of bare line ends, or an empty piece, does not.
bool HasContent(const char* data, std::size_t size) {
    return std::any_of(data, data + size, [](char c) { return c != '\r' && c != '\n'; });
}

} // namespace

TCsvReader::TCsvReader(int handle, TCsvSettings settings) : handle_(handle), settings_(settings) {
    // Strict mode makes csv_parse stop at a misplaced quote, and strict fini makes csv_fini fail
    // on an unclosed one; Feed and ReadRows rely on these to report errors.
    if (csv_init(&parser_, CSV_STRICT | CSV_STRICT_FINI) != 0)
        throw std::bad_alloc();
    csv_set_space_func(&parser_, NoSpaces);
}

TCsvReader::~TCsvReader() {
    csv_free(&parser_);
}

// libcsv calls this from C code, which an exception must not cross, so the first one is kept and
// rethrown once the parser has returned.
void TCsvReader::OnField(void* data, std::size_t size, void* self) noexcept {
    auto& reader = *static_cast<TCsvReader*>(self);
    try {
        // Zero means no line is recorded for the row yet. A lone carriage return can end a row in
        // mid-piece, and the next row then gets its line here.
        if (reader.row_line_ == 0)
            reader.row_line_ = reader.line_;
        reader.AddField(size == 0 ? std::string_view()
                                  : std::string_view(static_cast<const char*>(data), size));
    } catch (...) {
        if (!reader.callback_error_)
            reader.callback_error_ = std::current_exception();
    }
}

void TCsvReader::OnRowEnd(int /*terminator*/, void* self) noexcept {
    auto& reader = *static_cast<TCsvReader*>(self);
    try {
        reader.FinishRow();
    } catch (...) {
        if (!reader.callback_error_)
            reader.callback_error_ = std::current_exception();
    }
}

void TCsvReader::FinishRow() {
    row_.Line = row_line_ != 0 ? row_line_ : line_;
    // The row is moved out, so row_ has to be given a fresh or recycled value before the next
    // field arrives.
    finished_.push_back(std::move(row_));
    // A row handed over before lends its room, so that rows cost no allocation.
    if (spare_.empty()) {
        row_ = TCsvRow{};
    } else {
        row_ = std::move(spare_.back());
        spare_.pop_back();
        // The strings go to their own pool with their capacity, so a later row can reuse them
        // whatever its number of fields.
        for (std::string& field : row_.Fields)
            spare_fields_.push_back(std::move(field));
        row_.Fields.clear();
        row_.FieldCount = 0;
    }
    row_line_ = 0;
}

// Text past KeptFields is dropped but still counted, so FieldCount can exceed Fields.size() and
// shows how wide the row really was.
void TCsvReader::AddField(std::string_view text) {
    if (row_.FieldCount < TCsvRow::KeptFields) {
        if (spare_fields_.empty()) {
            row_.Fields.emplace_back(text);
        } else {
            row_.Fields.push_back(std::move(spare_fields_.back()));
            spare_fields_.pop_back();
            row_.Fields.back().assign(text);
        }
    }
    ++row_.FieldCount;
}

// Returning false leaves the row state untouched, so FeedText can pass the same text to the
// parser. A last line without a line feed is refused too, as more of it may follow in the next
// block.
bool TCsvReader::SplitPlainLine(std::string_view text) {
    // libcsv is between rows in its first state, 0.
    if (parser_.pstate != 0 || row_line_ != 0 || text.empty() || text.back() != '\n')
        return false;
    std::string_view line = text.substr(0, text.size() - 1);
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    // Two searches of the C library, which look at many bytes a step.
    if (line.find('"') != std::string_view::npos || line.find('\r') != std::string_view::npos)
        return false;
    if (line.empty())
        return true; // a blank line
    // The part after the last delimiter is a field even when empty: with a comma, "a,,b" gives
    // "a", "" and "b", and "a," gives "a" and "".
    for (;;) {
        const std::size_t end = line.find(delimiter_);
        AddField(line.substr(0, end));
        if (end == std::string_view::npos)
            break;
        line.remove_prefix(end + 1);
    }
    // Set before FinishRow, which copies the number into the row and resets it to zero.
    row_line_ = line_;
    FinishRow();
    return true;
}

void TCsvReader::Feed(const char* data, std::size_t size, bool starts_line) {
    // A row begins on the first line that is not blank, even when its first field, being
    // quoted and holding line breaks, ends lines later.
    if (starts_line && row_line_ == 0 && HasContent(data, size))
        row_line_ = line_;
    // csv_parse returns how many bytes it took; fewer than given means it stopped on an error.
    const std::size_t done = csv_parse(&parser_, data, size, OnField, OnRowEnd, this);
    if (callback_error_)
        std::rethrow_exception(callback_error_);
    if (done != size) {
        if (csv_error(&parser_) == CSV_ENOMEM)
            throw std::bad_alloc();
        throw ECsvError(line_, "a stray quote: a field holding quotes must be enclosed in "
                               "quotes, with each quote inside it doubled");
    }
    if (csv_get_buffer_size(&parser_) > MaxFieldBytes) {
        // An open quote is reported at the line where its row began, since the current line may be
        // far below it.
        if (parser_.quoted != 0)
            throw ECsvError(row_line_ != 0 ? row_line_ : line_,
                            "a quoted field runs on for more than 1 MiB; is a quote left open?");
        throw ECsvError(line_, "no line end within 1 MiB; is this a CSV file?");
    }
}

void TCsvReader::FeedText(std::string_view pending, bool& at_line_start,
                          const std::function<void(const TCsvRow&)>& take) {
    // Each piece ends just after a line feed or at the end of pending. "a,b\nc" gives "a,b\n" and
    // then "c"; the rest of that second line goes to the parser as well, because at_line_start is
    // then false.
    while (!pending.empty()) {
        const std::size_t end = pending.find('\n');
        const std::size_t piece = end == std::string_view::npos ? pending.size() : end + 1;
        const std::string_view text = pending.substr(0, piece);
        if (text.find('\0') != std::string_view::npos)
            throw ECsvError(line_, "a NUL byte, which no text file holds; is this a CSV file? "
                                   "(UTF-16 without a byte-order mark is read with --encoding "
                                   "utf-16)");
        // Most lines of most files hold no quote: they are split without the parser.
        if (!at_line_start || !SplitPlainLine(text))
            Feed(text.data(), text.size(), at_line_start);
        HandOver(take);
        if (stopped_)
            return;
        // A line that goes on and on outside quotes is no CSV line (the parser's own
        // limit holds a quoted field).
        line_bytes_ = (at_line_start ? 0 : line_bytes_) + piece;
        if (end == std::string_view::npos && line_bytes_ > MaxFieldBytes && parser_.quoted == 0)
            throw ECsvError(line_, "no line end within 1 MiB; is this a CSV file?");
        at_line_start = end != std::string_view::npos;
        // Line feeds inside quoted fields count too, so numbers match the lines of the file rather
        // than its rows.
        if (at_line_start)
            ++line_;
        pending.remove_prefix(piece);
    }
}

// The row is valid only during the call to take, as its strings are reused afterwards. Once
// stopped_ is set, the remaining rows are recycled without being handed over.
void TCsvReader::HandOver(const std::function<void(const TCsvRow&)>& take) {
    for (TCsvRow& row : finished_) {
        if (!stopped_)
            take(row);
        spare_.push_back(std::move(row));
    }
    finished_.clear();
}

std::size_t TCsvReader::ReadBlock(char* block, std::size_t size) {
    const std::int64_t got = ReadStream(handle_, block, size);
    if (got < 0)
        throw ECsvError(0, std::strerror(errno));
    // Relaxed order is enough for a plain running total that publishes no other data.
    bytes_read_.fetch_add(got, std::memory_order_relaxed);
    return static_cast<std::size_t>(got);
}

void TCsvReader::ReadRows(const std::function<void(const TCsvRow&)>& take) {
    std::string block(BlockBytes, '\0');
    // The first bytes are gathered until the encoding and the delimiter can be told:
    // a first line, or as much as a first line could need.
    std::size_t filled = 0;
    // A read may return less than asked, so reading goes on until a line feed, SampleBytes bytes
    // or the end of the stream.
    while (filled < SampleBytes &&
           std::string_view(block.data(), filled).find('\n') == std::string_view::npos) {
        const std::size_t got = ReadBlock(block.data() + filled, block.size() - filled);
        if (got == 0)
            break;
        filled += got;
    }
    if (filled == 0)
        return;
    const TDetectedEncoding detected =
        DetectEncoding(std::string_view(block.data(), filled), settings_.Encoding);
    decoder_ = TUtf8Decoder(detected);
    std::string text;
    std::string_view pending =
        decoder_.Decode(std::string_view(block.data(), filled).substr(detected.MarkBytes), text);
    delimiter_ = settings_.Delimiter.value_or(DetectDelimiter(pending, settings_.Header));
    // The parser needs the same delimiter as SplitPlainLine, since lines of one file may take
    // either route.
    csv_set_delim(&parser_, static_cast<unsigned char>(delimiter_));
    bool at_line_start = true;
    for (;;) {
        FeedText(pending, at_line_start, take);
        // A stop leaves before the checks below, so an unclosed quote or a cut character at the
        // end is not reported.
        if (stopped_)
            return;
        const std::size_t got = ReadBlock(block.data(), block.size());
        if (got == 0)
            break;
        pending = decoder_.Decode(std::string_view(block.data(), got), text);
    }
    if (decoder_.LeftCut())
        throw ECsvError(line_, "the file ends inside a character; is it cut short?");
    // Ends a last row that has no line feed, running the callbacks once more; hence the second
    // error check and the final HandOver.
    if (csv_fini(&parser_, OnField, OnRowEnd, this) != 0)
        throw ECsvError(row_line_, "a quoted field is not closed");
    if (callback_error_)
        std::rethrow_exception(callback_error_);
    HandOver(take);
}

// Counts non-blank rows, a header included, and reads handle to its end. Line feeds inside quotes
// do not end a row: a, then a quoted field spanning two lines, makes two rows.
std::int64_t CountCsvRows(int handle, std::optional<TInputEncoding> encoding) {
    std::string block(BlockBytes, '\0');
    const auto read = [&] {
        const std::int64_t got = ReadStream(handle, block.data(), block.size());
        if (got < 0)
            throw ECsvError(0, std::strerror(errno));
        return static_cast<std::size_t>(got);
    };
    std::size_t got = read();
    const TDetectedEncoding detected =
        DetectEncoding(std::string_view(block.data(), got), encoding);
    const bool utf16 = detected.Encoding == TInputEncoding::Utf16Le ||
                       detected.Encoding == TInputEncoding::Utf16Be;
    const bool big_endian = detected.Encoding == TInputEncoding::Utf16Be;
    std::int64_t rows = 0;
    bool quoted = false;
    bool content = false; // whether the row being counted holds more than line ends
    const auto take = [&](unsigned unit) {
        if (unit == '\n') {
            if (!quoted && content) {
                ++rows;
                content = false;
            }
        } else if (unit != '\r') {
            content = true;
            // A doubled quote flips the state twice and so leaves it as it was.
            if (unit == '"')
                quoted = !quoted;
        }
    };
    std::size_t from = detected.MarkBytes;
    // Kept outside the block loop so that a unit split between two reads is still joined.
    int half = -1; // the first byte of a UTF-16 unit cut by a block's end
    while (got > from) {
        for (std::size_t at = from; at < got; ++at) {
            const auto byte = static_cast<unsigned char>(block[at]);
            if (!utf16) {
                take(byte);
            } else if (half < 0) {
                half = byte;
            } else {
                // A line feed arrives as 0A 00 in little-endian and 00 0A in big-endian order;
                // both give 0x000A.
                take(big_endian ? (static_cast<unsigned>(half) << 8) | byte
                                : (static_cast<unsigned>(byte) << 8) | static_cast<unsigned>(half));
                half = -1;
            }
        }
        from = 0;
        got = read();
    }
    // A last row without a line feed, or one whose quote is still open, counts as one more.
    return content ? rows + 1 : rows;
}

} // namespace catalog
