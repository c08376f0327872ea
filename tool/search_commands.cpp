#include "search_commands.h"

#include "catalogue_file.h"
#include "convert_error.h"
#include "error_text.h"
#include "exit_status.h"
#include "in_out_error.h"
#include "integer_text.h"
#include "outputs.h"
#include "progress_line.h"
#include "searches.h"
#include "window_texts.h"

#include <filesystem>
#include <fstream>
#include <functional>

namespace catalog::tool {
namespace {

constexpr std::int64_t RecordSize = sizeof(TRecordBytes);

// Bytes this process has read so far, as the kernel counts them; the searches read
// nothing but the catalogue, so this tells how far a search has come. 0 where unknown.
std::int64_t BytesReadByProcess() {
    std::ifstream io("/proc/self/io");
    std::string key;
    std::int64_t value = 0;
    while (io >> key >> value) {
        if (key == "rchar:")
            return value;
    }
    return 0;
}

class TPrintedProduct : public TProductView {
  public:
    void ClearFields() override { shown_.clear(); }
    void ShowProduct(std::uint16_t year, std::uint16_t month, std::uint16_t day,
                     const std::string& developer, std::int32_t memory_kb) override {
        shown_ = std::string(ReleaseDateCaption) + " " + FormatInteger(day) + "." +
                 FormatInteger(month) + "." + FormatInteger(year) + "\n" +
                 std::string(DeveloperCaption) + " " + developer + "\n" +
                 std::string(MemoryCaption) + " " + FormatInteger(memory_kb) + "\n";
    }
    const std::string& Shown() const { return shown_; }

  private:
    std::string shown_;
};

class TPrintedLines : public TLineSink {
  public:
    explicit TPrintedLines(TOutput& out) : out_(out) {}
    void Clear() override {}
    void AddLine(const std::string& line) override {
        out_.Write(line);
        out_.Write("\n");
    }
    void ReportInvalidInput() override { invalid_input_ = true; }
    bool InvalidInput() const { return invalid_input_; }

  private:
    TOutput& out_;
    bool invalid_input_ = false;
};

// Runs a search on the catalogue with a progress line, and reports its failure as the
// error box would. after_search runs either way, to print what the window shows.
int RunSearch(const std::string& catalogue, TOutput& out, TDiagnostics& diagnostics,
              const std::function<void(TCatalogueFile&)>& search,
              const std::function<void()>& after_search) {
    try {
        std::error_code unknown_size;
        const auto size = std::filesystem::file_size(catalogue, unknown_size);
        const std::int64_t total = unknown_size ? 0 : static_cast<std::int64_t>(size / RecordSize);
        const std::int64_t read_before = BytesReadByProcess();
        TCatalogueFile file;
        try {
            const TProgressLine progress(diagnostics, [&] {
                return CountLine("search", (BytesReadByProcess() - read_before) / RecordSize, total,
                                 "records");
            });
            search(file);
        } catch (...) {
            after_search();
            FlushWhatWasRead(out);
            throw;
        }
        after_search();
        out.Flush();
    } catch (const EInOutError& error) {
        diagnostics.Error(catalogue + ": " + ErrorBoxText(error.what()));
        return exit_status::Failure;
    } catch (const EConvertError& error) {
        diagnostics.Error(ErrorBoxText(error.what()));
        return exit_status::Failure;
    } catch (const std::exception& error) {
        diagnostics.Error(error.what());
        return exit_status::Failure;
    }
    return exit_status::Success;
}

} // namespace

int RunFind(const std::string& catalogue, std::string_view name, TOutput& out,
            TDiagnostics& diagnostics) {
    TPrintedProduct view;
    return RunSearch(
        catalogue, out, diagnostics,
        [&](TCatalogueFile& file) { FindProductByName(file, name, view, catalogue); },
        [&] { out.Write(view.Shown()); });
}

int RunSmall(const std::string& catalogue, std::string_view year, TOutput& out,
             TDiagnostics& diagnostics) {
    TPrintedLines lines(out);
    const int status = RunSearch(
        catalogue, out, diagnostics,
        [&](TCatalogueFile& file) { ListSmallProgramsOfYear(file, year, lines, catalogue); },
        [] {});
    if (status == exit_status::Success && lines.InvalidInput()) {
        diagnostics.Error(InvalidInputMessage);
        return exit_status::Failure;
    }
    return status;
}

std::optional<TDateBoxes> SplitDottedDate(std::string_view text) {
    const std::size_t first = text.find('.');
    const std::size_t second = first == std::string_view::npos ? first : text.find('.', first + 1);
    if (second == std::string_view::npos || text.find('.', second + 1) != std::string_view::npos)
        return std::nullopt;
    return TDateBoxes{std::string(text.substr(0, first)),
                      std::string(text.substr(first + 1, second - first - 1)),
                      std::string(text.substr(second + 1))};
}

int RunDeveloper(const std::string& catalogue, std::string_view developer, const TDateBoxes& start,
                 const TDateBoxes& end, TOutput& out, TDiagnostics& diagnostics) {
    TPrintedLines lines(out);
    const TPeriodTexts period{start.Day, start.Month, start.Year, end.Day, end.Month, end.Year};
    return RunSearch(
        catalogue, out, diagnostics,
        [&](TCatalogueFile& file) {
            ListDeveloperPrograms(file, developer, period, lines, catalogue);
        },
        [] {});
}

} // namespace catalog::tool
