// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

// What every search does around its pass, whichever search it is.
#include "operations/searches.h"
#include "support/raised_error.h"
#include "support/recording_output.h"
#include "support/temp_folder.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace catalog {
namespace {

struct TSearchCase {
    const char* Name;
    // Runs the search on the catalogue file_name names.
    std::function<void(TCatalogueFile&, testing::TRecordingOutput&, std::string_view file_name)>
        Run;
};

// GoogleTest finds this by its name and argument types, and prints the case's name in failure
// messages.
void PrintTo(const TSearchCase& search, std::ostream* out) {
    *out << search.Name;
}

// Each entry hides a search's own arguments behind one signature, so the tests below run for any
// search added here.
const TSearchCase Searches[] = {
    {"FindProductByName",
     [](TCatalogueFile& file, testing::TRecordingOutput& output, std::string_view file_name) {
         FindProductByName(file, "x", output, file_name);
     }},
    {"ListSmallProgramsOfYear",
     [](TCatalogueFile& file, testing::TRecordingOutput& output, std::string_view file_name) {
         ListSmallProgramsOfYear(file, "2005", output, file_name);
     }},
    {"ListDeveloperPrograms",
     [](TCatalogueFile& file, testing::TRecordingOutput& output, std::string_view file_name) {
         // The date texts are not numbers. No report of them is expected below, as the one
         // catalogue that opens has no records.
         ListDeveloperPrograms(file, "Фирма", {"DD", "MM", "YY", "DD", "MM", "YY"}, output,
                               file_name);
     }},
};

class SearchFrame : public ::testing::TestWithParam<TSearchCase> {
  protected:
    testing::TTempWorkingFolder folder_;
    TCatalogueFile file_;
};

// The catalogue has to be opened before the output is cleared: with the file missing, not even a
// "clear" may be recorded, so earlier results stay in place.
TEST_P(SearchFrame, MissingCatalogueRaisesCodeTwoBeforeTouchingTheOutput) {
    testing::TRecordingOutput output;
    EXPECT_EQ(testing::ErrorOf([&] { GetParam().Run(file_, output, CatalogueFileName); }),
              "code 2: File not found");
    EXPECT_TRUE(output.Events().empty());
    EXPECT_FALSE(file_.IsOpen());
}

// The working folder has no catalogue of its own, so a search that ignored the given name would
// fail with code 2 here. An empty file counts as a catalogue with no records, which gives one
// "clear" and no error.
TEST_P(SearchFrame, NamedCatalogueIsSearchedInsteadOfTheOneInTheWorkingFolder) {
    std::filesystem::create_directory("other");
    testing::WriteAllBytes("other/copy.dat", {});
    EXPECT_EQ(testing::OutcomeOf([&](testing::TRecordingOutput& output) {
                  GetParam().Run(file_, output, "other/copy.dat");
              }),
              (testing::TOutcome{{"clear"}, ""}));
    // A missing folder gives code 3, where a missing file in an existing folder gives code 2.
    EXPECT_EQ(testing::OutcomeOf([&](testing::TRecordingOutput& output) {
                  GetParam().Run(file_, output, "none/copy.dat");
              }),
              (testing::TOutcome{{}, "code 3: Invalid filename"}));
    EXPECT_FALSE(file_.IsOpen());
}

INSTANTIATE_TEST_SUITE_P(EverySearch, SearchFrame, ::testing::ValuesIn(Searches),
                         [](const ::testing::TestParamInfo<TSearchCase>& info) {
                             // The name becomes part of the test's name, so it must be unique and
                             // hold only letters, digits and underscores.
                             return std::string(info.param.Name);
                         });

} // namespace
} // namespace catalog
