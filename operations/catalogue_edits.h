// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#pragma once

#include "operations/catalogue_changes.h"

#include <cstdint>
#include <span>
#include <string>

namespace catalog {

// Edits and deletions on a catalogue named by its file: it is opened (a missing one
// raises EInOutError), changed as EditRecord and DeleteRecords change it, and closed.
// Each returns false, writing nothing, when the change would alter nothing.
bool EditCatalogueRecord(const std::string& catalogue, std::int64_t number,
                         const TRecordEdit& edit);
bool DeleteCatalogueRecords(const std::string& catalogue, std::span<const TRecordRange> ranges);

// What a change says it did: "<done>; the catalogue as it was is kept as baza.dat~.",
// or, writing nothing, "<unchanged>; nothing was written.".
std::string ChangeMadeMessage(const std::string& done, const std::string& catalogue);
std::string NothingWrittenMessage(const std::string& unchanged);

// "4" or "4-9", a range as a user types it.
std::string RangeText(const TRecordRange& range);

// "Edited record 4 of baza.dat; the catalogue as it was is kept as baza.dat~.", or,
// unchanged, "Record 4 of baza.dat already holds these values; nothing was written.".
std::string EditMessage(const std::string& catalogue, std::int64_t number, bool changed);

// "Deleted records 4-9, 12 from baza.dat; the catalogue as it was is kept as
// baza.dat~.", or "Nothing to delete from baza.dat; nothing was written.". shown are the
// ranges as the user gave them (RangeText makes them from ranges).
std::string DeleteMessage(const std::string& catalogue, std::span<const TRecordRange> ranges,
                          std::span<const std::string> shown, bool changed);

} // namespace catalog
