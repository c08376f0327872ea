#include "search_harness.h"

#include "convert_error.h"
#include "fuzz_check.h"
#include "in_out_error.h"
#include "integer_text.h"
#include "release_date.h"
#include "result_line.h"
#include "text_field.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <unistd.h>

namespace catalog::fuzzing {
namespace {

// A private folder for the whole fuzzing run, removed at exit. The searches open
// "baza.dat" in the working folder, so each run steps into this folder and back out,
// leaving libFuzzer's own relative paths (corpus, artifacts) meaning what they meant.
class TWorkingFolder {
  public:
    TWorkingFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "catalog-fuzz-XXXXXX").string();
        Require(::mkdtemp(pattern.data()) != nullptr, "cannot make a working folder");
        path_ = pattern;
    }
    ~TWorkingFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TWorkingFolder(const TWorkingFolder&) = delete;
    TWorkingFolder& operator=(const TWorkingFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// Makes a folder the working folder for the object's lifetime.
class TStepInto {
  public:
    explicit TStepInto(const std::filesystem::path& folder)
        : previous_(::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        Require(previous_ >= 0 && ::chdir(folder.c_str()) == 0, "cannot enter the working folder");
    }
    ~TStepInto() {
        Require(::fchdir(previous_) == 0, "cannot leave the working folder");
        ::close(previous_);
    }
    TStepInto(const TStepInto&) = delete;
    TStepInto& operator=(const TStepInto&) = delete;

  private:
    int previous_;
};

void WriteCatalogue(std::string_view bytes) {
    const int handle = ::open("baza.dat", O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    Require(handle >= 0, "cannot write baza.dat");
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(handle, bytes.data() + done, bytes.size() - done);
        Require(put > 0 || errno == EINTR, "cannot write baza.dat");
        done += put > 0 ? static_cast<std::size_t>(put) : 0;
    }
    ::close(handle);
}

std::string ReadCatalogue() {
    std::string bytes;
    const int handle = ::open("baza.dat", O_RDONLY | O_CLOEXEC);
    Require(handle >= 0, "baza.dat is gone after a search");
    char block[4096];
    for (;;) {
        const ssize_t got = ::read(handle, block, sizeof block);
        if (got < 0 && errno == EINTR)
            continue;
        Require(got >= 0, "cannot read baza.dat back");
        if (got == 0)
            break;
        bytes.append(block, static_cast<std::size_t>(got));
    }
    ::close(handle);
    return bytes;
}

// Runs action and writes down an error of the catalogue's own kinds; anything else
// escapes and is a finding of its own.
template <typename Action> void Capture(TSearchOutcome& outcome, Action&& action) {
    try {
        action();
    } catch (const EConvertError& error) {
        outcome.Error = std::string("EConvertError: ") + error.what();
    } catch (const EInOutError& error) {
        outcome.Error = "EInOutError " + std::to_string(error.Code()) + ": " + error.what();
    }
}

std::string ShowEvent(std::uint16_t year, std::uint16_t month, std::uint16_t day,
                      const std::string& developer, std::int32_t memory_kb) {
    return "show " + std::to_string(day) + "." + std::to_string(month) + "." +
           std::to_string(year) + " '" + developer + "' " + std::to_string(memory_kb);
}

std::string LineEvent(const std::string& line) {
    return "line '" + line + "'";
}

constexpr const char* ClearEvent = "clear";
constexpr const char* InvalidInputEvent = "invalid input";

std::vector<TProductRecord> WholeRecords(std::string_view file_bytes) {
    std::vector<TProductRecord> records;
    for (std::size_t at = 0; at + record_layout::Size <= file_bytes.size();
         at += record_layout::Size) {
        const auto* first = reinterpret_cast<const std::byte*>(file_bytes.data() + at);
        records.push_back(DecodeRecord(
            std::span<const std::byte, record_layout::Size>(first, record_layout::Size)));
    }
    return records;
}

// Whether a stored field equals a typed text: the text's Windows-1251 bytes, byte for
// byte; a text the code page cannot hold equals nothing.
bool FieldEquals(const TShortText& field, std::string_view typed) {
    const std::optional<std::string> stored = EncodeWindows1251(typed);
    return stored && field.View() == *stored;
}

double MakeDate(std::string_view day, std::string_view month, std::string_view year) {
    const std::int32_t d = ParseInteger(day);
    const std::int32_t m = ParseInteger(month);
    const std::int32_t y = ParseInteger(year);
    return MakeReleaseDate(y, m, d);
}

} // namespace

TSearchInput SplitSearchInput(const std::uint8_t* data, std::size_t size, std::size_t text_count) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    TSearchInput split;
    const std::size_t separator = input.find('\0');
    if (separator == std::string_view::npos) {
        split.FileBytes = input;
    } else {
        split.FileBytes = input.substr(separator + 1);
        std::string_view texts = input.substr(0, separator);
        while (split.Texts.size() < text_count) {
            const std::size_t end = texts.find('\n');
            split.Texts.emplace_back(texts.substr(0, end));
            if (end == std::string_view::npos)
                break;
            texts.remove_prefix(end + 1);
        }
    }
    split.Texts.resize(text_count);
    return split;
}

