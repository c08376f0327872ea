// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#include "tool/change_commands.h"

#include "conversions/convert_error.h"
#include "conversions/date_text.h"
#include "conversions/error_text.h"
#include "conversions/release_date.h"
#include "formats/imported_row.h"
#include "operations/catalogue_edits.h"
#include "tool/catalogue_writing.h"
#include "tool/exit_status.h"
#include "tool/tool_errors.h"

namespace catalog::tool {

// Mistakes in the arguments are raised as EUsageError before the change begins. Whether the date
// names a real day is checked later, as part of the change, so that failure is a failed change and
// not a usage error.
int RunEdit(const std::string& catalogue, const std::string& number, const TEditTexts& texts,
            TOutput& out, TDiagnostics& diagnostics) {
    const std::optional<TRecordRange> record = ParseRecordRange(number);
    // A single number parses to a range with equal ends, so "4" is taken and "4-9" is refused.
    if (!record || record->First != record->Last)
        throw EUsageError("edit", "'" + number + "' is not a record number");
    if (!texts.Name && !texts.Date && !texts.Developer && !texts.Memory)
        throw EUsageError("edit", "give at least one of --name, --date, --developer, --memory");
    // The texts are taken by the import's rules and words, so that an edit stores
    // nothing an import would refuse; the add window's conversions then make them the
    // record's fields.
    for (const auto& [column, text] :
         {std::pair{"name", &texts.Name}, std::pair{"developer", &texts.Developer}}) {
        // The pair holds a pointer to an optional, hence the two dereferences below. A field that
        // was not given is skipped, while one given as an empty text is still checked.
        if (*text) {
            if (std::optional<std::string> refusal = TextFieldRefusal(column, **text))
                throw EUsageError("edit", *refusal);
        }
    }
    TRecordEdit edit;
    // An option that was not given stays unset in the edit. Memory is passed on as typed, without
    // a check here.
    edit.Name = texts.Name;
    edit.Developer = texts.Developer;
    edit.Memory = texts.Memory;
    if (texts.Date) {
        // The form is checked first, so a text that does not split into three parts gets its own
        // message.
        if (!SplitDottedDate(*texts.Date))
            throw EUsageError("edit", "'" + *texts.Date + "' is not a date of the form D.M.YYYY");
        const auto date = ReleaseDateTexts(*texts.Date);
        // The result holds either a refusal or the three parts; once the refusal is ruled out, the
        // get below cannot throw.
        if (const auto* refusal = std::get_if<std::string>(&date))
            throw EUsageError("edit", *refusal);
        const TDateTexts& parts = std::get<TDateTexts>(date);
        // The parts are set together, so a given date guarantees that the dereferences in the
        // change below find values.
        edit.Day = parts.Day;
        edit.Month = parts.Month;
        edit.Year = parts.Year;
    }
    const bool changed = WriteOrLeaveAsItWas(catalogue, [&] {
        // A date that is no day is named, as an import names it.
        if (texts.Date) {
            try {
                // Called for its exception alone. It runs ahead of the edit so that the message
                // can quote the date as it was typed.
                static_cast<void>(ParseReleaseDate(*edit.Day, *edit.Month, *edit.Year));
            } catch (const EConvertError& error) {
                throw EConvertError("release date '" + *texts.Date +
                                    "': " + ErrorBoxText(error.what()));
            }
        }
        return EditCatalogueRecord(catalogue, record->First, edit);
    });
    ReportMade(out, diagnostics, EditMessage(catalogue, record->First, changed) + "\n",
               "the change is made");
    return exit_status::Success;
}

int RunDelete(const std::string& catalogue, const std::vector<std::string>& ranges, TOutput& out,
              TDiagnostics& diagnostics) {
    // The ranges are parsed before the deletion starts, so one bad argument among good ones leaves
    // the catalogue untouched.
    std::vector<TRecordRange> parsed;
    for (const std::string& text : ranges) {
        const std::optional<TRecordRange> range = ParseRecordRange(text);
        if (!range)
            throw EUsageError("delete",
                              "'" + text + "' is neither a record number nor a range such as 4-9");
        parsed.push_back(*range);
    }
    const bool changed =
        WriteOrLeaveAsItWas(catalogue, [&] { return DeleteCatalogueRecords(catalogue, parsed); });
    ReportMade(out, diagnostics, DeleteMessage(catalogue, parsed, ranges, changed) + "\n",
               "the change is made");
    // Also returned when nothing was altered; the printed message tells the two cases apart.
    return exit_status::Success;
}

} // namespace catalog::tool
