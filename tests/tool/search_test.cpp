// The three searches from the shell print what the windows show, and their errors
// what the error box shows.
#include "tool_test_support.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace catalog::tool {
namespace {

using namespace catalog::testing;
using testing::RunTool;

struct TSearchCase {
    const char* Name;
    std::vector<std::string> Arguments;
    int Status = 0;
    std::string Out = {};
    std::string Err = {};
};

// Failures name the case rather than dump its bytes.
void PrintTo(const TSearchCase& value, std::ostream* out) {
    *out << value.Name;
}

class Search : public ::testing::TestWithParam<TSearchCase> {
  protected:
    void SetUp() override {
        const auto bytes = CatalogueBytes(std::vector<TProductRecord>{
            Product("Editor", 15, 6, 2005, "Soft", 48),
            Product("Small", 1, 1, 2005, "Soft", 63),
            Product("Big", 2, 1, 2005, "Soft", 64),
            Product("Минус", 3, 3, 2005, "Фирма", -1),
            Product("Editor", 1, 1, 2000, "Фирма", 7),
        });
        WriteAllBytes(folder_.Path() / CatalogueFileName, bytes);
        std::filesystem::create_directory(folder_.Path() / "other");
        WriteAllBytes(folder_.Path() / "other" / "copy.dat", bytes);
        std::filesystem::create_directory(folder_.Path() / "empty");
        WriteAllBytes(folder_.Path() / "empty" / "baza.dat", std::vector<unsigned char>{});
    }

    TTempFolder folder_;
};

TEST_P(Search, PrintsWhatTheWindowShows) {
    const TSearchCase& search = GetParam();
    const auto result = RunTool(search.Arguments, {.Folder = folder_.Path()});
    EXPECT_EQ(result.Status, search.Status);
    EXPECT_EQ(result.Out, search.Out);
    EXPECT_EQ(result.Err, search.Err);
}

const std::string EditorOfFirma = "Дата выпуска: 1.1.2000\nРазработчик: Фирма\n"
                                  "Объем памяти (KB): 7\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, Search,
    ::testing::Values(
        // The later of two records with the name.
        TSearchCase{.Name = "FindShowsTheLastMatch",
                    .Arguments = {"find", "Editor"},
                    .Status = 0,
                    .Out = EditorOfFirma},
        TSearchCase{.Name = "FindIsExact", .Arguments = {"find", "editor"}},
        TSearchCase{.Name = "FindAnEmptyName", .Arguments = {"find", ""}},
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
                    .Status = 1,
                    .Out = "",
                    .Err = "catalog-tool: Неверный ввод!\n"},
        TSearchCase{.Name = "SmallOverAnEmptyCatalogueConvertsNothing",
                    .Arguments = {"--file", "empty/baza.dat", "small", "XX"}},
        TSearchCase{.Name = "DeveloperWithinAPeriodBothEndsIncluded",
                    .Arguments = {"developer", "Soft", "1.1.2005", "15.6.2005"},
                    .Status = 0,
                    .Out = "Editor - Soft - 15.6.2005 - 48\nSmall - Soft - 1.1.2005 - 63\n"
                           "Big - Soft - 2.1.2005 - 64\n"},
        TSearchCase{.Name = "DeveloperWithTheBoxesInitialTexts",
                    .Arguments = {"developer", "Soft", "DD.MM.YY", "DD.MM.YY"},
                    .Status = 1,
                    .Out = "",
                    .Err = "catalog-tool: 'DD' is not a valid integer value.\n"},
        TSearchCase{.Name = "DeveloperWithAnImpossibleDate",
                    .Arguments = {"developer", "Фирма", "1.1.2000", "31.4.2005"},
                    .Status = 1,
                    .Out = "",
                    .Err = "catalog-tool: Invalid argument to date encode.\n"},
        TSearchCase{.Name = "DeveloperWithoutRecordsConvertsNothing",
                    .Arguments = {"developer", "Nobody", "x.y.z", "x.y.z"}},
        TSearchCase{.Name = "MissingCatalogue",
                    .Arguments = {"--file", "none.dat", "find", "Editor"},
                    .Status = 1,
                    .Out = "",
                    .Err = "catalog-tool: none.dat: File not found.\n"},
        TSearchCase{.Name = "MissingFolder",
                    .Arguments = {"--file", "nowhere/baza.dat", "small", "2005"},
                    .Status = 1,
                    .Out = "",
                    .Err = "catalog-tool: nowhere/baza.dat: Invalid filename.\n"},
        TSearchCase{.Name = "CatalogueThatIsAFolder",
                    .Arguments = {"--file", "other", "developer", "Soft", "1.1.1", "1.1.1"},
                    .Status = 1,
                    .Out = "",
                    .Err = "catalog-tool: other: File access denied.\n"}),
    [](const ::testing::TestParamInfo<TSearchCase>& info) { return std::string(info.param.Name); });

} // namespace
} // namespace catalog::tool
