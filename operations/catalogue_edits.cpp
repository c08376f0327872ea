// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "operations/catalogue_edits.h"

#include "storage/catalogue_file.h"

namespace catalog {
namespace {

// Applies one edit or deletion to a catalogue given by file name, and words the result for the
// user. Both changes pass through ChangeCatalogue, which binds, opens, changes and closes a file
// object of its own, in that order, and hands back whether anything was altered. If the change
// raises, Close is skipped and the exception reaches the caller as the local file object is
// destroyed. The message functions do no file work: they take that returned flag, so they are
// called after the change.
template <typename Change> bool ChangeCatalogue(const std::string& catalogue, Change&& change) {
    TCatalogueFile file;
    file.Bind(catalogue);
    file.OpenExisting();
    const bool made = change(file);
    file.Close();
    return made;
}

} // namespace

std::string ChangeMadeMessage(const std::string& done, const std::string& catalogue) {
    return done + "; the catalogue as it was is kept as " + catalogue + "~.";
}

std::string NothingWrittenMessage(const std::string& unchanged) {
    return unchanged + "; nothing was written.";
}

bool EditCatalogueRecord(const std::string& catalogue, std::int64_t number,
                         const TRecordEdit& edit) {
    return ChangeCatalogue(catalogue,
                           [&](TCatalogueFile& file) { return EditRecord(file, number, edit); });
}

bool DeleteCatalogueRecords(const std::string& catalogue, std::span<const TRecordRange> ranges) {
    return ChangeCatalogue(catalogue,
                           [&](TCatalogueFile& file) { return DeleteRecords(file, ranges); });
}

std::string RangeText(const TRecordRange& range) {
    // Ends that are equal collapse to one number, so 4 to 4 reads "4" and not "4-4".
    return range.First == range.Last
               ? std::to_string(range.First)
               : std::to_string(range.First) + "-" + std::to_string(range.Last);
}

std::string EditMessage(const std::string& catalogue, std::int64_t number, bool changed) {
    const std::string shown = std::to_string(number);
    return changed ? ChangeMadeMessage("Edited record " + shown + " of " + catalogue, catalogue)
                   : NothingWrittenMessage("Record " + shown + " of " + catalogue +
                                           " already holds these values");
}

std::string DeleteMessage(const std::string& catalogue, std::span<const TRecordRange> ranges,
                          std::span<const std::string> shown, bool changed) {
    // Without a change, ranges and shown are ignored, so an empty list is fine here.
    if (!changed)
        return NothingWrittenMessage("Nothing to delete from " + catalogue);
    // The singular needs exactly one range covering one record: 4 gives "Deleted record 4", while
    // 4-9, or 4 and 12 together, give "records".
    const bool one = ranges.size() == 1 && ranges.front().First == ranges.front().Last;
    std::string listed;
    // Joins the texts in the order given, without sorting or merging: "4-9" and "12" become "4-9,
    // 12".
    for (const std::string& text : shown)
        listed += (listed.empty() ? "" : ", ") + text;
    return ChangeMadeMessage(std::string("Deleted ") + (one ? "record" : "records") + " " + listed +
                                 " from " + catalogue,
                             catalogue);
}

} // namespace catalog
