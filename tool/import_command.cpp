// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "tool/import_command.h"

#include "operations/catalogue_changes.h"
#include "storage/catalogue_file.h"
#include "storage/in_out_error.h"
#include "storage/system_calls.h"
#include "tool/catalogue_writing.h"
#include "tool/counted.h"
#include "tool/exit_status.h"
#include "tool/imported_row.h"
#include "tool/progress_line.h"
#include "tool/tool_errors.h"

#include <cerrno>
#include <cstring>
#include <exception>
#include <vector>

namespace catalog::tool {
namespace {

// The shortest row that can hold a record: ",YYYY-MM-DD,,0".
constexpr std::int64_t ShortestRowBytes = 14;

// The file as messages name it.
std::string ShownName(const std::string& csv_file) {
    return csv_file == "-" ? "standard input" : csv_file;
}

// The CSV file opened for reading, closed when it goes; standard input for "-".
class TCsvFile {
  public:
    explicit TCsvFile(const std::string& name) {
        if (name == "-") {
            handle_ = 0; // standard input
            return;
        }
        owned_.Reset(OpenFile(name, O_RDONLY));
        if (!owned_.IsOpen())
            throw EFileError(name, 0, std::strerror(errno));
        handle_ = owned_.Get();
    }
    int Handle() const { return handle_; }
    // The file's size; 0 for a pipe or a terminal.
    std::int64_t Size() const {
        TFileInfo info;
        return InfoOf(handle_, info) == 0 && info.Regular ? info.Size : 0;
    }

  private:
    TFileHandle owned_; // none for standard input
    int handle_ = -1;
};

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

// The records of the file's rows, all of them, or the failure of the first bad file
// part or, after every row was tried, of the rows rejected (each reported as it came).
std::vector<TProductRecord> ReadRecords(const TImportOptions& options, const TCsvFile& csv,
                                        TDiagnostics& diagnostics) {
    const std::string name = ShownName(options.CsvFile);
    std::vector<TProductRecord> records;
    ReserveForFile(records, csv.Size());
    std::int64_t rejected = 0;
    TCsvReader reader(csv.Handle(), options.Csv);
    const TProgressLine progress(
        diagnostics, "import", [&reader] { return reader.ReadPosition(); }, csv.Size());
    std::optional<TColumnOrder> columns;
    if (!options.Csv.Header)
        columns.emplace();
    reader.ReadRows([&](const TCsvRow& row) {
        if (!columns) {
            auto header = ColumnsOfHeader(row);
            if (auto* problem = std::get_if<std::string>(&header))
                throw ECsvError(row.Line, *problem);
            columns = std::get<TColumnOrder>(header);
            return;
        }
        auto converted = RecordOfRow(row, *columns);
        if (auto* message = std::get_if<std::string>(&converted)) {
            diagnostics.Error(name + ":" + std::to_string(row.Line) + ": " + *message);
            // Nothing will be written now: the records need not be kept.
            if (rejected++ == 0)
                std::vector<TProductRecord>().swap(records);
        } else if (rejected == 0) {
            records.push_back(std::get<TProductRecord>(converted));
        }
    });
    if (!columns)
        throw ECsvError(0, std::string(reader.ReadPosition() == 0
                                           ? "the file is empty"
                                           : "the file holds only blank lines") +
                               "; a header line and rows are wanted");
    if (rejected > 0)
        throw EFileError(name, 0, Counted(rejected, "row") + " rejected");
    return records;
}

} // namespace

int RunImport(const std::string& catalogue, const TImportOptions& options, TOutput& out,
              TDiagnostics& diagnostics) {
    TCatalogueFile file;
    file.Bind(catalogue);
    const int opening = file.TryOpenExisting();
    if (opening != 0 && opening != io_code::FileNotFound)
        throw EInOutError(opening);
    const TCsvFile csv(options.CsvFile);
    std::size_t imported = 0;
    bool replaced = false;
    const bool any_rows = WriteOrLeaveAsItWas(catalogue, diagnostics, [&] {
        const std::vector<TProductRecord> records = ReadRecords(options, csv, diagnostics);
        const bool replacing = options.Mode == TImportMode::Replace;
        if (records.empty() && !replacing)
            return false;
        if (opening == io_code::FileNotFound) {
            // Replacing a catalogue there is not by no rows changes nothing: none is made.
            if (records.empty())
                return true;
            file.OpenOrCreate();
        }
        if (replacing)
            replaced = ReplaceRecords(file, records);
        else
            file.AppendRecords(records);
        file.Close();
        imported = records.size();
        return true;
    });
    if (!any_rows) {
        diagnostics.Error(ShownName(options.CsvFile) + ": nothing to import: the file has no rows");
        return exit_status::NothingFound;
    }
    const std::string records = Counted(imported, "record");
    std::string line;
    if (options.Mode == TImportMode::Append)
        line = "Appended " + records + " to " + catalogue + ".\n";
    else if (replaced)
        line = "Replaced " + catalogue + " with " + records +
               "; the catalogue as it was is kept as " + catalogue + "~.\n";
    else
        line = catalogue + " already holds these " + records + "; nothing was written.\n";
    ReportMade(out, diagnostics, line, "the records are in " + catalogue);
    return exit_status::Success;
}

} // namespace catalog::tool
