// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

// The three searches from the shell print what the windows show, and their errors
// what the error box shows.
#include "tool_test_support.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace catalog::tool {
namespace {

using namespace catalog::testing;
using testing::RunTool;

// One run of the tool and what it must give. Out and Err are compared even where a case leaves
// them out, so an omitted one asserts that nothing was written to that stream.
struct TSearchCase {
    // Also the test's name, so it may hold only letters, digits and underscores and must not
    // repeat.
    const char* Name;
    std::vector<std::string> Arguments;
    // In these cases 0 means that something was found, 1 that nothing was, 2 that the catalogue
    // could not be opened, and 64 that an argument could not be converted.
    int Status = 0;
    std::string Out = {};
    std::string Err = {};
};

// Failures name the case rather than dump its bytes.
void PrintTo(const TSearchCase& value, std::ostream* out) {
    *out << value.Name;
}

// Gives each case a fresh folder with three catalogues: the default one, a copy elsewhere, and an
// empty one.
class Search : public ::testing::TestWithParam<TSearchCase> {
  protected:
    void SetUp() override {
        // The order and values matter to the cases. "Editor" occurs twice, so that the last match
        // can be told from the first; 63 and 64 lie on either side of the limit of small; -1
        // checks that a negative memory counts as small; "A - B" holds the separator that the
        // plain listing puts between fields.
        const auto bytes = CatalogueBytes(std::vector<TProductRecord>{
            Product("Editor", 15, 6, 2005, "Soft", 48),
            Product("Small", 1, 1, 2005, "Soft", 63),
            Product("Big", 2, 1, 2005, "Soft", 64),
            Product("Минус", 3, 3, 2005, "Фирма", -1),
            Product("Editor", 1, 1, 2000, "Фирма", 7),
            Product("A - B", 3, 2, 2001, "C - D", 5),
        });
        WriteAllBytes(folder_.Path() / CatalogueFileName, bytes);
        // Serves twice: as the folder of the copy, and as a path that exists but is not a file.
        std::filesystem::create_directory(folder_.Path() / "other");
        WriteAllBytes(folder_.Path() / "other" / "copy.dat", bytes);
        std::filesystem::create_directory(folder_.Path() / "empty");
        // With no records there is nothing to compare a year with, which shows that a bad year
        // goes unnoticed here.
        WriteAllBytes(folder_.Path() / "empty" / "baza.dat", std::vector<unsigned char>{});
    }

