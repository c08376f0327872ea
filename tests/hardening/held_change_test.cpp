// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
//
// Changes of the whole catalogue (delete, edit, replace) beside running programs: an
// appender and a search held at a chosen point while a change is made, then let go; and
// the change killed at each of its steps. The catalogue is the old one or the new one,
// and a running appender's records all end up in the one in place.
#include "operations/appending.h"
#include "operations/searches.h"
#include "support/catalogue_bytes.h"
#include "support/recording_output.h"
#include "support/temp_folder.h"
#include "tool_child.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/syscall.h>
#include <sys/wait.h>

namespace catalog::hardening {
namespace {

namespace fs = std::filesystem;
using testing::Product;

std::vector<TProductRecord> Numbered(int first, int count) {
    std::vector<TProductRecord> records;
    for (int n = first; n < first + count; ++n)
        records.push_back(Product("P" + std::to_string(n), 1, 1, 2005, "Dev", n % 60));
    return records;
}

std::string TextOf(const fs::path& file) {
    const auto bytes = testing::ReadAllBytes(file);
    return {bytes.begin(), bytes.end()};
}

class HeldChange : public ::testing::Test {
  protected:
    void SetUp() override { testing::WriteCatalogue(Numbered(1, 5)); }

    testing::TTempWorkingFolder folder_;
    const std::string path_ = fs::canonical(folder_.Path()).string();
};

// The add window keeps the catalogue open between presses. Held before its second
// press takes the lock, while the first record is deleted: the record of its first press
// is in the new catalogue, and its second press goes into that catalogue too.
TEST_F(HeldChange, AnAppenderHeldDuringADeletionAddsToTheNewCatalogue) {
    int locks = 0;
    const THoldRule at_second_lock = [&](pid_t, const TSystemCallStop& stop) {
        return stop.Entry && stop.Number == SYS_flock && (stop.Arguments[1] & LOCK_EX) != 0 &&
               ++locks == 2;
    };
    const THeldChildResult result = RunHeldChild(
        [] {
            TCatalogueFile file;
            BeginAppending(file);
            AddProduct(file, "First press", "1", "1", "2005", "Dev", "1");
            AddProduct(file, "Second press", "1", "1", "2005", "Dev", "2");
            EndAppending(file);
            return std::string();
        },
        at_second_lock,
        [] {
            const int status = RunToolToEnd({"delete", "1"});
            return status == 0 ? std::string() : "delete failed: " + TextOf("err.txt");
        });
    if (result.Child.Skipped)
        GTEST_SKIP() << result.Child.Message;
    ASSERT_TRUE(result.Held);
    EXPECT_EQ(result.WhileHeld, "");
    EXPECT_TRUE(result.Child.Passed) << result.Child.Message;
    std::vector<TProductRecord> expected = Numbered(2, 4);
    expected.push_back(Product("First press", 1, 1, 2005, "Dev", 1));
    expected.push_back(Product("Second press", 1, 1, 2005, "Dev", 2));
    EXPECT_EQ(testing::ReadCatalogue(), expected);
    std::vector<TProductRecord> backup = Numbered(1, 5);
    backup.push_back(Product("First press", 1, 1, 2005, "Dev", 1));
    EXPECT_EQ(testing::DecodeCatalogue(testing::ReadAllBytes("baza.dat~")), backup);
}

// A search that has read its first block when the catalogue is replaced reads the old
// catalogue to its end: every old line, none of the new.
TEST_F(HeldChange, ASearchHeldDuringAReplacementListsTheOldCatalogueWhole) {
    constexpr int OldCount = 5000; // more than one block of the search
    testing::WriteCatalogue(Numbered(1, OldCount));
    std::string csv = "name,release_date,developer,memory_kb\n";
    for (int n = 0; n < 10; ++n)
        csv += "New " + std::to_string(n) + ",2005-01-01,Dev,1\n";
    testing::WriteAllBytes("new.csv", std::vector<unsigned char>(csv.begin(), csv.end()));
    const std::string catalogue = path_ + "/baza.dat";
    const THoldRule after_first_read = HoldAfterFirstReadOf(catalogue);
    const THeldChildResult result = RunHeldChild(
        [] {
            TCatalogueFile file;
            testing::TRecordingOutput output;
            ListSmallProgramsOfYear(file, "2005", output);
            if (output.Lines().size() != OldCount)
                return "listed " + std::to_string(output.Lines().size()) + " lines";
            for (std::size_t n = 0; n < output.Lines().size(); ++n) {
                if (!output.Lines()[n].starts_with("P" + std::to_string(n + 1) + " - "))
                    return "line " + std::to_string(n + 1) + " is " + output.Lines()[n];
            }
            return std::string();
        },
        after_first_read,
        [] {
            const int status = RunToolToEnd({"replace", "new.csv"});
            return status == 0 ? std::string() : "replace failed: " + TextOf("err.txt");
        });
    if (result.Child.Skipped)
        GTEST_SKIP() << result.Child.Message;
    ASSERT_TRUE(result.Held) << "the search never read the catalogue";
    EXPECT_EQ(result.WhileHeld, "");
    EXPECT_TRUE(result.Child.Passed) << result.Child.Message;
    EXPECT_EQ(testing::ReadCatalogue().size(), 10u);
}

struct TKilledChange {
    const char* Name;
    std::vector<std::string> Arguments;
    std::vector<TProductRecord> After;
};

void PrintTo(const TKilledChange& change, std::ostream* out) {
    *out << change.Name;
}

const std::vector<TKilledChange>& KilledChanges() {
    static const std::vector<TKilledChange> changes{
        {"Delete",
         {"delete", "2"},
         [] {
             auto records = Numbered(1, 5);
             records.erase(records.begin() + 1);
             return records;
         }()},
        {"Edit",
         {"edit", "3", "--name", "Edited"},
         [] {
             auto records = Numbered(1, 5);
             records[2].Name = Product("Edited", 1, 1, 2005, "Dev", 0).Name;
             return records;
         }()},
        {"Replace", {"replace", "new.csv"}, Numbered(100, 2)},
    };
    return changes;
}

// The steps every change takes, and whether the new catalogue is in place at each.
const std::pair<const char*, bool> Steps[] = {
    {"lock catalogue", false}, {"create new", false}, {"sync new", false},
    {"rename", false},         {"sync folder", true},
};

class KilledChange : public HeldChange, public ::testing::WithParamInterface<TKilledChange> {};

TEST_P(KilledChange, LeavesTheOldOrTheNewCatalogueAtEachStep) {
    const TKilledChange& change = GetParam();
    std::string csv = "name,release_date,developer,memory_kb\n";
    for (const int n : {100, 101})
        csv += "P" + std::to_string(n) + ",2005-01-01,Dev," + std::to_string(n % 60) + "\n";
    testing::WriteAllBytes("new.csv", std::vector<unsigned char>(csv.begin(), csv.end()));
    const std::vector<unsigned char> old_bytes = testing::CatalogueBytes(Numbered(1, 5));
    const std::vector<unsigned char> new_bytes = testing::CatalogueBytes(change.After);
    for (const auto& [step, new_from_here] : Steps) {
        SCOPED_TRACE(step);
        testing::WriteAllBytes("baza.dat", old_bytes);
        pid_t child = 0;
        const THeldChildResult result =
            RunHeldChild([&] { return BecomeTool(change.Arguments); },
                         [&, step = std::string(step)](pid_t traced, const TSystemCallStop& stop) {
                             child = traced;
                             return StepOf(traced, stop, path_) == step;
                         },
                         [&] {
                             ::kill(child, SIGKILL);
                             return std::string();
                         });
        if (result.Child.Skipped)
            GTEST_SKIP() << result.Child.Message;
        ASSERT_TRUE(result.Held) << "the change never reached the step";
        EXPECT_TRUE(WIFSIGNALED(result.Status) && WTERMSIG(result.Status) == SIGKILL);
        EXPECT_EQ(testing::ReadAllBytes("baza.dat"), new_from_here ? new_bytes : old_bytes);
        EXPECT_EQ(RunToolToEnd({"check"}), 0) << TextOf("out.txt");
        // Made again from the old catalogue, the change goes through and leaves nothing
        // of the killed one behind.
        if (!new_from_here) {
            ASSERT_EQ(RunToolToEnd(change.Arguments), 0) << TextOf("err.txt");
            EXPECT_EQ(testing::ReadAllBytes("baza.dat"), new_bytes);
        }
        EXPECT_FALSE(fs::exists("baza.dat.unfinished"));
    }
}

INSTANTIATE_TEST_SUITE_P(Changes, KilledChange, ::testing::ValuesIn(KilledChanges()),
                         [](const ::testing::TestParamInfo<TKilledChange>& info) {
                             return std::string(info.param.Name);
                         });

} // namespace
} // namespace catalog::hardening
