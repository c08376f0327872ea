#include "import_command.h"

#include "catalogue_changes.h"
#include "catalogue_file.h"
#include "counted.h"
#include "csv_reader.h"
#include "error_text.h"
#include "exit_status.h"
#include "imported_row.h"
#include "in_out_error.h"
#include "progress_line.h"
#include "stop_signals.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace catalog::tool {
namespace {

// The shortest row that can hold a record: ",YYYY-MM-DD,,0".
constexpr std::int64_t ShortestRowBytes = 14;

// Closes a file handle when it goes.
class THandle {
  public:
    explicit THandle(int handle) : handle_(handle) {}
    ~THandle() {
        if (handle_ >= 0)
            ::close(handle_);
    }
    THandle(const THandle&) = delete;
    THandle& operator=(const THandle&) = delete;
    int Get() const { return handle_; }

  private:
    int handle_;
};

int OpenCsvFile(const std::string& file_name) {
    int handle = -1;
    do {
        handle = ::open(file_name.c_str(), O_RDONLY | O_CLOEXEC);
    } while (handle < 0 && errno == EINTR);
    return handle;
}

// Room for as many records as the file could hold at most. Only the pages records are
// written into are ever touched, so the memory in use stays that of the records read,
// and the list is never copied while it grows. Where so much cannot be reserved, the
// list grows as usual.
void ReserveForFile(std::vector<TProductRecord>& records, int handle) {
    struct stat info {};
    if (::fstat(handle, &info) != 0 || !S_ISREG(info.st_mode))
        return;
    try {
        records.reserve(static_cast<std::size_t>(info.st_size / ShortestRowBytes + 1));
    } catch (const std::exception&) {
    }
}

} // namespace

int RunImport(const std::string& catalogue, const std::string& csv_file, TOutput& out,
              TDiagnostics& diagnostics, TImportMode mode) {
    // A reader of the report line that went away must not end the import part way.
    ::signal(SIGPIPE, SIG_IGN);
    const auto nothing_written = [&] {
        diagnostics.Error("nothing was written to " + catalogue);
        return exit_status::Failure;
    };
    TCatalogueFile file;
    file.Bind(catalogue);
    const int opening = file.TryOpenExisting();
    if (opening != 0 && opening != io_code::FileNotFound) {
        diagnostics.Error(catalogue + ": " + ErrorBoxText(InOutErrorMessage(opening)));
        return exit_status::Failure;
    }
    const THandle csv(OpenCsvFile(csv_file));
    if (csv.Get() < 0) {
        diagnostics.Error(csv_file + ": " + std::strerror(errno));
        return exit_status::Failure;
    }

    std::vector<TProductRecord> records;
    ReserveForFile(records, csv.Get());
    std::int64_t rejected = 0;
    std::atomic<std::int64_t> rows = 0;
    std::atomic<std::size_t> writing = 0; // the records being written, once checked
    bool replaced = false;
    try {
        TCsvReader reader(csv.Get());
        const TProgressLine progress(diagnostics, [&] {
            if (writing > 0)
                return "import: writing " + Counted(writing.load(), "record");
            return "import: " + Counted(rows.load(), "row") + " read, " +
                   std::to_string(reader.BytesRead() >> 20) + " MiB";
        });
        bool header_seen = false;
        reader.ReadRows([&](const TCsvRow& row) {
            if (!header_seen) {
                if (const auto problem = HeaderProblem(row))
                    throw ECsvError(row.Line, *problem);
                header_seen = true;
                return;
            }
            rows.fetch_add(1, std::memory_order_relaxed);
            auto converted = RecordOfRow(row);
            if (auto* message = std::get_if<std::string>(&converted)) {
                diagnostics.Error(csv_file + ":" + std::to_string(row.Line) + ": " + *message);
                // Nothing will be written now: the records need not be kept.
                if (rejected++ == 0)
                    std::vector<TProductRecord>().swap(records);
            } else if (rejected == 0) {
                records.push_back(std::get<TProductRecord>(converted));
            }
        });
        if (!header_seen)
            throw ECsvError(1, HeaderProblem(TCsvRow{}).value_or(""));
        if (rejected > 0) {
            diagnostics.Error(csv_file + ": " + Counted(rejected, "row") + " rejected");
            return nothing_written();
        }
        if (!records.empty() || mode == TImportMode::Replace) {
            writing = records.size();
            if (opening == io_code::FileNotFound)
                file.OpenOrCreate();
            if (mode == TImportMode::Replace)
                replaced = ReplaceRecords(file, records);
            else
                file.AppendRecords(records);
            file.Close();
        }
    } catch (const ECsvError& error) {
        const std::string where = error.Line() > 0 ? ":" + std::to_string(error.Line()) : "";
        diagnostics.Error(csv_file + where + ": " + error.what());
        return nothing_written();
    } catch (const EInOutError& error) {
        diagnostics.Error(catalogue + ": " + ErrorBoxText(error.what()));
        return nothing_written();
    } catch (const std::bad_alloc&) {
        diagnostics.Error("out of memory");
        return nothing_written();
    } catch (const EStopped& stop) {
        diagnostics.Error(std::string(stop.what()) + "; nothing was written to " + catalogue);
        EndBySignal(stop.Signal());
    }
    try {
        if (mode == TImportMode::Append)
            out.Write("Appended " + Counted(records.size(), "record") + " to " + catalogue + ".\n");
        else if (replaced)
            out.Write("Replaced " + catalogue + " with " + Counted(records.size(), "record") +
                      "; the catalogue as it was is kept as " + catalogue + "~.\n");
        else
            out.Write(catalogue + " already holds these " + Counted(records.size(), "record") +
                      "; nothing was written.\n");
        out.Flush();
    } catch (const EOutputError& error) {
        // The records are in: a failure now would have a script import them again.
        diagnostics.Warning(std::string(error.what()) + "; the records are in " + catalogue);
    }
    return exit_status::Success;
}

} // namespace catalog::tool
