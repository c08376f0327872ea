// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "tool/search_commands.h"

#include "conversions/convert_error.h"
#include "conversions/date_text.h"
#include "conversions/error_text.h"
#include "conversions/integer_text.h"
#include "conversions/release_date.h"
#include "formats/export_formats.h"
#include "operations/outputs.h"
#include "operations/searches.h"
#include "operations/window_texts.h"
#include "storage/catalogue_file.h"
#include "tool/exit_status.h"
#include "tool/progress_line.h"
#include "tool/tool_errors.h"

#include <filesystem>
#include <functional>
#include <optional>

namespace catalog::tool {
namespace {

// Writes the records a search hands over in the chosen format.
class TRecordPrinter {
  public:
    // Text maps to Csv as well; TPrintedLines builds a printer for every format but does not use
    // it for Text.
    TRecordPrinter(TResultFormat format, TOutput& out) : out_(out) {
        layout_.Format =
            format == TResultFormat::Json ? TExportFormat::JsonLines : TExportFormat::Csv;
    }
    // The preamble waits for the first record, so a search that finds nothing leaves the output
    // empty.
    void Print(TRecordView record) {
        if (!preamble_written_) {
            out_.Write(ExportPreamble(layout_));
            preamble_written_ = true;
        }
        // The line is built directly in the output's buffer: Room makes space for the longest
        // line, and Commit takes the end that WriteRecordLine returns.
        out_.Commit(WriteRecordLine(out_.Room(MaxRecordLineBytes), record, layout_, tally_));
    }

  private:
    TOutput& out_;
    TExportLayout layout_;
    TExportTally tally_;
    bool preamble_written_ = false;
};

// Holds the product a search shows until Print is called, so nothing is written while the search
// is still running. Whether a record is held decides both the output and the result of Print.
class TPrintedProduct : public TProductView {
  public:
    explicit TPrintedProduct(TResultFormat format) : format_(format) {}
    // Resetting the record is enough: Print looks at shown_ first, so an older shown_text_ is not
    // written.
    void ClearFields() override { shown_.reset(); }
    void ShowProduct(std::uint16_t year, std::uint16_t month, std::uint16_t day,
                     const std::string& developer, std::int32_t memory_kb) override {
        shown_text_ = std::string(ReleaseDateCaption) + " " + DottedDateText({year, month, day}) +
                      "\n" + std::string(DeveloperCaption) + " " + developer + "\n" +
                      std::string(MemoryCaption) + " " + FormatInteger(memory_kb) + "\n";
    }
    // The bytes are copied because Print runs after RunSearch has returned, when the file the
    // record was read from is gone. Text also goes through the base class, since the text to print
    // is built only in ShowProduct.
    void ShowRecord(TRecordView record) override {
        shown_.emplace();
        std::copy(record.begin(), record.end(), shown_->begin());
        if (format_ == TResultFormat::Text)
            TProductView::ShowRecord(record);
    }
    // Prints the last record shown; false when none was.
    bool Print(TOutput& out) const {
        if (!shown_)
            return false;
        if (format_ == TResultFormat::Text)
            out.Write(shown_text_);
        else
            TRecordPrinter(format_, out).Print(TRecordView(*shown_));
        return true;
    }

  private:
    TResultFormat format_;
    std::optional<TRecordBytes> shown_;
    std::string shown_text_;
};

// Writes results as the search delivers them, unlike TPrintedProduct, and keeps the count and the
// invalid input flag for the command to turn into an exit status or an error.
class TPrintedLines : public TLineSink {
  public:
    TPrintedLines(TResultFormat format, TOutput& out)
        : format_(format), out_(out), printer_(format, out) {}
    // Nothing to do: lines already written to the output cannot be taken back.
    void Clear() override {}
    void AddLine(const std::string& line) override {
        out_.Write(line);
        out_.Write("\n");
    }
    // Records are counted here and not in AddLine, so the exit status does not depend on the
    // format.
    void AddRecord(TRecordView record) override {
        ++printed_;
        if (format_ == TResultFormat::Text)
            TLineSink::AddRecord(record);
        else
            printer_.Print(record);
    }
    void ReportInvalidInput() override { invalid_input_ = true; }
    bool InvalidInput() const { return invalid_input_; }
    std::int64_t Printed() const { return printed_; }

