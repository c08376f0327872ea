// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#include "tool/change_commands.h"

#include "conversions/date_text.h"
#include "operations/catalogue_changes.h"
#include "storage/catalogue_file.h"
#include "tool/catalogue_writing.h"
#include "tool/exit_status.h"
#include "tool/tool_errors.h"

#include <functional>

namespace catalog::tool {
namespace {

// Opens the catalogue and makes the change, and says what became of it. A failure is
// raised with nothing written, for the error frame to report.
int RunChange(const std::string& catalogue, TOutput& out, TDiagnostics& diagnostics,
              const std::function<bool(TCatalogueFile&)>& change, const std::string& done,
              const std::string& unchanged) {
    const bool changed = WriteOrLeaveAsItWas(catalogue, diagnostics, [&] {
        TCatalogueFile file;
        file.Bind(catalogue);
        file.OpenExisting();
        const bool made = change(file);
        file.Close();
        return made;
    });
    ReportMade(out, diagnostics,
               changed ? done + "; the catalogue as it was is kept as " + catalogue + "~.\n"
                       : unchanged + "; nothing was written.\n",
               "the change is made");
    return exit_status::Success;
}

} // namespace

int RunEdit(const std::string& catalogue, const std::string& number, const TEditTexts& texts,
            TOutput& out, TDiagnostics& diagnostics) {
    const std::optional<TRecordRange> record = ParseRecordRange(number);
    if (!record || record->First != record->Last)
        throw EUsageError("edit", "'" + number + "' is not a record number");
    if (!texts.Name && !texts.Date && !texts.Developer && !texts.Memory)
        throw EUsageError("edit", "give at least one of --name, --date, --developer, --memory");
    TRecordEdit edit;
    edit.Name = texts.Name;
    edit.Developer = texts.Developer;
    edit.Memory = texts.Memory;
    if (texts.Date) {
        const std::optional<TDateTexts> date = SplitDottedDate(*texts.Date);
        if (!date)
            throw EUsageError("edit", "'" + *texts.Date + "' is not a date of the form D.M.YYYY");
        edit.Day = date->Day;
        edit.Month = date->Month;
        edit.Year = date->Year;
    }
    const std::string shown = "record " + std::to_string(record->First);
    return RunChange(
        catalogue, out, diagnostics,
        [&](TCatalogueFile& file) { return EditRecord(file, record->First, edit); },
        "Edited " + shown + " of " + catalogue,
        "Record " + std::to_string(record->First) + " of " + catalogue +
            " already holds these values");
}

int RunDelete(const std::string& catalogue, const std::vector<std::string>& ranges, TOutput& out,
              TDiagnostics& diagnostics) {
    std::vector<TRecordRange> parsed;
    for (const std::string& text : ranges) {
        const std::optional<TRecordRange> range = ParseRecordRange(text);
        if (!range)
            throw EUsageError("delete",
                              "'" + text + "' is neither a record number nor a range such as 4-9");
        parsed.push_back(*range);
    }
    const bool one = parsed.size() == 1 && parsed.front().First == parsed.front().Last;
    const std::string what = one ? "record" : "records";
    return RunChange(
        catalogue, out, diagnostics,
        [&](TCatalogueFile& file) { return DeleteRecords(file, parsed); },
        "Deleted " + what + " " +
            [&] {
                std::string listed;
                for (const std::string& text : ranges)
                    listed += (listed.empty() ? "" : ", ") + text;
                return listed;
            }() +
            " from " + catalogue,
        "Nothing to delete from " + catalogue);
}

} // namespace catalog::tool
