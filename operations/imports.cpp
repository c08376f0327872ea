// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "operations/imports.h"

#include "formats/imported_row.h"
#include "operations/catalogue_changes.h"
#include "operations/catalogue_edits.h"
#include "operations/counted.h"
#include "operations/file_error.h"
#include "storage/in_out_error.h"

#include <cerrno>
#include <cstring>
#include <exception>
#include <optional>

namespace catalog {
namespace {

// The shortest row that can hold a record: ",YYYY-MM-DD,,0".
constexpr std::int64_t ShortestRowBytes = 14;

// The file as messages name it.
std::string ShownNameOf(const std::string& csv_file) {
    return csv_file == "-" ? "standard input" : csv_file;
}

// The size of an open file; 0 for a pipe or a terminal.
std::int64_t SizeOf(int handle) {
    TFileInfo info;
    return InfoOf(handle, info) == 0 && info.Regular ? info.Size : 0;
}

// Room for as many records as the file could hold at most. Only the pages records are
// written into are ever touched, so the memory in use stays that of the records read,
// and the list is never copied while it grows. Where so much cannot be reserved, the
// list grows as usual.
void ReserveForFile(std::vector<TProductRecord>& records, std::int64_t size) {
    try {
        records.reserve(static_cast<std::size_t>(size / ShortestRowBytes + 1));
    } catch (const std::exception&) {
    }
}

} // namespace

TImportReader::TImportReader(const std::string& csv_file, TCsvSettings settings)
    : shown_name_(ShownNameOf(csv_file)), settings_(settings) {
    if (csv_file == "-") {
        handle_ = 0; // standard input
    } else {
        owned_.Reset(OpenFile(csv_file, O_RDONLY));
        if (!owned_.IsOpen())
            throw EFileError(csv_file, 0, std::strerror(errno));
        handle_ = owned_.Get();
    }
    total_bytes_ = SizeOf(handle_);
    reader_ = std::make_unique<TCsvReader>(handle_, settings_);
}

TImportReader::~TImportReader() = default;

std::int64_t TImportReader::ReadPosition() const noexcept {
    return reader_->ReadPosition();
}

std::optional<std::variant<TProductRecord, std::string>>
TImportReader::Convert(const TCsvRow& row) {
    if (!columns_) {
        if (!settings_.Header) {
            columns_.emplace();
        } else {
            auto header = ColumnsOfHeader(row);
            if (auto* problem = std::get_if<std::string>(&header))
                throw ECsvError(row.Line, *problem);
            columns_ = std::get<TColumnOrder>(header);
            return std::nullopt;
        }
    }
    return RecordOfRow(row, *columns_);
}

void TImportReader::CheckHeaderRead() const {
    if (settings_.Header && !columns_)
        throw ECsvError(0, std::string(reader_->ReadPosition() == 0
                                           ? "the file is empty"
                                           : "the file holds only blank lines") +
                               "; a header line and rows are wanted");
}

std::vector<TProductRecord> TImportReader::ReadRecords(const TRejectedRow& rejected_row,
                                                       const std::atomic<bool>* stop) {
    std::vector<TProductRecord> records;
    ReserveForFile(records, total_bytes_);
    std::int64_t rejected = 0;
    reader_->ReadRows([&](const TCsvRow& row) {
        if (stop != nullptr && stop->load(std::memory_order_relaxed))
            throw EImportCancelled();
        auto converted = Convert(row);
        if (!converted)
            return;
        if (auto* message = std::get_if<std::string>(&*converted)) {
            if (rejected_row)
                rejected_row(row.Line, *message);
            // Nothing will be written now: the records need not be kept.
            if (rejected++ == 0)
                std::vector<TProductRecord>().swap(records);
        } else if (rejected == 0) {
            records.push_back(std::get<TProductRecord>(*converted));
        }
    });
    CheckHeaderRead();
    if (rejected > 0)
        throw EFileError(shown_name_, 0, Counted(rejected, "row") + " rejected");
    return records;
}

std::vector<TImportedRow> TImportReader::ReadFirstRows(std::size_t count) {
    std::vector<TImportedRow> rows;
    if (count == 0)
        return rows;
    reader_->ReadRows([&](const TCsvRow& row) {
        if (auto converted = Convert(row)) {
            rows.push_back({row.Line, std::move(*converted)});
            if (rows.size() == count)
                reader_->StopAfterRow();
        }
    });
    CheckHeaderRead();
    return rows;
}

TImportTarget::TImportTarget(const std::string& catalogue) {
    file_.Bind(catalogue);
    const int opening = file_.TryOpenExisting();
    if (opening != 0 && opening != io_code::FileNotFound)
        throw EInOutError(opening);
    missing_ = opening == io_code::FileNotFound;
}

TImportDone TImportTarget::Apply(std::span<const TProductRecord> records, TImportMode mode) {
    const bool replacing = mode == TImportMode::Replace;
    if (records.empty() && !replacing)
        return {TImportOutcome::NoRows, 0};
    if (missing_) {
        // Replacing a catalogue there is not by no rows changes nothing: none is made.
        if (records.empty())
            return {TImportOutcome::AlreadyHeld, 0};
        file_.OpenOrCreate();
        missing_ = false;
    }
    TImportOutcome outcome = TImportOutcome::Appended;
    if (replacing)
        outcome =
            ReplaceRecords(file_, records) ? TImportOutcome::Replaced : TImportOutcome::AlreadyHeld;
    else
        file_.AppendRecords(records);
    file_.Close();
    return {outcome, records.size()};
}

std::string ImportDoneMessage(const std::string& catalogue, const TImportDone& done) {
    const std::string records = Counted(done.Records, "record");
    switch (done.Outcome) {
    case TImportOutcome::Appended:
        return "Appended " + records + " to " + catalogue + ".";
    case TImportOutcome::Replaced:
        return ChangeMadeMessage("Replaced " + catalogue + " with " + records, catalogue);
    case TImportOutcome::AlreadyHeld:
        return NothingWrittenMessage(catalogue + " already holds these " + records);
    case TImportOutcome::NoRows:
        break;
    }
    return {};
}

std::string NothingToImportMessage(const std::string& shown_name) {
    return shown_name + ": nothing to import: the file has no rows";
}

std::string RejectedRowMessage(const std::string& shown_name, std::int64_t line,
                               const std::string& message) {
    return shown_name + ":" + std::to_string(line) + ": " + message;
}

} // namespace catalog
