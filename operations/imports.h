// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#pragma once

#include "formats/csv_reader.h"
#include "formats/imported_row.h"
#include "storage/catalogue_file.h"
#include "storage/product_record.h"
#include "storage/system_calls.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace catalog {

enum class TImportMode { Append, Replace };

// Told of each row that cannot be imported, as it comes: its line (the first is 1) and
// why, a message of the add window's kind.
using TRejectedRow = std::function<void(std::int64_t line, const std::string& message)>;

// An import given up at the user's asking before anything was written.
class EImportCancelled : public std::runtime_error {
  public:
    EImportCancelled() : std::runtime_error("the import was cancelled") {}
};

// A row of a file to import, as the import takes it: its record, or why it is refused.
struct TImportedRow {
    std::int64_t Line = 0;
    std::variant<TProductRecord, std::string> Record;
};

// A CSV file to import, opened for reading when made (standard input for "-"; a file
// that cannot be opened raises EFileError) and read once into records.
class TImportReader {
  public:
    TImportReader(const std::string& csv_file, TCsvSettings settings);
    ~TImportReader();
    TImportReader(const TImportReader&) = delete;
    TImportReader& operator=(const TImportReader&) = delete;

    // The file as messages name it: its name, or "standard input".
    const std::string& ShownName() const noexcept { return shown_name_; }
    // The file's size; 0 for a pipe or a terminal.
    std::int64_t TotalBytes() const noexcept { return total_bytes_; }
    // Bytes read so far; safe to read from another thread (a progress bar or line).
    std::int64_t ReadPosition() const noexcept;

    // The records of the file's rows, all or none: every row is converted as the add
    // window converts its boxes, each failing one told to rejected with its line; once
    // every row was tried, any rejected raise EFileError ("3 rows rejected"). A file
    // that is not CSV, or whose header is wrong or missing, raises ECsvError. Setting
    // stop (from any thread) raises EImportCancelled at the next row.
    std::vector<TProductRecord> ReadRecords(const TRejectedRow& rejected,
                                            const std::atomic<bool>* stop = nullptr);
    // The first rows (the header line not among them) as ReadRecords takes them, the rest
    // of the file unread; raises as ReadRecords does for a file that is not CSV or whose
    // header is wrong or missing. Instead of ReadRecords, not after it.
    std::vector<TImportedRow> ReadFirstRows(std::size_t count);
    // The delimiter and the encoding found or given, once rows were read.
    TCsvFound Found() const noexcept { return reader_->Found(); }

  private:
    // A row's record or why it is refused; nothing for the header line, whose column
    // order is taken (a wrong one raises ECsvError).
    std::optional<std::variant<TProductRecord, std::string>> Convert(const TCsvRow& row);
    // Raises ECsvError when the file ended before the header line it should begin with.
    void CheckHeaderRead() const;

    TFileHandle owned_; // none for standard input
    int handle_ = -1;
    std::string shown_name_;
    std::int64_t total_bytes_ = 0;
    TCsvSettings settings_;
    std::unique_ptr<TCsvReader> reader_;
    std::optional<TColumnOrder> columns_;
};

// What an import did.
enum class TImportOutcome {
    NoRows,      // appending, the file had no rows: nothing was written
    Appended,    // the records were appended
    Replaced,    // the catalogue became the records, the old one kept with "~" added
    AlreadyHeld, // replacing, the catalogue held exactly the records: nothing was written
};
struct TImportDone {
    TImportOutcome Outcome = TImportOutcome::NoRows;
    std::size_t Records = 0;
};

// The catalogue an import goes into, opened as it is when made, before the file is
// read, so that an unusable catalogue is reported first (EInOutError); a missing one is
// not an error.
class TImportTarget {
  public:
    explicit TImportTarget(const std::string& catalogue);

    // Appends the records, with one hold of the program's append lock after the last
    // whole record of the catalogue as it is then, so a running program loses nothing;
    // or makes the catalogue exactly the records (none included). A missing catalogue is
    // created, never cut, and only when there is something to write. Whole or absent at
    // every instant; a stop signal raises EStopped with nothing written.
    TImportDone Apply(std::span<const TProductRecord> records, TImportMode mode);

  private:
    TCatalogueFile file_;
    bool missing_ = false;
};

// "Appended 3 records to baza.dat." and its like, the line that says what an import did
// (NoRows has none: see NothingToImportMessage).
std::string ImportDoneMessage(const std::string& catalogue, const TImportDone& done);
// "data.csv: nothing to import: the file has no rows".
std::string NothingToImportMessage(const std::string& shown_name);
// "data.csv:4: <message>", a rejected row as the tool prints it.
std::string RejectedRowMessage(const std::string& shown_name, std::int64_t line,
                               const std::string& message);

} // namespace catalog
