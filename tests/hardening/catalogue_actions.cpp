// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "catalogue_actions.h"

#include "operations/appending.h"
#include "operations/searches.h"

namespace catalog::hardening {

// Maps an action value to calls on the catalogue operations, all made inside OutcomeOf, so that
// output and error come back as one outcome. The three searches write to the recording output,
// while appending never touches it. An exception from BeginAppending or AddProduct leaves the
// lambda at once, so EndAppending is not reached.
testing::TOutcome Perform(TCatalogueFile& file, TAction action, const TTypedTexts& texts) {
    return testing::OutcomeOf([&](testing::TRecordingOutput& output) {
        switch (action) {
        case TAction::Append:
            BeginAppending(file);
            AddProduct(file, texts.Name, "15", "6", texts.Year, texts.Developer, "48");
            EndAppending(file);
            return;
        case TAction::FindProduct:
            FindProductByName(file, texts.Name, output);
            return;
        case TAction::SmallPrograms:
            ListSmallProgramsOfYear(file, texts.Year, output);
            return;
        case TAction::DeveloperPrograms:
            // The period goes in as day, month, year, start before end; the defaults give 1.1.1 to
            // 31.12.9999.
            ListDeveloperPrograms(file, texts.Developer,
                                  {texts.StartDay, texts.StartMonth, texts.StartYear, texts.EndDay,
                                   texts.EndMonth, texts.EndYear},
                                  output);
            return;
        }
    });
}

const char* ActionName(TAction action) {
    switch (action) {
    case TAction::Append:
        return "Append";
    case TAction::FindProduct:
        return "FindProduct";
    case TAction::SmallPrograms:
        return "SmallPrograms";
    case TAction::DeveloperPrograms:
        return "DeveloperPrograms";
    }
    // Reached only by a value that matches no case, such as static_cast<TAction>(4).
    return "?";
}

} // namespace catalog::hardening
