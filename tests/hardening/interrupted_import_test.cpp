// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
//
// An import is whole or absent at every instant: stopped at each step of its batch (by a
// kill, Ctrl-C, SIGTERM or a closed terminal's SIGHUP), it leaves the old catalogue or
// the new one, and the next program that writes goes on from there. The steps that make
// an add and an import durable come in the order that makes them so.
#include "operations/appending.h"
#include "sample_catalogue.h"
#include "support/catalogue_bytes.h"
#include "support/temp_folder.h"
#include "tool_child.h"

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace catalog::hardening {
namespace {

namespace fs = std::filesystem;

constexpr int OldRecords = 3;
// Three blocks of writes to the new file.
constexpr int ImportedRows = 10000;

std::vector<unsigned char> OldBytes() {
    std::vector<unsigned char> bytes;
    for (int n = 0; n < OldRecords; ++n) {
        const auto record = NumberedProductBytes(n);
        bytes.insert(bytes.end(), record.begin(), record.end());
    }
    return bytes;
}

TProductRecord Row(int n) {
    return testing::Product("Row " + std::to_string(n), 3, 2, 2001, "Dev", n);
}

// The CSV of rows first to first + count - 1.
void WriteCsv(const fs::path& file, int first, int count) {
    std::string text = "name,release_date,developer,memory_kb\n";
    for (int n = first; n < first + count; ++n)
        text += "Row " + std::to_string(n) + ",2001-02-03,Dev," + std::to_string(n) + "\n";
    testing::WriteAllBytes(file, std::vector<unsigned char>(text.begin(), text.end()));
}

// The old bytes followed by rows first to first + count - 1.
std::vector<unsigned char> WithRows(std::vector<unsigned char> bytes, int first, int count) {
    std::vector<TProductRecord> rows;
    for (int n = first; n < first + count; ++n)
        rows.push_back(Row(n));
    const auto added = testing::CatalogueBytes(rows);
    bytes.insert(bytes.end(), added.begin(), added.end());
    return bytes;
}

std::string TextOf(const fs::path& file) {
    const auto bytes = testing::ReadAllBytes(file);
    return {bytes.begin(), bytes.end()};
}

class ImportFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::WriteAllBytes("baza.dat", OldBytes());
        WriteCsv("rows.csv", 0, ImportedRows);
    }

    testing::TTempWorkingFolder folder_;
    const std::string path_ = fs::canonical(folder_.Path()).string();
};

// A hold at the count-th time the child takes the step; the child's id is kept.
THoldRule HoldAtStep(const std::string& folder, const std::string& step, int count,
                     pid_t& child_id) {
    return [=, &child_id, seen = 0](pid_t child, const TSystemCallStop& stop) mutable {
        child_id = child;
        return StepOf(child, stop, folder) == step && ++seen == count;
    };
}

struct TStopCase {
    const char* Name;
    const char* Step;
    int Count;
    int Signal;
    // Whether the catalogue is the new one from the held step on.
    bool NewFromHere;
};

void PrintTo(const TStopCase& stop, std::ostream* out) {
    *out << stop.Name;
}

class StoppedImport : public ImportFolder, public ::testing::WithParamInterface<TStopCase> {};

TEST_P(StoppedImport, LeavesTheOldOrTheNewCatalogueAndTheNextWriterGoesOn) {
    const TStopCase& stop = GetParam();
    const std::vector<unsigned char> old_bytes = OldBytes();
    const std::vector<unsigned char> new_bytes = WithRows(old_bytes, 0, ImportedRows);
    // A search that opened the catalogue before the import reads on from its own file.
    TCatalogueFile early_reader;
    early_reader.Bind("baza.dat");
    early_reader.OpenForReading();

    pid_t child = 0;
    const THeldChildResult result = RunHeldChild(
        [] {
            return BecomeTool({"import", "rows.csv"});
        },
        HoldAtStep(path_, stop.Step, stop.Count, child),
        [&]() -> std::string {
            const auto seen = testing::ReadAllBytes("baza.dat");
            if (seen != (stop.NewFromHere ? new_bytes : old_bytes))
                return "a reader starting now sees " + std::to_string(seen.size()) + " bytes";
            if (early_reader.RecordCount() != OldRecords)
                return "a reader that began before sees " +
                       std::to_string(early_reader.RecordCount()) + " records";
            ::kill(child, stop.Signal);
            return {};
        });
    if (result.Child.Skipped)
        GTEST_SKIP() << result.Child.Message;
    ASSERT_TRUE(result.Held) << "the import never reached " << stop.Step;
    EXPECT_EQ(result.WhileHeld, "");
    ASSERT_TRUE(WIFSIGNALED(result.Status) && WTERMSIG(result.Status) == stop.Signal)
        << "status " << result.Status << ", " << TextOf("err.txt");
    EXPECT_EQ(testing::ReadAllBytes("baza.dat"), stop.NewFromHere ? new_bytes : old_bytes);
    if (stop.Signal != SIGKILL) {
        EXPECT_NE(TextOf("err.txt").find("nothing was written to baza.dat"), std::string::npos)
            << TextOf("err.txt");
        EXPECT_FALSE(fs::exists("baza.dat.unfinished"));
    }

    EXPECT_EQ(RunToolToEnd({"check"}), 0) << TextOf("out.txt");
    // What a killed import left is named, though it is not the catalogue.
    EXPECT_EQ(TextOf("err.txt").find("baza.dat.unfinished was left by an import") !=
                  std::string::npos,
              fs::exists("baza.dat.unfinished"))
        << TextOf("err.txt");
    WriteCsv("more.csv", ImportedRows, 1);
    ASSERT_EQ(RunToolToEnd({"import", "more.csv"}), 0) << TextOf("err.txt");
    EXPECT_EQ(testing::ReadAllBytes("baza.dat"),
              WithRows(stop.NewFromHere ? new_bytes : old_bytes, ImportedRows, 1));
    EXPECT_FALSE(fs::exists("baza.dat.unfinished")) << "the next import left the unfinished file";
}

