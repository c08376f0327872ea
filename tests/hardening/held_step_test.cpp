// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

// Races between two programs using one catalogue, each played out exactly: one program
// is held at a chosen system call while the other changes the catalogue, then goes on.
#include "conversions/text_field.h"
#include "operations/appending.h"
#include "operations/searches.h"
#include "support/catalogue_bytes.h"
#include "support/recording_output.h"
#include "support/temp_folder.h"
#include "traced_child.h"

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/syscall.h>

namespace catalog::hardening {
namespace {

using testing::Product;

// The flags an open that creates passes, or 0 for a call that does not open.
std::uint64_t OpenFlags(const TSystemCallStop& stop, std::uint64_t& path_address) {
    switch (stop.Number) {
#ifdef SYS_open
    case SYS_open:
        path_address = stop.Arguments[0];
        return stop.Arguments[1];
#endif
#ifdef SYS_creat
    case SYS_creat:
        path_address = stop.Arguments[0];
        return O_CREAT | O_WRONLY | O_TRUNC;
#endif
    case SYS_openat:
        path_address = stop.Arguments[1];
        return stop.Arguments[2];
    default:
        return 0;
    }
}

std::string Listed(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += "[" + line + "] ";
    return text;
}

// A search whose first read stops inside stray bytes at the end of the catalogue; before
// it reads on, another program appends a record over those bytes. The search must list
// that record whole, never one made of the old stray bytes and the new record's tail.
TEST(HeldSearch, RecordAppendedOverStrayBytesMidReadIsListedWholeAndNoOtherAppears) {
    testing::TTempWorkingFolder folder;
    std::vector<unsigned char> bytes =
        testing::CatalogueBytes({Product("Alpha", 15, 6, 2005, "Soft", 10)});
    // What an appender killed part way through a record leaves: a name "ZZZZZ", no more.
    const std::string stray = "\x05ZZZZZ";
    bytes.insert(bytes.end(), stray.begin(), stray.end());
    bytes.resize(bytes.size() + 20 - stray.size(), 0);
    testing::WriteAllBytes("baza.dat", bytes);
    const std::string catalogue = std::filesystem::canonical("baza.dat").string();

    // Held at the first system call after its first read of the catalogue has returned.
    const THoldRule after_first_read = HoldAfterFirstReadOf(catalogue);
    const THeldChildResult result = RunHeldChild(
        [] {
            TCatalogueFile file;
            testing::TRecordingOutput output;
            ListSmallProgramsOfYear(file, "2005", output);
            const std::vector<std::string> expected{"Alpha - Soft - 15.6.2005 - 10",
                                                    "Delta - Soft - 15.6.2005 - 10"};
            return output.Lines() == expected ? "" : "listed " + Listed(output.Lines());
        },
        after_first_read,
        [] {
            testing::AddProductsOneByOne({Product("Delta", 15, 6, 2005, "Soft", 10)});
            return std::string();
        });
    if (result.Child.Skipped)
        GTEST_SKIP() << result.Child.Message;
    ASSERT_TRUE(result.Held) << "the search never read the catalogue";
    EXPECT_EQ(result.WhileHeld, "");
    EXPECT_TRUE(result.Child.Passed) << result.Child.Message;
}

// Two programs begin appending to a catalogue that is not there yet. One is held just
// before the opening that would create it; meanwhile the other creates the catalogue and
// appends. When the first goes on, the records already there must stay.
TEST(HeldAppend, CreatingTheMissingCatalogueKeepsWhatAnotherProgramAppendedMeanwhile) {
    testing::TTempWorkingFolder folder;
    const THoldRule at_creating_open = [](pid_t child, const TSystemCallStop& stop) {
        std::uint64_t path_address = 0;
        return stop.Entry && (OpenFlags(stop, path_address) & O_CREAT) != 0 &&
               ChildText(child, path_address) == CatalogueFileName;
    };
    const std::vector<TProductRecord> others{Product("Other 1", 1, 1, 2001, "Soft", 1),
                                             Product("Other 2", 1, 1, 2002, "Soft", 2),
                                             Product("Other 3", 1, 1, 2003, "Soft", 3)};
    const THeldChildResult result = RunHeldChild(
        [] {
            TCatalogueFile file;
            BeginAppending(file);
            AddProduct(file, "Held", "15", "6", "2005", "Soft", "48");
            EndAppending(file);
            return std::string();
        },
        at_creating_open,
        [&] {
            if (std::filesystem::exists("baza.dat"))
                return std::string("the catalogue was there before the other program began");
            testing::AppendProducts(others);
            return std::string();
        });
    if (result.Child.Skipped)
        GTEST_SKIP() << result.Child.Message;
    ASSERT_TRUE(result.Held) << "appending never created the catalogue";
    EXPECT_EQ(result.WhileHeld, "");
    EXPECT_TRUE(result.Child.Passed) << result.Child.Message;
    std::vector<TProductRecord> expected = others;
    expected.push_back(Product("Held", 15, 6, 2005, "Soft", 48));
    EXPECT_EQ(testing::ReadCatalogue(), expected);
}

} // namespace
} // namespace catalog::hardening
