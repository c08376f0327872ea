// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

// A catalogue that is not a regular file, such as a device or a named pipe, has no
// records: every search ends at once with an empty list instead of reading forever or
// waiting for a writer.
#include "catalogue_actions.h"
#include "child_process.h"
#include "support/temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace catalog::hardening {
namespace {

namespace fs = std::filesystem;

// A search still running after this long is taken to hang.
constexpr unsigned WatchdogSeconds = 5;

struct TOddFileCase {
    const char* Name;
    TAction Search;
    bool (*Make)();
};

bool LinkToZeros() {
    fs::create_symlink("/dev/zero", "baza.dat");
    return true;
}

bool NamedPipe() {
    return ::mkfifo("baza.dat", 0644) == 0;
}

std::vector<TOddFileCase> OddFileCases() {
    std::vector<TOddFileCase> cases;
    for (const TAction search :
         {TAction::FindProduct, TAction::SmallPrograms, TAction::DeveloperPrograms}) {
        cases.push_back({"LinkToDevZero", search, LinkToZeros});
        cases.push_back({"NamedPipe", search, NamedPipe});
    }
    return cases;
}

void PrintTo(const TOddFileCase& odd, std::ostream* out) {
    *out << odd.Name << ActionName(odd.Search);
}

class OddCatalogueFile : public ::testing::TestWithParam<TOddFileCase> {};

TEST_P(OddCatalogueFile, SearchEndsAtOnceWithNoRecords) {
    const TOddFileCase& odd = GetParam();
    testing::TTempWorkingFolder folder;
    ASSERT_TRUE(odd.Make()) << "cannot make the catalogue";
    const TChildResult result = RunInChild([&]() -> std::string {
        ::alarm(WatchdogSeconds); // ends the child with SIGALRM if the search hangs
        TCatalogueFile file;
        const testing::TOutcome outcome = Perform(file, odd.Search);
        const testing::TOutcome expected{{"clear"}, ""};
        if (outcome != expected)
            return Describe(outcome);
        return file.IsOpen() ? "the catalogue was left open" : "";
    });
    EXPECT_TRUE(result.Passed) << result.Message;
}

INSTANTIATE_TEST_SUITE_P(Searches, OddCatalogueFile, ::testing::ValuesIn(OddFileCases()),
                         [](const ::testing::TestParamInfo<TOddFileCase>& info) {
                             return std::string(info.param.Name) + ActionName(info.param.Search);
                         });

} // namespace
} // namespace catalog::hardening
