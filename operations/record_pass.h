// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#pragma once

#include "operations/pass_block.h"
#include "operations/record_filters.h"
#include "storage/catalogue_file.h"
#include "storage/product_record.h"

#include <bit>
#include <span>
#include <string>
#include <string_view>

namespace catalog {

// Closes the file when a pass ends by an error; a pass that ends normally closes it
// itself, so that a failing close is reported.
class TCloseOnError {
  public:
    explicit TCloseOnError(TCatalogueFile& file) : file_(file) {}
    ~TCloseOnError() {
        if (file_.IsOpen()) {
            try {
                file_.Close();
            } catch (...) { // closing an open file does not fail; the first error matters
            }
        }
    }
    TCloseOnError(const TCloseOnError&) = delete;
    TCloseOnError& operator=(const TCloseOnError&) = delete;

  private:
    TCatalogueFile& file_;
};

// Hands the records of the open file that pass filter, from its position to the end,
// to examine, which returns false to stop the pass. filter is the search's quick test:
// it must pass every record examine would act on, and runs on every record, so it
// should be a few instructions without branches. The file is read in large blocks of
// whole records, each record taken from bytes read together, up to the file's length
// as it is when the pass gets there: records appended while the pass runs are seen, a
// file that shrinks ends the pass, and a device or a pipe has no records.
template <typename Filter, typename Examine>
void ForEachRecord(TCatalogueFile& file, Filter&& filter, Examine&& examine) {
    constexpr std::size_t GroupBytes = FilterGroupRecords * record_layout::Size;
    const TPassBlock block;
    const std::span<std::byte> buffer = block.Span();
    for (;;) {
        const std::size_t count = file.ReadRecords(buffer);
        if (count == 0)
            return;
        const std::byte* record = buffer.data();
        const std::byte* const end = record + count * record_layout::Size;
        // The filter's verdicts on a group of records are joined before one branch asks
        // whether any may pass: a branch a record would be guessed wrong too often where
        // records pass at random, as a quarter pass the memory test. In a group that
        // may hold some, those that pass are taken in order from a bit each.
        for (; static_cast<std::size_t>(end - record) >= GroupBytes; record += GroupBytes) {
            if (MayPassInGroup(filter, record)) [[unlikely]] {
                for (unsigned passing = PassingInGroup(filter, record); passing != 0;
                     passing &= passing - 1) {
                    const auto place = static_cast<std::size_t>(std::countr_zero(passing));
                    if (!examine(
                            TRecordView(record + place * record_layout::Size, record_layout::Size)))
                        return;
                }
            }
        }
        // The last records of the block, too few for a group, one at a time.
        for (; record != end; record += record_layout::Size) {
            if (filter(record) && !examine(TRecordView(record, record_layout::Size)))
                return;
        }
    }
}

// The frame of every search: binds the file to the catalogue and opens it for reading,
// so that a catalogue the user may read but not write is searched too (a missing file
// raises before the output is touched), clears the output, hands the records that pass
// filter to examine, and closes the file however the pass ends.
template <typename ClearOutput, typename Filter, typename Examine>
void RunSearch(TCatalogueFile& file, std::string_view file_name, ClearOutput&& clear_output,
               Filter&& filter, Examine&& examine) {
    file.Bind(std::string(file_name));
    file.OpenForReading();
    TCloseOnError close_on_error(file);
    clear_output();
    ForEachRecord(file, filter, examine);
    file.Close();
}

} // namespace catalog
