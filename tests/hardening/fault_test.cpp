// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

// Failures of the file system: each gives its code and message, leaves the catalogue
// as it was, and leaves the outputs of a search untouched.
#include "catalogue_actions.h"
#include "child_process.h"
#include "operations/appending.h"
#include "private_mounts.h"
#include "sample_catalogue.h"
#include "support/raised_error.h"
#include "support/temp_folder.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

namespace catalog::hardening {
namespace {

namespace fs = std::filesystem;
using testing::TOutcome;
using testing::TTempWorkingFolder;

constexpr fs::perms Open = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                           fs::perms::others_read | fs::perms::others_exec;
constexpr fs::perms ReadWrite =
    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read;
constexpr fs::perms ReadOnly =
    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
constexpr fs::perms ReadAndEnter =
    ReadOnly | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;

// What is in the folder where the catalogue belongs.
enum class TContent { Nothing, Catalogue, Folder, LinkLoop, LinkIntoMissingFolder };

// What the child does just before acting.
enum class TChildStep { None, RemoveWorkingFolder, UseUpDescriptors };

struct TFaultCase {
    const char* Name;
    TChildUser User;
    TContent Content;
    fs::perms FolderMode;
    fs::perms CatalogueMode;
    TChildStep Step;
    std::string Error;
    std::vector<TAction> Actions;
    // Refused-access cases: an access the user must be refused, or the case proves nothing.
    const char* ProbePath = nullptr;
    int ProbeMode = 0;
};

const std::vector<TAction> EveryAction{TAction::Append, TAction::FindProduct,
                                       TAction::SmallPrograms, TAction::DeveloperPrograms};

const std::vector<TFaultCase>& FaultCases() {
    static const std::vector<TFaultCase> cases{
        {"MissingWorkingFolder", TChildUser::Same, TContent::Catalogue, Open, ReadWrite,
         TChildStep::RemoveWorkingFolder, "code 3: Invalid filename", EveryAction},
        {"LoopOfLinks", TChildUser::Same, TContent::LinkLoop, Open, ReadWrite, TChildStep::None,
         "code 3: Invalid filename", EveryAction},
        // Creating the catalogue through the link needs a folder that is not there.
        {"LinkIntoMissingFolder",
         TChildUser::Same,
         TContent::LinkIntoMissingFolder,
         Open,
         ReadWrite,
         TChildStep::None,
         "code 3: Invalid filename",
         {TAction::Append}},
        {"FolderInPlaceOfTheCatalogue", TChildUser::Same, TContent::Folder, Open, ReadWrite,
         TChildStep::None, "code 5: File access denied", EveryAction},
        {"TooManyOpenFiles", TChildUser::Same, TContent::Catalogue, Open, ReadWrite,
         TChildStep::UseUpDescriptors, "code 4: Too many open files", EveryAction},
        // The searches only read, so only appending is refused.
        {"ReadOnlyCatalogue",
         TChildUser::Unprivileged,
         TContent::Catalogue,
         Open,
         ReadOnly,
         TChildStep::None,
         "code 5: File access denied",
         {TAction::Append},
         "baza.dat",
         W_OK},
        {"WorkingFolderWithoutSearchRight", TChildUser::Unprivileged, TContent::Catalogue,
         fs::perms::none, ReadWrite, TChildStep::None, "code 5: File access denied", EveryAction,
         ".", X_OK},
        {"ReadOnlyFolderWithoutCatalogue",
         TChildUser::Unprivileged,
         TContent::Nothing,
         ReadAndEnter,
         ReadWrite,
         TChildStep::None,
         "code 5: File access denied",
         {TAction::Append},
         ".",
         W_OK},
    };
    return cases;
}

std::string TakeStep(TChildStep step) {
    switch (step) {
    case TChildStep::None:
        return {};
    case TChildStep::RemoveWorkingFolder:
        if (::mkdir("gone", 0755) != 0 || ::chdir("gone") != 0 || ::rmdir("../gone") != 0)
            return "cannot remove the working folder";
        return {};
    case TChildStep::UseUpDescriptors: {
        rlimit limit{};
        ::getrlimit(RLIMIT_NOFILE, &limit);
        limit.rlim_cur = std::min<rlim_t>(limit.rlim_cur, 64);
        if (::setrlimit(RLIMIT_NOFILE, &limit) != 0)
            return "cannot lower the descriptor limit";
        const int spare = ::open("/dev/null", O_RDONLY);
        while (spare >= 0 && ::dup(spare) >= 0) {
        }
        return errno == EMFILE ? "" : "cannot use up the descriptors";
    }
    }
    return "unknown step";
}

// UndefinedBehaviorSanitizer checks a polymorphic object's type the first time it meets
// it, and that check needs a pipe, so with every descriptor used up it would report a
// type error that is not there. Running the action once beforehand, where it fails on
// the same path (a folder where the catalogue should be), fills the sanitizer's cache.
void WarmUpTypeChecks(TAction action) {
    char scratch[] = "/tmp/catalog-warm-up-XXXXXX";
    if (::mkdtemp(scratch) == nullptr)
        return;
    const fs::path previous = fs::current_path();
    fs::create_directory(fs::path(scratch) / "baza.dat");
    fs::current_path(scratch);
    TCatalogueFile file;
    Perform(file, action);
    fs::current_path(previous);
    fs::remove_all(scratch);
}

std::string ActInChild(const TFaultCase& fault, TAction action, bool started_as_root) {
    if (fault.ProbePath != nullptr &&
        ::faccessat(AT_FDCWD, fault.ProbePath, fault.ProbeMode, AT_EACCESS) == 0) {
        return started_as_root ? "the user nobody is not refused access, so nothing is shown"
                               : "skip: this user is not refused access, so the case cannot be "
                                 "arranged";
    }
    if (fault.Step == TChildStep::UseUpDescriptors)
        WarmUpTypeChecks(action);
    if (std::string problem = TakeStep(fault.Step); !problem.empty())
        return problem;
    TCatalogueFile file;
    const TOutcome outcome = Perform(file, action);
    if (outcome.Error != fault.Error || !outcome.Events.empty())
        return "expected only '" + fault.Error + "', got " + Describe(outcome);
    if (file.IsOpen())
        return "the catalogue object was left open";
    return {};
}

// Takes the fault's rights away from the working folder and the catalogue; done by the
// child once it stands in the folder, so that it can still enter a folder it may not.
std::string Restrict(const TFaultCase& fault) {
    std::error_code error;
    if (fault.Content == TContent::Catalogue)
        fs::permissions("baza.dat", fault.CatalogueMode, error);
    if (!error)
        fs::permissions(".", fault.FolderMode, error);
    return error ? "cannot set the permissions: " + error.message() : "";
}

// The state of a path, as text: what it is and, for a file, its bytes.
std::string Snapshot(const fs::path& path) {
    const fs::file_status status = fs::symlink_status(path);
    if (fs::is_symlink(status))
        return "link to " + fs::read_symlink(path).string();
    if (fs::is_directory(status))
        return "folder of " +
               std::to_string(
                   std::distance(fs::directory_iterator(path), fs::directory_iterator{})) +
               " entries";
    if (!fs::exists(status))
        return "nothing";
    const std::vector<unsigned char> bytes = testing::ReadAllBytes(path);
    return "file of " + std::to_string(bytes.size()) +
           " bytes: " + std::string(bytes.begin(), bytes.end());
}

std::vector<unsigned char> SampleCatalogueBytes() {
    std::vector<unsigned char> bytes;
    for (int n = 0; n < 3; ++n) {
        const auto record = NumberedProductBytes(n);
        bytes.insert(bytes.end(), record.begin(), record.end());
    }
    return bytes;
}

struct TFaultRow {
    const TFaultCase* Fault;
    TAction Action;
};

void PrintTo(const TFaultRow& row, std::ostream* out) {
    *out << row.Fault->Name << ActionName(row.Action);
}

std::vector<TFaultRow> FaultRows() {
    std::vector<TFaultRow> rows;
    for (const TFaultCase& fault : FaultCases()) {
        for (const TAction action : fault.Actions)
            rows.push_back({&fault, action});
    }
    return rows;
}

class FileSystemFault : public ::testing::TestWithParam<TFaultRow> {
  protected:
    void SetUp() override {
        fs::create_directory(shelf_);
        switch (GetParam().Fault->Content) {
        case TContent::Nothing:
            break;
        case TContent::Catalogue:
            testing::WriteAllBytes(catalogue_, SampleCatalogueBytes());
            break;
        case TContent::Folder:
            fs::create_directory(catalogue_);
            break;
        case TContent::LinkLoop:
            fs::create_symlink("baza.dat", catalogue_);
            break;
        case TContent::LinkIntoMissingFolder:
            fs::create_symlink("nowhere/baza.dat", catalogue_);
            break;
        }
    }

