/*
 * Reads CSV rows from a file descriptor with libcsv and passes each one to a callback. ReadRows
 * takes the input in blocks, skips a leading byte-order mark, cuts the text after each line feed
 * and feeds the pieces to the parser. The parser's callbacks build the current row and queue it
 * when it ends; the queue is emptied after each piece, so that few rows are held at once. The line
 * counter goes up only after a piece is parsed, which lets the callbacks number rows by it. An
 * exception must not pass through the C parser, so the callbacks keep it and it is rethrown
 * afterwards.
 */
#include "csv_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>
#include <string_view>
#include <unistd.h>

namespace catalog::tool {
namespace {

constexpr std::size_t BlockBytes = 1 << 16;
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// Spaces are part of a field: none is trimmed.
int NoSpaces(unsigned char /*character*/) {
    return 0;
}

bool HasContent(const char* data, std::size_t size) {
    return std::any_of(data, data + size, [](char c) { return c != '\r' && c != '\n'; });
}

} // namespace

TCsvReader::TCsvReader(int handle) : handle_(handle) {
    // Strict parsing makes csv_parse stop at a stray quote, and CSV_STRICT_FINI makes csv_fini
    // fail on a quote still open at the end; the errors raised in Feed and ReadRows depend on
    // both.
    if (csv_init(&parser_, CSV_STRICT | CSV_STRICT_FINI) != 0)
        throw std::bad_alloc();
    csv_set_space_func(&parser_, NoSpaces);
}

TCsvReader::~TCsvReader() {
    csv_free(&parser_);
}

void TCsvReader::OnField(void* data, std::size_t size, void* self) noexcept {
    auto& reader = *static_cast<TCsvReader*>(self);
    try {
        // Still zero when a lone carriage return ended the previous row within the same piece;
        // Feed set the line for that row only.
        if (reader.row_line_ == 0)
            reader.row_line_ = reader.line_;
        // Further fields are counted but not stored, so a row with too many can still be
        // recognised by its count.
        if (reader.row_.FieldCount < TCsvRow::KeptFields)
            reader.row_.Fields.push_back(
                size == 0 ? std::string() : std::string(static_cast<const char*>(data), size));
        ++reader.row_.FieldCount;
    } catch (...) {
        // The parser goes on calling back until its piece is done, so the first failure is kept
        // and later ones do not replace it.
        if (!reader.callback_error_)
            reader.callback_error_ = std::current_exception();
    }
}

void TCsvReader::OnRowEnd(int /*terminator*/, void* self) noexcept {
    auto& reader = *static_cast<TCsvReader*>(self);
    try {
        reader.row_.Line = reader.row_line_ != 0 ? reader.row_line_ : reader.line_;
        reader.finished_.push_back(std::move(reader.row_));
        reader.row_ = TCsvRow{};
        reader.row_line_ = 0;
    } catch (...) {
        if (!reader.callback_error_)
            reader.callback_error_ = std::current_exception();
    }
}

void TCsvReader::Feed(const char* data, std::size_t size, bool starts_line) {
    // A row begins on the first line that is not blank, even when its first field, being
    // quoted and holding line breaks, ends lines later.
    if (starts_line && row_line_ == 0 && HasContent(data, size))
        row_line_ = line_;
    const std::size_t done = csv_parse(&parser_, data, size, OnField, OnRowEnd, this);
    if (callback_error_)
        std::rethrow_exception(callback_error_);
    if (done != size) {
        if (csv_error(&parser_) == CSV_ENOMEM)
            throw std::bad_alloc();
        throw ECsvError(line_, "a stray quote: a field holding quotes must be enclosed in "
                               "quotes, with each quote inside it doubled");
    }
    // This is the parser's buffer, which grows with the field; it is checked once per piece, so a
    // field can pass the limit by up to a piece before it is refused.
    if (csv_get_buffer_size(&parser_) > MaxFieldBytes)
        throw ECsvError(row_line_ != 0 ? row_line_ : line_,
                        "a field longer than 1 MiB; is a quote left open?");
}

void TCsvReader::HandOver(const std::function<void(const TCsvRow&)>& take) {
    // The rows are gone once this returns, so take must copy what it wants to keep.
    for (const TCsvRow& row : finished_)
        take(row);
    finished_.clear();
}

std::size_t TCsvReader::ReadBlock(char* block, std::size_t size) {
    for (;;) {
        const ssize_t got = ::read(handle_, block, size);
        if (got >= 0) {
            bytes_read_.fetch_add(got, std::memory_order_relaxed);
            return static_cast<std::size_t>(got);
        }
        if (errno != EINTR)
            throw ECsvError(0, std::strerror(errno));
    }
}

void TCsvReader::ReadRows(const std::function<void(const TCsvRow&)>& take) {
    std::string block(BlockBytes, '\0');
    // The first bytes are gathered until a byte-order mark can be told from text.
    std::size_t filled = 0;
    // A pipe may give a single byte at a time; input shorter than the mark ends the loop with what
    // there is.
    while (filled < ByteOrderMark.size()) {
        const std::size_t got = ReadBlock(block.data() + filled, block.size() - filled);
        if (got == 0)
            break;
        filled += got;
    }
    std::string_view pending(block.data(), filled);
    if (pending.starts_with(ByteOrderMark))
        pending.remove_prefix(ByteOrderMark.size());
    bool at_line_start = true;
    for (;;) {
        while (!pending.empty()) {
            const std::size_t end = pending.find('\n');
            const std::size_t piece = end == std::string_view::npos ? pending.size() : end + 1;
            Feed(pending.data(), piece, at_line_start);
            HandOver(take);
            // A line cut by the end of a block goes on in the next piece, which must not count as
            // a new line.
            at_line_start = end != std::string_view::npos;
            if (at_line_start)
                ++line_;
            pending.remove_prefix(piece);
        }
        const std::size_t got = ReadBlock(block.data(), block.size());
        if (got == 0)
            break;
        pending = std::string_view(block.data(), got);
    }
    // Ends a last row that has no line break, so rows may still be queued after this and need the
    // final HandOver.
    if (csv_fini(&parser_, OnField, OnRowEnd, this) != 0)
        throw ECsvError(row_line_, "a quoted field is not closed");
    if (callback_error_)
        std::rethrow_exception(callback_error_);
    HandOver(take);
}

} // namespace catalog::tool
