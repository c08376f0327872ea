// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "operations/exports.h"

#include "operations/block_output.h"
#include "operations/counted.h"
#include "operations/file_error.h"

#include <cstring>
#include <utility>

namespace catalog {
namespace {

// Writes an export through an open file handle and words the warnings about it. The handle form of
// ExportRecords wraps the handle in a TFileOutput and passes it to the template, which asks for
// MaxRecordLineBytes of room before each record; the assertion holds that request within what a
// block can give. The tally that comes back is what ExportWarnings turns into messages.
static_assert(MaxRecordLineBytes <= TBlockOutput::MaxRoom);

// The file ExportRecords writes into; a failure to write names it.
class TFileOutput final : public TBlockOutput {
  public:
    TFileOutput(int handle, std::string name) : TBlockOutput(handle), name_(std::move(name)) {}

  private:
    [[noreturn]] void Failed(int error_number) const override {
        throw EFileError(name_, 0, std::strerror(error_number));
    }

    std::string name_;
};

} // namespace

TExportTally ExportRecords(TCatalogueReader& reader, const TExportLayout& layout, int handle,
                           const std::string& file_name) {
    TFileOutput out(handle, file_name);
    // Three arguments choose the template, not this function again. It flushes before it returns,
    // so a late write error is still raised from here.
    return ExportRecords(reader, layout, out);
}

std::vector<std::string> ExportWarnings(const TExportTally& tally, const TExportLayout& layout) {
    // Only CSV in Windows-1251 gets the question mark; the same encoding setting with another
    // format still names U+FFFD.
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