TSearchOutcome RunOverFile(std::string_view file_bytes,
                           const std::function<void(TCatalogueFile&, TSearchOutcome&)>& search) {
    static TWorkingFolder folder;
    static TCatalogueFile file;
    const TStepInto step_into(folder.Path());
    WriteCatalogue(file_bytes);
    TSearchOutcome outcome;
    Capture(outcome, [&] { search(file, outcome); });
    Require(!file.IsOpen(), "a search left the catalogue open");
    Require(ReadCatalogue() == file_bytes, "a search changed the catalogue");
    return outcome;
}

void TRecordingView::ClearFields() {
    outcome_.Events.emplace_back(ClearEvent);
}

void TRecordingView::ShowProduct(std::uint16_t year, std::uint16_t month, std::uint16_t day,
                                 const std::string& developer, std::int32_t memory_kb) {
    outcome_.Events.push_back(ShowEvent(year, month, day, developer, memory_kb));
}

void TRecordingSink::Clear() {
    outcome_.Events.emplace_back(ClearEvent);
}

void TRecordingSink::AddLine(const std::string& line) {
    outcome_.Events.push_back(LineEvent(line));
}

void TRecordingSink::ReportInvalidInput() {
    outcome_.Events.emplace_back(InvalidInputEvent);
}

TSearchOutcome ReferenceFind(std::string_view file_bytes, std::string_view name) {
    TSearchOutcome outcome;
    outcome.Events.emplace_back(ClearEvent);
    for (const TProductRecord& record : WholeRecords(file_bytes)) {
        if (!FieldEquals(record.Name, name))
            continue;
        const TDateParts date = SplitReleaseDate(record.ReleaseDate);
        outcome.Events.push_back(ShowEvent(date.Year, date.Month, date.Day,
                                           FieldText(record.Developer), record.MemoryKB));
    }
    return outcome;
}

TSearchOutcome ReferenceSmallPrograms(std::string_view file_bytes, std::string_view year) {
    TSearchOutcome outcome;
    outcome.Events.emplace_back(ClearEvent);
    for (const TProductRecord& record : WholeRecords(file_bytes)) {
        const TDateParts date = SplitReleaseDate(record.ReleaseDate);
        std::int32_t wanted_year = 0;
        try {
            wanted_year = ParseInteger(year);
        } catch (const EConvertError&) {
            outcome.Events.emplace_back(InvalidInputEvent);
            break;
        }
        if (wanted_year == date.Year && record.MemoryKB < 64)
            outcome.Events.push_back(LineEvent(FormatResultLine(record)));
    }
    return outcome;
}

TSearchOutcome ReferenceDeveloperPrograms(std::string_view file_bytes, std::string_view developer,
                                          const TPeriodTexts& period) {
    TSearchOutcome outcome;
    outcome.Events.emplace_back(ClearEvent);
    Capture(outcome, [&] {
        for (const TProductRecord& record : WholeRecords(file_bytes)) {
            if (!FieldEquals(record.Developer, developer))
                continue;
            if (record.ReleaseDate > MakeDate(period.EndDay, period.EndMonth, period.EndYear))
                continue;
            if (record.ReleaseDate < MakeDate(period.StartDay, period.StartMonth, period.StartYear))
                continue;
            outcome.Events.push_back(LineEvent(FormatResultLine(record)));
        }
    });
    return outcome;
}

void RequireSameOutcome(const TSearchOutcome& actual, const TSearchOutcome& expected) {
    if (actual == expected)
        return;
    const auto describe = [](const TSearchOutcome& outcome) {
        std::string text;
        for (const std::string& event : outcome.Events)
            text += "  " + event + "\n";
        return text + "  error: " + (outcome.Error.empty() ? "none" : outcome.Error) + "\n";
    };
    Fail("the search did\n" + describe(actual) + "where it should have done\n" +
         describe(expected));
}

} // namespace catalog::fuzzing
