// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#include "tool/change_commands.h"

#include "conversions/date_text.h"
#include "operations/catalogue_edits.h"
#include "tool/catalogue_writing.h"
#include "tool/exit_status.h"
#include "tool/tool_errors.h"

namespace catalog::tool {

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
    const bool changed = WriteOrLeaveAsItWas(catalogue, diagnostics, [&] {
        return EditCatalogueRecord(catalogue, record->First, edit);
    });
    ReportMade(out, diagnostics, EditMessage(catalogue, record->First, changed) + "\n",
               "the change is made");
    return exit_status::Success;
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
    const bool changed = WriteOrLeaveAsItWas(
        catalogue, diagnostics, [&] { return DeleteCatalogueRecords(catalogue, parsed); });
    ReportMade(out, diagnostics, DeleteMessage(catalogue, parsed, ranges, changed) + "\n",
               "the change is made");
    return exit_status::Success;
}

} // namespace catalog::tool
