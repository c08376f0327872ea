#include "searches.h"

#include "integer_text.h"
#include "record_pass.h"
#include "release_date.h"
#include "result_line.h"
#include "text_field.h"

#include <optional>

namespace catalog {
namespace {

// Whether a release date falls in a year, deciding as SplitReleaseDate would. A year
// from 1 to 9999 becomes two bounds on the stored number, so that the test is two
// comparisons.
class TYearTest {
  public:
    explicit TYearTest(std::int32_t year) : year_(year) {
        if (const std::optional<TDayNumberBounds> bounds = DayNumbersOfYear(year)) {
            valid_year_ = true;
            above_ = bounds->Above;
            below_ = bounds->Below;
        }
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

} // namespace

void FindProductByName(TCatalogueFile& file, std::string_view name, TProductView& view,
                       std::string_view file_name) {
    const std::optional<std::string> wanted = StoredFormOf(name);
    RunSearch(
        file, file_name, [&] { view.ClearFields(); },
        [&](TRecordView record) {
            if (wanted && NameBytes(record) == *wanted) {
                const TDateParts date = SplitReleaseDate(ReleaseDateOf(record));
                view.ShowProduct(date.Year, date.Month, date.Day,
                                 DecodeWindows1251(DeveloperBytes(record)), MemoryKBOf(record));
            }
            return true;
        });
}

void ListSmallProgramsOfYear(TCatalogueFile& file, std::string_view year, TLineSink& sink,
                             std::string_view file_name) {
    // The year text is converted for the first record; being pure, the conversion
    // would give the same for every later one.
    std::optional<TYearTest> year_test;
    RunSearch(
        file, file_name, [&] { sink.Clear(); },
        [&](TRecordView record) {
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
                           const TPeriodTexts& period, TLineSink& sink,
                           std::string_view file_name) {
    const std::optional<std::string> wanted = StoredFormOf(developer);
    // Each end of the period is made when the first record needs it; a failure then
    // comes at exactly the record where it would come if made for every record.
    std::optional<double> end_date;
    std::optional<double> start_date;
    RunSearch(
        file, file_name, [&] { sink.Clear(); },
        [&](TRecordView record) {
            if (!wanted || DeveloperBytes(record) != *wanted)
                return true;
            const double release_date = ReleaseDateOf(record);
            if (!end_date)
                end_date = ParseReleaseDate(period.EndDay, period.EndMonth, period.EndYear);
            if (release_date > *end_date)
                return true;
            if (!start_date)
                start_date = ParseReleaseDate(period.StartDay, period.StartMonth, period.StartYear);
            if (release_date < *start_date)
                return true;
            sink.AddLine(FormatResultLine(DecodeRecord(record)));
            return true;
        });
}

} // namespace catalog