  private:
    TResultFormat format_;
    TOutput& out_;
    TRecordPrinter printer_;
    std::int64_t printed_ = 0;
    bool invalid_input_ = false;
};

// Runs a search on the catalogue with a progress line. What it printed stays printed
// when it fails: the error frame writes it out.
void RunSearch(const std::string& catalogue, TDiagnostics& diagnostics,
               const std::function<void(TCatalogueFile&)>& search) {
    // With an error code, file_size does not throw on a missing file. An unknown size becomes 0,
    // for which the progress line shows the megabytes read without a total or percentage.
    std::error_code unknown_size;
    const auto size = std::filesystem::file_size(catalogue, unknown_size);
    // Must be declared before progress: destruction runs in reverse, so the progress thread has
    // been joined before the file whose position it reads is closed.
    TCatalogueFile file;
    const TProgressLine progress(
        diagnostics, "search", [&file] { return file.ReadPosition(); },
        unknown_size ? 0 : static_cast<std::int64_t>(size));
    search(file);
}

int FoundStatus(bool found) {
    return found ? exit_status::Success : exit_status::NothingFound;
}

} // namespace

int RunFind(const std::string& catalogue, std::string_view name, TResultFormat format, TOutput& out,
            TDiagnostics& diagnostics) {
    TPrintedProduct view(format);
    RunSearch(catalogue, diagnostics,
              [&](TCatalogueFile& file) { FindProductByName(file, name, view, catalogue); });
    // RunSearch has returned by now, so the progress line is already wiped when the product is
    // written.
    const bool found = view.Print(out);
    out.Flush();
    return FoundStatus(found);
}

int RunSmall(const std::string& catalogue, std::string_view year, TResultFormat format,
             TOutput& out, TDiagnostics& diagnostics) {
    TPrintedLines lines(format, out);
    RunSearch(catalogue, diagnostics,
              [&](TCatalogueFile& file) { ListSmallProgramsOfYear(file, year, lines, catalogue); });
    // Invalid input is told apart from an empty result: a year that is not a number raises a usage
    // error, while a valid year without matches gives NothingFound.
    if (lines.InvalidInput())
        throw EUsageError("small", std::string(InvalidInputMessage) + " The year '" +
                                       std::string(year) +
                                       "' is not a number; give one such as 2005");
    out.Flush();
    return FoundStatus(lines.Printed() > 0);
}

int RunDeveloper(const std::string& catalogue, std::string_view developer, std::string_view start,
                 std::string_view end, TResultFormat format, TOutput& out,
                 TDiagnostics& diagnostics) {
    const std::optional<TDateTexts> start_boxes = SplitDottedDate(start);
    const std::optional<TDateTexts> end_boxes = SplitDottedDate(end);
    // When both dates are malformed the message quotes the start; the end is quoted only if the
    // start could be split.
    if (!start_boxes || !end_boxes)
        throw EUsageError("developer", "'" + std::string(start_boxes ? end : start) +
                                           "' is not a date of the form D.M.YYYY");
    TPrintedLines lines(format, out);
    const TPeriodTexts period{start_boxes->Day, start_boxes->Month, start_boxes->Year,
                              end_boxes->Day,   end_boxes->Month,   end_boxes->Year};
    try {
        RunSearch(catalogue, diagnostics, [&](TCatalogueFile& file) {
            ListDeveloperPrograms(file, developer, period, lines, catalogue);
        });
    } catch (const EConvertError& error) {
        // The search converts the last day first, as the window does; the message names
        // the date the window would have refused.
        bool end_converts = true;
        // The exception does not say which date failed, so the last day is converted again. For
        // 31.2.2005 to 1.3.2005 the end converts, so the first day is named; if both are bad, the
        // last day is named, matching the error the search raised.
        try {
            static_cast<void>(ParseReleaseDate(end_boxes->Day, end_boxes->Month, end_boxes->Year));
        } catch (const EConvertError&) {
            end_converts = false;
        }
        throw EUsageError("developer",
                          std::string(end_converts ? "the first day '" : "the last day '") +
                              std::string(end_converts ? start : end) +
                              "': " + ErrorBoxText(error.what()));
    }
    out.Flush();
    return FoundStatus(lines.Printed() > 0);
}

} // namespace catalog::tool
