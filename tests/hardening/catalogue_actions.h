// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#pragma once

#include "storage/catalogue_file.h"
#include "support/recording_output.h"

#include <string>

namespace catalog::hardening {

// What the user can do to the catalogue: append one product, or run a search.
enum class TAction { Append, FindProduct, SmallPrograms, DeveloperPrograms };

// The typed texts an action uses. The period defaults to the whole calendar.
struct TTypedTexts {
    std::string Name = "Editor";
    std::string Year = "2005";
    std::string Developer = "Soft";
    std::string StartDay = "1", StartMonth = "1", StartYear = "1";
    std::string EndDay = "31", EndMonth = "12", EndYear = "9999";
};

// What the action did to its output and the error it ended with ("code 5: File access
// denied", "convert: ..."). Appending is BeginAppending, one AddProduct of the typed
// texts (15 June of the year, 48 KB) and EndAppending.
testing::TOutcome Perform(TCatalogueFile& file, TAction action, const TTypedTexts& texts = {});

const char* ActionName(TAction action);

} // namespace catalog::hardening
