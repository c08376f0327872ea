// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "operations/exports.h"

#include "operations/counted.h"
#include "operations/file_error.h"
#include "storage/system_calls.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

namespace catalog {
namespace {

// An open file written in large blocks, as ExportRecords wants its output.
class TBlockWriter {
  public:
    TBlockWriter(int handle, std::string name) : handle_(handle), name_(std::move(name)) {}

    void Write(std::string_view text) {
        for (std::size_t done = 0; done < text.size();) {
            const std::size_t part = std::min(text.size() - done, MaxRecordLineBytes);
            char* room = Room(part);
            std::memcpy(room, text.data() + done, part);
            Commit(room + part);
            done += part;
        }
    }
    char* Room(std::size_t size) {
        if (used_ + size > Capacity)
            Flush();
        return buffer_.get() + used_;
    }
    void Commit(const char* end) {
        used_ = static_cast<std::size_t>(end - buffer_.get());
        if (used_ >= BlockSize)
            Flush();
    }
    void Flush() {
        const std::size_t used = used_;
        used_ = 0;
        if (const int error = WriteStream(handle_, buffer_.get(), used); error != 0)
            throw EFileError(name_, 0, std::strerror(error));
    }

  private:
    static constexpr std::size_t BlockSize = 1 << 16;
    static constexpr std::size_t Capacity = BlockSize + MaxRecordLineBytes;

    int handle_;
    std::string name_;
    std::unique_ptr<char[]> buffer_ = std::make_unique<char[]>(Capacity);
    std::size_t used_ = 0;
};

} // namespace

TExportTally ExportRecords(TCatalogueReader& reader, const TExportLayout& layout, int handle,
                           const std::string& file_name) {
    TBlockWriter writer(handle, file_name);
    return ExportRecords(reader, layout, writer);
}

std::vector<std::string> ExportWarnings(const TExportTally& tally, const TExportLayout& layout) {
    const std::string replaced =
        layout.Format == TExportFormat::Csv && layout.Encoding == TTextEncoding::Windows1251
            ? "'?'"
            : "U+FFFD";
    std::vector<std::string> warnings;
    if (tally.UnreadableDates > 0)
        warnings.push_back(Counted(tally.UnreadableDates, "record") +
                           " with a release date that cannot be read; the date is left empty");
    if (tally.UndefinedBytes > 0)
        warnings.push_back(Counted(tally.UndefinedBytes, "record") +
                           " with a byte Windows-1251 leaves undefined, written as " + replaced);
    if (tally.NulBytes > 0)
        warnings.push_back(Counted(tally.NulBytes, "record") +
                           " with a NUL byte in a text, written as " + replaced);
    return warnings;
}

} // namespace catalog
