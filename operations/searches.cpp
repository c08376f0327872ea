#include "searches.h"

#include "appending.h"
#include "integer_text.h"
#include "record_pass.h"
#include "release_date.h"
#include "result_line.h"
#include "text_field.h"

#include <cmath>
#include <limits>
#include <optional>

namespace catalog {
namespace {

// The stored form of a query: its Windows-1251 bytes, or nothing when no stored field
// can equal it (a character the code page lacks, or more than 15 of them).
std::optional<std::string> StoredFormOf(std::string_view text) {
    auto encoded = EncodeWindows1251(text);
    if (!encoded || encoded->size() > TShortText::Capacity)
        return std::nullopt;
    return encoded;
}

// Binds and opens the catalogue, clears the output, runs the pass and closes the file.
template <typename ClearOutput, typename Examine>
void RunSearch(TCatalogueFile& file, ClearOutput&& clear_output, Examine&& examine) {
    file.Bind(CatalogueFileName);
    file.OpenExisting();
    CloseOnError close_on_error(file);
    clear_output();
    ForEachRecord(file, examine);
    file.Close();
}

// Whether a release date falls in a year, deciding as SplitReleaseDate would. A valid
// year becomes two bounds on the stored number, so that the test is two comparisons.
class YearTest {
    static constexpr double Infinity = std::numeric_limits<double>::infinity();

  public:
    explicit YearTest(std::int32_t year) : year_(year) {
        double first_day = 0;
        double last_day = 0;
        // Only years 1 to 9999 are ever split from a date (MakeReleaseDate would also
        // take 65537 as year 1, which must not match here).
        valid_year_ = year >= 1 && year <= 9999 && TryMakeReleaseDate(year, 1, 1, first_day) &&
                      TryMakeReleaseDate(year, 12, 31, last_day);
        // A date's day is its number truncated toward zero, so a day of at least
        // first_day means a number of at least first_day when that is positive, and
        // above first_day - 1 otherwise; likewise at the other end.
        above_ = first_day > 0 ? std::nextafter(first_day, -Infinity) : first_day - 1;
        below_ = last_day >= 0 ? last_day + 1 : std::nextafter(last_day, Infinity);
    }

    bool Matches(double release_date) const {
        if (valid_year_) // NaN fails both comparisons
            return (release_date > above_) & (release_date < below_);
        // Year 0 is what an unreadable date splits into; no other year is ever split.
        return year_ == 0 && SplitReleaseDate(release_date).Year == 0;
    }

  private:
    std::int32_t year_;
    bool valid_year_ = false;
    double above_ = 0;
    double below_ = 0;
};

double MakeDateFromTexts(std::string_view day, std::string_view month, std::string_view year) {
    const std::int32_t day_number = ParseInteger(day);
    const std::int32_t month_number = ParseInteger(month);
    const std::int32_t year_number = ParseInteger(year);
    return MakeReleaseDate(year_number, month_number, day_number);
}

} // namespace

void FindProductByName(TCatalogueFile& file, std::string_view name, TProductView& view) {
    const std::optional<std::string> wanted = StoredFormOf(name);
    RunSearch(
        file, [&] { view.ClearFields(); },
        [&](RecordView record) {
            if (wanted && NameBytes(record) == *wanted) {
                const TDateParts date = SplitReleaseDate(ReleaseDateOf(record));
                view.ShowProduct(date.Year, date.Month, date.Day,
                                 DecodeWindows1251(DeveloperBytes(record)), MemoryKBOf(record));
            }
            return true;
        });
}

void ListSmallProgramsOfYear(TCatalogueFile& file, std::string_view year, TLineSink& sink) {
    // The year text is converted for the first record; being pure, the conversion
    // would give the same for every later one.
    std::optional<YearTest> year_test;
    RunSearch(
        file, [&] { sink.Clear(); },
        [&](RecordView record) {
            if (!year_test) {
                std::int32_t year_number = 0;
                if (!TryParseInteger(year, year_number)) {
                    sink.ReportInvalidInput();
                    return false;
                }
                year_test.emplace(year_number);
            }
            // Both tests are made and joined into one branch: which records pass the
            // memory test alone is too random for the processor to guess.
            const bool small = MemoryKBOf(record) < 64;
            const bool of_year = year_test->Matches(ReleaseDateOf(record));
            if (small & of_year)
                sink.AddLine(FormatResultLine(DecodeRecord(record)));
            return true;
        });
}

void ListDeveloperPrograms(TCatalogueFile& file, std::string_view developer,
                           const TPeriodTexts& period, TLineSink& sink) {
    const std::optional<std::string> wanted = StoredFormOf(developer);
    // Each end of the period is made when the first record needs it; a failure then
    // comes at exactly the record where it would come if made for every record.
    std::optional<double> end_date;
    std::optional<double> start_date;
    RunSearch(
        file, [&] { sink.Clear(); },
        [&](RecordView record) {
            if (!wanted || DeveloperBytes(record) != *wanted)
                return true;
            const double release_date = ReleaseDateOf(record);
            if (!end_date)
                end_date = MakeDateFromTexts(period.EndDay, period.EndMonth, period.EndYear);
            if (release_date > *end_date)
                return true;
            if (!start_date)
                start_date =
                    MakeDateFromTexts(period.StartDay, period.StartMonth, period.StartYear);
            if (release_date < *start_date)
                return true;
            sink.AddLine(FormatResultLine(DecodeRecord(record)));
            return true;
        });
}

} // namespace catalog
