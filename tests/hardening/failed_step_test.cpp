// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
//
// Each step of putting a file in place fails once, as a full disk, a dying disk, a
// process short of descriptors or a refused folder would make it fail, for the
// catalogue's changes and for export -o. The tool names the failure, and what is on the
// disk is the old file untouched, or the new one in place where only the folder's sync
// failed, never a stray file beside it.
#include "sample_catalogue.h"
#include "support/catalogue_bytes.h"
#include "support/temp_folder.h"
#include "tool_child.h"

#include <cerrno>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/wait.h>

namespace catalog::hardening {
namespace {

namespace fs = std::filesystem;

// One row of the table at the end: the command to run, the step to fail with which error, and what
// the tool must then answer. Arguments reaches the tool through BecomeTool, Step and Error go to
// FailStep, and the remaining fields are compared after the child has ended.
struct TFailedStep {
    const char* Name;
    std::vector<std::string> Arguments;
    // Handed to FailStep as it stands, so it must be spelled as that function knows it, for
    // example "sync new" or "open folder".
    const char* Step;
    // The errno value the failed call gives. It is not the exit status: a row with ENOSPC here
    // still expects 2 in Status.
    int Error;
    int Status;
    // The whole of err.txt, compared exactly, so the closing newline belongs to it.
    std::string Err;
    // The new file is in place: the failure came after the rename.
    bool InPlace = false;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TFailedStep. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const TFailedStep& value, std::ostream* out) {
    *out << value.Name;
}

std::string TextOf(const fs::path& file) {
    const auto bytes = testing::ReadAllBytes(file);
    return {bytes.begin(), bytes.end()};
}

// A line of its own, put after an error text that ends with a full stop and a newline.
const std::string Unchanged = "catalog-tool: nothing was written to baza.dat\n";
// Goes on in the same line as the error, so the rows using it leave out the full stop and newline
// before it: "I/O error 1005" is followed directly by the semicolon.
const std::string ChangeMade = "; the change is made, but a power cut could still take it back\n";
const std::vector<std::string> Import = {"import", "new.csv"};
const std::vector<std::string> Export = {"export", "-o", "out.csv"};

class FailedStep : public ::testing::TestWithParam<TFailedStep> {
  protected:
    // On other processors the skip returns from here at once, and GoogleTest then leaves the test
    // body out as well.
    void SetUp() override {
#if !defined(__x86_64__)
        GTEST_SKIP() << "a system call's result is changed here only on x86-64";
#endif
        AppendNumberedProducts(0, 3);
        // A single product that is not among the three numbered ones, so a finished import or
        // replace changes the bytes of baza.dat.
        const std::string csv = "name,release_date,developer,memory_kb\nNew,2005-06-15,Soft,48\n";
        testing::WriteAllBytes("new.csv", std::vector<unsigned char>(csv.begin(), csv.end()));
        // An export target that already exists, with contents no export gives, so that an
        // untouched file can be told from a replaced one.
        testing::WriteAllBytes("out.csv", std::vector<unsigned char>{'o', 'l', 'd', '\n'});
    }

