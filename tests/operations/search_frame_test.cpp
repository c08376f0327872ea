// What every search does around its pass, whichever search it is.
#include "raised_error.h"
#include "recording_output.h"
#include "searches.h"
#include "temp_folder.h"

#include <functional>
#include <gtest/gtest.h>

namespace catalog {
namespace {

struct TSearchCase {
    const char* Name;
    std::function<void(TCatalogueFile&, testing::TRecordingOutput&)> Run;
};

void PrintTo(const TSearchCase& search, std::ostream* out) {
    *out << search.Name;
}

const TSearchCase Searches[] = {
    {"FindProductByName",
     [](TCatalogueFile& file, testing::TRecordingOutput& output) {
         FindProductByName(file, "x", output);
     }},
    {"ListSmallProgramsOfYear",
     [](TCatalogueFile& file, testing::TRecordingOutput& output) {
         ListSmallProgramsOfYear(file, "2005", output);
     }},
    {"ListDeveloperPrograms",
     [](TCatalogueFile& file, testing::TRecordingOutput& output) {
         ListDeveloperPrograms(file, "Фирма", {"DD", "MM", "YY", "DD", "MM", "YY"}, output);
     }},
};

class SearchFrame : public ::testing::TestWithParam<TSearchCase> {
  protected:
    testing::TTempWorkingFolder folder_;
    TCatalogueFile file_;
};

TEST_P(SearchFrame, MissingCatalogueRaisesCodeTwoBeforeTouchingTheOutput) {
    testing::TRecordingOutput output;
    EXPECT_EQ(testing::ErrorOf([&] { GetParam().Run(file_, output); }), "code 2: File not found");
    EXPECT_TRUE(output.Events().empty());
    EXPECT_FALSE(file_.IsOpen());
}

INSTANTIATE_TEST_SUITE_P(EverySearch, SearchFrame, ::testing::ValuesIn(Searches),
                         [](const ::testing::TestParamInfo<TSearchCase>& info) {
                             return std::string(info.param.Name);
                         });

} // namespace
} // namespace catalog