    void TearDown() override {
        std::error_code ignored;
        fs::permissions(shelf_, Open, ignored);
        if (fs::is_regular_file(fs::symlink_status(catalogue_, ignored)))
            fs::permissions(catalogue_, ReadWrite, ignored);
    }

    TTempWorkingFolder folder_;
    fs::path shelf_ = folder_.Path() / "shelf";
    fs::path catalogue_ = shelf_ / "baza.dat";
};

TEST_P(FileSystemFault, GivesItsCodeAndLeavesTheCatalogueAsItWas) {
    const auto [fault, action] = GetParam();
    const std::string before = Snapshot(catalogue_);
    const bool root = ::geteuid() == 0;
    TChildOptions options{fault->User, shelf_.string(),
                          [fault = fault] { return Restrict(*fault); }};
    const TChildResult result = RunInChild(
        [&, fault = fault, action = action] { return ActInChild(*fault, action, root); }, options);
    TearDown();
    if (result.Skipped)
        GTEST_SKIP() << result.Message;
    EXPECT_TRUE(result.Passed) << result.Message;
    EXPECT_EQ(Snapshot(catalogue_), before);
    EXPECT_EQ(std::distance(fs::directory_iterator(shelf_), fs::directory_iterator{}),
              fault->Content == TContent::Nothing ? 0 : 1)
        << "something was left in the folder";
}

INSTANTIATE_TEST_SUITE_P(Faults, FileSystemFault, ::testing::ValuesIn(FaultRows()),
                         [](const ::testing::TestParamInfo<TFaultRow>& info) {
                             return std::string(info.param.Fault->Name) +
                                    ActionName(info.param.Action);
                         });

// A read-only file system refuses appending and leaves the searches, which only read,
// their results.
TEST(ReadOnlyFileSystem, RefusesEveryUseAndLeavesTheCatalogueAsItWas) {
    TTempWorkingFolder folder;
    testing::WriteAllBytes("baza.dat", SampleCatalogueBytes());
    const std::string before = Snapshot("baza.dat");
    const std::string path = folder.Path().string();
    const TChildResult result = RunInChild([&]() -> std::string {
        for (std::string problem : {EnterPrivateMounts(), MakeReadOnly(path)}) {
            if (!problem.empty())
                return problem;
        }
        if (::chdir(path.c_str()) != 0) // onto the read-only view
            return "cannot enter the read-only folder";
        for (const TAction action : EveryAction) {
            TCatalogueFile file;
            const TOutcome outcome = Perform(file, action);
            const bool as_expected =
                action == TAction::Append
                    ? outcome.Error == "code 5: File access denied" && outcome.Events.empty()
                    : outcome.Error.empty() && !outcome.Events.empty();
            if (!as_expected)
                return std::string(ActionName(action)) + ": " + Describe(outcome);
        }
        return {};
    });
    if (result.Skipped)
        GTEST_SKIP() << result.Message;
    EXPECT_TRUE(result.Passed) << result.Message;
    EXPECT_EQ(Snapshot("baza.dat"), before);
}

TEST(DiskFull, FullDeviceRefusesEachRecordAndAppendingGoesOn) {
    TTempWorkingFolder folder;
    fs::create_symlink("/dev/full", "baza.dat");
    TCatalogueFile file;
    BeginAppending(file);
    EXPECT_EQ(testing::ErrorOf([&] { AddNumberedProduct(file, 0); }), "code 101: Disk full");
    EXPECT_TRUE(file.IsOpen());
    EXPECT_EQ(testing::ErrorOf([&] { AddNumberedProduct(file, 0); }), "code 101: Disk full");
    EXPECT_EQ(testing::ErrorOf([&] { EndAppending(file); }), "");
}

// Fills the file system with one file, written until no byte more fits.
std::string FillUp(const char* name) {
    const int handle = ::open(name, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const std::vector<char> block(4096, 'x');
    while (handle >= 0 && ::write(handle, block.data(), block.size()) > 0) {
    }
    const int error_number = errno;
    ::close(handle);
    return handle >= 0 && error_number == ENOSPC ? "" : "cannot fill the file system";
}

// On a small file system that fills up in the middle of a record, the part written is
// taken back: the file keeps its whole records only, and once there is room again the
// next record lands right after them.
TEST(DiskFull, FullFileSystemLeavesOnlyWholeRecordsAndTheNextAppendFollowsThem) {
    TTempWorkingFolder folder;
    const std::string path = folder.Path().string();
    const TChildResult result = RunInChild([&]() -> std::string {
        for (std::string problem : {EnterPrivateMounts(), MountSmallTmpfs(path, 16)}) {
            if (!problem.empty())
                return problem;
        }
        if (::chdir(path.c_str()) != 0) // onto the new file system
            return "cannot enter the tmpfs";
        // 85 records fill the first 4096-byte page but for 16 bytes, so the next record
        // is cut off part way at the page boundary.
        AppendNumberedProducts(0, 85);
        const std::vector<unsigned char> before = testing::ReadAllBytes("baza.dat");
        if (std::string problem = FillUp("filler"); !problem.empty())
            return problem;

        TCatalogueFile file;
        BeginAppending(file);
        if (const std::string error = testing::ErrorOf([&] { AddNumberedProduct(file, 85); });
            error != "code 101: Disk full")
            return error.empty() ? "a record was appended to a full file system"
                                 : "expected Disk full, got " + error;
        if (testing::ReadAllBytes("baza.dat") != before)
            return "the failed append changed the catalogue; it now has " +
                   std::to_string(testing::ReadAllBytes("baza.dat").size()) + " bytes";

        ::unlink("filler");
        AddNumberedProduct(file, 85);
        EndAppending(file);
        std::vector<unsigned char> expected = before;
        const auto record = NumberedProductBytes(85);
        expected.insert(expected.end(), record.begin(), record.end());
        if (testing::ReadAllBytes("baza.dat") != expected)
            return "the next record did not land right after the whole records";
        return {};
    });
    if (result.Skipped)
        GTEST_SKIP() << result.Message;
    EXPECT_TRUE(result.Passed) << result.Message;
}

// Limits the files this process writes to bytes, a write past the limit failing with
// EFBIG rather than ending the process; a problem, or empty.
std::string LimitFileSize(rlim_t bytes) {
    if (std::signal(SIGXFSZ, SIG_IGN) == SIG_ERR)
        return "cannot ignore the file-size signal";
    const rlimit limit{.rlim_cur = bytes, .rlim_max = bytes};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
        return "skip: cannot limit the file size";
    return {};
}

// A record that the file-size limit cuts short is refused as on a full disk, and the
// part of it that was written is taken back.
TEST(FileSizeLimit, RecordPastTheLimitGivesDiskFullAndLeavesTheCatalogueAsItWas) {
    TTempWorkingFolder folder;
    AppendNumberedProducts(0, 3);
    const std::vector<unsigned char> before = testing::ReadAllBytes("baza.dat");
    const TChildResult result = RunInChild([&]() -> std::string {
        if (std::string problem = LimitFileSize(48 * 3 + 20); !problem.empty())
            return problem;
        TCatalogueFile file;
        BeginAppending(file);
        if (const std::string error = testing::ErrorOf([&] { AddNumberedProduct(file, 3); });
            error != "code 101: Disk full")
            return "expected Disk full, got '" + error + "'";
        if (testing::ReadAllBytes("baza.dat") != before)
            return "the refused record left " +
                   std::to_string(testing::ReadAllBytes("baza.dat").size()) + " bytes";
        return {};
    });
    if (result.Skipped)
        GTEST_SKIP() << result.Message;
    EXPECT_TRUE(result.Passed) << result.Message;
}

// A batch of records that does not fit under the file-size limit leaves nothing of
// itself behind: the catalogue keeps exactly its old bytes, stray ones included.
TEST(FileSizeLimit, BatchAppendThatCannotFinishLeavesTheCatalogueAsItWas) {
    TTempWorkingFolder folder;
    AppendNumberedProducts(0, 3);
    std::vector<unsigned char> before = testing::ReadAllBytes("baza.dat");
    before.insert(before.end(), 20, 0xEE);
    testing::WriteAllBytes("baza.dat", before);
    const TChildResult result = RunInChild([&]() -> std::string {
        if (std::string problem = LimitFileSize(48 * 100 + 7); !problem.empty())
            return problem;
        std::vector<TProductRecord> batch(5000);
        for (std::size_t i = 0; i < batch.size(); ++i)
            batch[i].Name = TShortText::FromBytes("N" + std::to_string(i));
        TCatalogueFile file;
        file.Bind("baza.dat");
        file.OpenExisting();
        if (testing::RaisedBy([&] { file.AppendRecords(batch); }).Kind !=
            testing::TRaised::TKind::InOutError)
            return "a batch past the file-size limit was appended";
        if (testing::ReadAllBytes("baza.dat") != before)
            return "the failed batch left " +
                   std::to_string(testing::ReadAllBytes("baza.dat").size()) + " bytes";
        return {};
    });
    if (result.Skipped)
        GTEST_SKIP() << result.Message;
    EXPECT_TRUE(result.Passed) << result.Message;
}

} // namespace
} // namespace catalog::hardening