    TTempFolder folder_;
};

TEST_P(Search, PrintsWhatTheWindowShows) {
    const TSearchCase& search = GetParam();
    // The tool runs inside the folder, so the relative paths in the cases lead to the files made
    // in SetUp, and the error messages can be compared exactly because they repeat the path as it
    // was given.
    const auto result = RunTool(search.Arguments, {.Folder = folder_.Path()});
    EXPECT_EQ(result.Status, search.Status);
    EXPECT_EQ(result.Out, search.Out);
    EXPECT_EQ(result.Err, search.Err);
}

// Follows the error message when an argument cannot be converted. The leading line break ends the
// message's own line.
const std::string SmallUsage = "\nUsage: catalog-tool [--file PATH] small [OPTIONS] YEAR\nRun "
                               "'catalog-tool small --help' for more.\n";
// Both cases that end with this complain of the last day. With DD.MM.YY given for both days, that
// shows that END is converted before START.
const std::string DeveloperUsage = "\nUsage: catalog-tool [--file PATH] developer [OPTIONS] NAME "
                                   "START END\nRun 'catalog-tool developer --help' for more.\n";

// What find prints for the fifth record: labelled lines without the name, and the date without
// leading zeros. The first "Editor", of 15.6.2005, would give other lines.
const std::string EditorOfFirma = "Дата выпуска: 1.1.2000\nРазработчик: Фирма\n"
                                  "Объем памяти (KB): 7\n";

// Arguments are converted only when a record needs them: "small XX" fails with 64 on the full
// catalogue but gives 1 on the empty one, and x.y.z passes for a developer without records.
// Listings keep file order, not date order, so 15.6.2005 comes before 1.1.2005, and both of these
// lie on the ends of the period asked for. For small 2005, "Big" drops out at 64, and the second
// "Editor" because its year is 2000. A CSV search that finds nothing omits even the header.
INSTANTIATE_TEST_SUITE_P(
    Cases, Search,
    ::testing::Values(
        // The later of two records with the name.
        TSearchCase{.Name = "FindShowsTheLastMatch",
                    .Arguments = {"find", "Editor"},
                    .Status = 0,
                    .Out = EditorOfFirma},
        TSearchCase{.Name = "FindIsExact", .Arguments = {"find", "editor"}, .Status = 1},
        TSearchCase{.Name = "FindAnEmptyName", .Arguments = {"find", ""}, .Status = 1},
        TSearchCase{.Name = "FindInAnotherCatalogue",
                    .Arguments = {"find", "Editor", "--file", "other/copy.dat"},
                    .Status = 0,
                    .Out = EditorOfFirma},
        TSearchCase{.Name = "SmallListsUnder64KbInFileOrder",
                    .Arguments = {"small", "2005"},
                    .Status = 0,
                    .Out = "Editor - Soft - 15.6.2005 - 48\nSmall - Soft - 1.1.2005 - 63\n"
                           "Минус - Фирма - 3.3.2005 - -1\n"},
        TSearchCase{.Name = "SmallWithAYearThatIsNotANumber",
                    .Arguments = {"small", "XX"},
                    .Status = 64,
                    .Out = "",
                    .Err = "catalog-tool: Неверный ввод! The year 'XX' is not a number; give one "
                           "such as 2005" +
                           SmallUsage},
        TSearchCase{.Name = "SmallOverAnEmptyCatalogueConvertsNothing",
                    .Arguments = {"--file", "empty/baza.dat", "small", "XX"},
                    .Status = 1},
        TSearchCase{.Name = "DeveloperWithinAPeriodBothEndsIncluded",
                    .Arguments = {"developer", "Soft", "1.1.2005", "15.6.2005"},
                    .Status = 0,
                    .Out = "Editor - Soft - 15.6.2005 - 48\nSmall - Soft - 1.1.2005 - 63\n"
                           "Big - Soft - 2.1.2005 - 64\n"},
        TSearchCase{.Name = "DeveloperWithTheBoxesInitialTexts",
                    .Arguments = {"developer", "Soft", "DD.MM.YY", "DD.MM.YY"},
                    .Status = 64,
                    .Out = "",
                    .Err = "catalog-tool: the last day 'DD.MM.YY': 'DD' is not a valid integer "
                           "value." +
                           DeveloperUsage},
        TSearchCase{.Name = "DeveloperWithAnImpossibleDate",
                    .Arguments = {"developer", "Фирма", "1.1.2000", "31.4.2005"},
                    .Status = 64,
                    .Out = "",
                    .Err = "catalog-tool: the last day '31.4.2005': Invalid argument to date "
                           "encode." +
                           DeveloperUsage},
        // Nothing is found, as in the window, with a note of the likely slip.
        TSearchCase{.Name = "DeveloperWithThePeriodReversed",
                    .Arguments = {"developer", "Soft", "15.6.2005", "1.1.2005"},
                    .Status = 1,
                    .Out = "",
                    .Err = "catalog-tool: note: the period ends (1.1.2005) before it starts "
                           "(15.6.2005); give the first day first\n"},
        TSearchCase{.Name = "DeveloperOfNoneInAPeriodHasNoNote",
                    .Arguments = {"developer", "Nobody", "1.1.2005", "15.6.2005"},
                    .Status = 1},
        TSearchCase{.Name = "DeveloperWithoutRecordsConvertsNothing",
                    .Arguments = {"developer", "Nobody", "x.y.z", "x.y.z"},
                    .Status = 1},
        TSearchCase{.Name = "MissingCatalogue",
                    .Arguments = {"--file", "none.dat", "find", "Editor"},
                    .Status = 2,
                    .Out = "",
                    .Err = "catalog-tool: none.dat: File not found.\n"},
        TSearchCase{.Name = "MissingFolder",
                    .Arguments = {"--file", "nowhere/baza.dat", "small", "2005"},
                    .Status = 2,
                    .Out = "",
                    .Err = "catalog-tool: nowhere/baza.dat: Invalid filename: there is no folder "
                           "nowhere/; make it, or name another catalogue with --file\n"},
        TSearchCase{.Name = "CatalogueThatIsAFolder",
                    .Arguments = {"--file", "other", "developer", "Soft", "1.1.1", "1.1.1"},
                    .Status = 2,
                    .Out = "",
                    .Err = "catalog-tool: other: File access denied.\n"},
        // Formats for scripts: a name holding " - " stays one field.
        TSearchCase{.Name = "SmallAsCsv",
                    .Arguments = {"small", "2005", "--format", "csv"},
                    .Status = 0,
                    .Out = "name,release_date,developer,memory_kb\r\nEditor,2005-06-15,Soft,48\r\n"
                           "Small,2005-01-01,Soft,63\r\nМинус,2005-03-03,Фирма,-1\r\n"},
        TSearchCase{.Name = "FindAsJson",
                    .Arguments = {"find", "A - B", "--format", "json"},
                    .Status = 0,
                    .Out = "{\"name\":\"A - B\",\"release_date\":\"2001-02-03\",\"developer\":"
                           "\"C - D\",\"memory_kb\":5}\n"},
        TSearchCase{.Name = "DeveloperAsJson",
                    .Arguments = {"developer", "C - D", "1.1.2001", "1.1.2002", "--format=JSON"},
                    .Status = 0,
                    .Out = "{\"name\":\"A - B\",\"release_date\":\"2001-02-03\",\"developer\":"
                           "\"C - D\",\"memory_kb\":5}\n"},
        TSearchCase{.Name = "NothingFoundAsCsvIsEmpty",
                    .Arguments = {"small", "1990", "--format", "csv"},
                    .Status = 1}),
    [](const ::testing::TestParamInfo<TSearchCase>& info) { return std::string(info.param.Name); });

} // namespace
} // namespace catalog::tool
