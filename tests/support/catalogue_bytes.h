// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#pragma once

#include "storage/catalogue_file.h"
#include "storage/product_record.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <string_view>
#include <vector>

namespace catalog::testing {

// A record as the add window stores it from these values (texts UTF-8).
TProductRecord Product(std::string_view name, int day, int month, int year,
                       std::string_view developer, std::int32_t memory_kb);

// The bytes of a catalogue holding these records, in order.
std::vector<unsigned char> CatalogueBytes(const std::vector<TProductRecord>& records);
std::vector<unsigned char> CatalogueBytes(const std::vector<TRecordBytes>& records);

// Puts a release date into a record's bytes, as a day number or as any 64 bits (NaNs
// of every kind), the way a damaged catalogue may hold it.
void SetReleaseDate(TRecordBytes& bytes, double day_number);
void SetReleaseDateBits(TRecordBytes& bytes, std::uint64_t bits);

// Every whole record of a catalogue's bytes, in order; stray bytes at the end are left.
std::vector<TProductRecord> DecodeCatalogue(std::span<const unsigned char> bytes);

// Writes a catalogue of any size record by record, without holding it in memory.
// Finish raises when any write failed.
class TCatalogueWriter {
  public:
    explicit TCatalogueWriter(const std::filesystem::path& file);

    void Add(const TProductRecord& record);
    void Finish();

  private:
    std::filesystem::path file_;
    std::ofstream out_;
};

// Writes the records as "baza.dat" in the working folder, replacing what was there.
void WriteCatalogue(const std::vector<TProductRecord>& records);

// Every whole record of "baza.dat" in the working folder, in file order.
std::vector<TProductRecord> ReadCatalogue();

// Appends the records to "baza.dat" in the working folder (creating it when missing)
// through the catalogue's own locked batch append, as another program importing into
// the same catalogue would: a new file put in place of the old.
void AppendProducts(const std::vector<TProductRecord>& records);

// Appends the records one at a time, in place, as the add window of another program
// appending to the same catalogue would.
void AddProductsOneByOne(const std::vector<TProductRecord>& records);

} // namespace catalog::testing