    // Must be declared before path_, which is initialised from it; canonical also needs the folder
    // to exist already.
    testing::TTempWorkingFolder folder_;
    const std::string path_ = fs::canonical(folder_.Path()).string();
};

// Runs the row's command in a child with the chosen step failing, then checks in turn the exit
// status, the error text, the file the command was to replace, the file it had no business with,
// and the names left in the folder.
TEST_P(FailedStep, IsNamedAndLeavesTheOldFileOrTheNewOneAndNothingElse) {
    const TFailedStep& failed = GetParam();
    const bool exporting = failed.Arguments[0] == "export";
    const auto catalogue_before = testing::ReadAllBytes("baza.dat");
    // The last callable has nothing to do and returns an empty text.
    const THeldChildResult result =
        RunHeldChild([&] { return BecomeTool(failed.Arguments); },
                     FailStep(path_, failed.Step, failed.Error), [] { return std::string(); });
    // Only Skipped is asked for, not Passed: these rows expect the tool to exit with an error, so
    // its status is compared with the row's own below.
    if (result.Child.Skipped)
        GTEST_SKIP() << result.Child.Message;
    // Has to stop the test when it fails, because WEXITSTATUS means something only for a child
    // that exited by itself.
    ASSERT_TRUE(WIFEXITED(result.Status)) << "status " << result.Status;
    EXPECT_EQ(WEXITSTATUS(result.Status), failed.Status);
    EXPECT_EQ(TextOf("err.txt"), failed.Err);
    if (exporting) {
        EXPECT_EQ(testing::ReadAllBytes("baza.dat"), catalogue_before);
        // Both sides are truth values: ExportSyncFull has InPlace false, so the text must still be
        // "old"; ExportFolderSyncBroken has it true, so the text must differ. What the new text
        // holds is not checked.
        EXPECT_EQ(TextOf("out.csv") == "old\n", !failed.InPlace);
    } else {
        // The same comparison for the catalogue: after DeleteFolderSyncBroken the bytes must have
        // changed, after EditSyncBroken they must be the old ones.
        EXPECT_EQ(testing::ReadAllBytes("baza.dat") == catalogue_before, !failed.InPlace);
        EXPECT_EQ(TextOf("out.csv"), "old\n");
    }
    ExpectOnlyFilesNamed({"baza.dat", "baza.dat~", "new.csv", "out.csv"});
}

// Catalogue commands word an error the program's way, export the system's way: ENOSPC is "Disk
// full." for import but "No space left on device" for export. Rows that fail "open folder" or
// "sync folder" set InPlace, since those steps follow the rename; a new row for either must set it
// too, and for a catalogue command end its text with ChangeMade instead of Unchanged.
INSTANTIATE_TEST_SUITE_P(
    Steps, FailedStep,
    ::testing::Values(TFailedStep{"ImportSyncFull", Import, "sync new", ENOSPC, 2,
                                  "catalog-tool: baza.dat: Disk full.\n" + Unchanged},
                      TFailedStep{"ImportWriteFull", Import, "write new", ENOSPC, 2,
                                  "catalog-tool: baza.dat: Disk full.\n" + Unchanged},
                      TFailedStep{"ImportRenameRefused", Import, "rename", EACCES, 2,
                                  "catalog-tool: baza.dat: File access denied.\n" + Unchanged},
                      TFailedStep{"ImportFolderOpenShort", Import, "open folder", EMFILE, 2,
                                  "catalog-tool: baza.dat: Too many open files" + ChangeMade, true},
                      TFailedStep{"EditSyncBroken",
                                  {"edit", "1", "--name", "Edited"},
                                  "sync new",
                                  EIO,
                                  2,
                                  "catalog-tool: baza.dat: I/O error 1005.\n" + Unchanged},
                      TFailedStep{"EditChmodRefused",
                                  {"edit", "1", "--name", "Edited"},
                                  "chmod new",
                                  EPERM,
                                  2,
                                  "catalog-tool: baza.dat: File access denied.\n" + Unchanged},
                      TFailedStep{"DeleteFolderOpenRefused",
                                  {"delete", "1"},
                                  "open folder",
                                  EACCES,
                                  2,
                                  "catalog-tool: baza.dat: File access denied" + ChangeMade,
                                  true},
                      TFailedStep{"DeleteFolderSyncBroken",
                                  {"delete", "1"},
                                  "sync folder",
                                  EIO,
                                  2,
                                  "catalog-tool: baza.dat: I/O error 1005" + ChangeMade,
                                  true},
                      TFailedStep{"ReplaceRenameBroken",
                                  {"replace", "new.csv"},
                                  "rename",
                                  EIO,
                                  2,
                                  "catalog-tool: baza.dat: I/O error 1005.\n" + Unchanged},
                      TFailedStep{"ExportSyncFull", Export, "sync new", ENOSPC, 2,
                                  "catalog-tool: out.csv: No space left on device\n"},
                      TFailedStep{"ExportSyncBroken", Export, "sync new", EIO, 2,
                                  "catalog-tool: out.csv: Input/output error\n"},
                      TFailedStep{"ExportWriteFull", Export, "write new", ENOSPC, 2,
                                  "catalog-tool: out.csv: No space left on device\n"},
                      TFailedStep{"ExportChmodRefused", Export, "chmod new", EPERM, 2,
                                  "catalog-tool: out.csv: Operation not permitted\n"},
                      TFailedStep{"ExportRenameRefused", Export, "rename", EACCES, 2,
                                  "catalog-tool: out.csv: Permission denied\n"},
                      TFailedStep{"ExportFolderOpenShort", Export, "open folder", EMFILE, 2,
                                  "catalog-tool: out.csv: Too many open files\n", true},
                      TFailedStep{"ExportFolderSyncBroken", Export, "sync folder", EIO, 2,
                                  "catalog-tool: out.csv: Input/output error\n", true}));

} // namespace
} // namespace catalog::hardening