INSTANTIATE_TEST_SUITE_P(
    Steps, StoppedImport,
    ::testing::Values(TStopCase{"KilledBeforeTheBatch", "lock catalogue", 1, SIGKILL, false},
                      TStopCase{"KilledWhileWritingTheNewFile", "write new", 2, SIGKILL, false},
                      TStopCase{"KilledAfterTheRenameBeforeTheFolderSync", "sync folder", 1,
                                SIGKILL, true},
                      TStopCase{"InterruptedWhileWriting", "write new", 2, SIGINT, false},
                      TStopCase{"TerminatedWhileWriting", "write new", 2, SIGTERM, false},
                      TStopCase{"HungUpWhileWriting", "write new", 2, SIGHUP, false},
                      TStopCase{"InterruptedWhileCopying", "copy to new", 1, SIGINT, false}),
    [](const ::testing::TestParamInfo<TStopCase>& info) { return std::string(info.param.Name); });

// Every step the child takes on the catalogue, in order, a run of one step counted once.
std::vector<std::string> StepsOf(const std::function<std::string()>& body,
                                 const std::string& folder, std::string& problem) {
    std::vector<std::string> steps;
    const THeldChildResult result = RunHeldChild(
        body,
        [&](pid_t child, const TSystemCallStop& stop) {
            const std::string step = StepOf(child, stop, folder);
            if (!step.empty() && (steps.empty() || steps.back() != step))
                steps.push_back(step);
            return false;
        },
        [] { return std::string(); });
    problem = result.Child.Skipped ? "skip: " + result.Child.Message : result.Child.Message;
    return steps;
}

// An add writes the record in place and syncs its data before it returns, all under
// the lock.
TEST_F(ImportFolder, AnAddSyncsItsRecordBeforeItReturns) {
    std::string problem;
    const auto steps = StepsOf(
        [] {
            TCatalogueFile file;
            BeginAppending(file);
            AddNumberedProduct(file, OldRecords);
            return std::string();
        },
        path_, problem);
    if (problem.starts_with("skip: "))
        GTEST_SKIP() << problem;
    EXPECT_EQ(steps, (std::vector<std::string>{"lock catalogue", "write catalogue",
                                               "sync catalogue", "unlock catalogue"}))
        << problem;
}

// An import writes and syncs the new file before it renames it into place, and syncs the
// folder after: a power cut at any point leaves the old catalogue or the new one.
TEST_F(ImportFolder, AnImportSyncsTheNewFileBeforeTheRenameAndTheFolderAfter) {
    std::string problem;
    const auto steps = StepsOf([] { return BecomeTool({"import", "rows.csv"}); }, path_, problem);
    if (problem.starts_with("skip: "))
        GTEST_SKIP() << problem;
    EXPECT_EQ(steps,
              (std::vector<std::string>{"lock catalogue", "create new", "copy to new", "write new",
                                        "chmod new", "sync new", "lock new", "rename",
                                        "open folder", "sync folder", "unlock catalogue"}));
    EXPECT_EQ(testing::ReadAllBytes("baza.dat"), WithRows(OldBytes(), 0, ImportedRows));
}

// Whether another open of the file could take the append lock now.
std::string LockTakenBy(const std::string& what, int handle) {
    if (handle < 0)
        return "cannot open " + what;
    const bool free = ::flock(handle, LOCK_EX | LOCK_NB) == 0;
    ::close(handle);
    return free ? "a writer could take the lock on " + what + " before the rename was synced"
                : std::string();
}

// Until the folder holding the renamed catalogue is synced, neither a writer still
// holding the old file nor one opening the new one may add a record: it would be told
// its record is saved in a file a power cut could still take back.
TEST_F(ImportFolder, NoWriterGetsInBeforeTheRenameIsSynced) {
    const int old_file = ::open("baza.dat", O_RDWR | O_CLOEXEC);
    ASSERT_GE(old_file, 0);
    pid_t child = 0;
    const THeldChildResult result = RunHeldChild(
        [] {
            return BecomeTool({"import", "rows.csv"});
        },
        HoldAtStep(path_, "sync folder", 1, child),
        [&]() -> std::string {
            std::string problem = LockTakenBy("the old file", ::dup(old_file));
            if (problem.empty())
                problem = LockTakenBy("the new file", ::open("baza.dat", O_RDWR | O_CLOEXEC));
            return problem;
        });
    ::close(old_file);
    if (result.Child.Skipped)
        GTEST_SKIP() << result.Child.Message;
    ASSERT_TRUE(result.Held) << "the import never synced the folder";
    EXPECT_EQ(result.WhileHeld, "");
    EXPECT_EQ(testing::ReadAllBytes("baza.dat"), WithRows(OldBytes(), 0, ImportedRows));
}

} // namespace
} // namespace catalog::hardening
