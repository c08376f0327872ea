// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#pragma once

#include "storage/catalogue_file.h"

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace catalog {

// Records as a user numbers them, the first being 1: one ("4") or a range ("4-9").
struct TRecordRange {
    std::int64_t First = 0;
    std::int64_t Last = 0;
};

// "4" or "4-9" (first no greater than last, both from 1); nothing for any other text.
std::optional<TRecordRange> ParseRecordRange(std::string_view text);

// A change that names a record the catalogue does not hold; nothing was written.
class ERecordNotFound : public std::runtime_error {
  public:
    ERecordNotFound(std::int64_t number, std::int64_t records);
};

// The fields an edit sets, as typed (UTF-8), converted as the add window converts its
// boxes; the date as its day, month and year texts. A field left empty is kept.
struct TRecordEdit {
    std::optional<std::string> Name = {};
    std::optional<std::string> Day = {}, Month = {}, Year = {};
    std::optional<std::string> Developer = {};
    std::optional<std::string> Memory = {};
};

// Each change below works on a file bound and open for writing, puts the new catalogue
// in place whole (see TCatalogueFile::ChangeWhole) with the old one kept as the name
// with "~" added, and returns false, writing nothing, when it would alter nothing.
// Conversions raise EConvertError before anything is written; record numbers are
// checked against the catalogue as it is under the lock.

// Sets the fields of record number (from 1), keeping the others.
bool EditRecord(TCatalogueFile& file, std::int64_t number, const TRecordEdit& edit);

// Removes the records of the ranges (in any order, overlapping or not), keeping the
// others in their order.
bool DeleteRecords(TCatalogueFile& file, std::span<const TRecordRange> ranges);

// Makes the catalogue exactly these records.
bool ReplaceRecords(TCatalogueFile& file, std::span<const TProductRecord> records);

} // namespace catalog
