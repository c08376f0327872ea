// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

// Catalogues the tool cannot use as asked: missing, a folder, in a missing folder, in a
// folder that cannot be written, read-only. Each gets the program's message naming the
// file, status 2 and nothing written. Refused access is tried as the user nobody, since
// root is never refused.
#include "tool_test_support.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace catalog::tool {
namespace {

namespace fs = std::filesystem;
using namespace catalog::testing;
using testing::RunTool;
using testing::WriteText;

enum class TPlace {
    Missing,
    Folder,
    ReadOnlyCatalogue,
    UnwritableFolder,
    UnwritableFolderWithCatalogue
};

struct TAccessCase {
    const char* Name;
    TPlace Place;
    std::vector<std::string> Arguments;
    int Status;
    std::string Err;
    std::string Out = {};
};

// Failures name the case rather than dump its bytes.
void PrintTo(const TAccessCase& value, std::ostream* out) {
    *out << value.Name;
}

const std::string Denied = "catalog-tool: baza.dat: File access denied.\n";
const std::string NotFound = "catalog-tool: baza.dat: File not found.\n";
const std::string NothingWritten = "catalog-tool: nothing was written to baza.dat\n";
const std::string Header = "name,release_date,developer,memory_kb\r\n";

class Access : public ::testing::TestWithParam<TAccessCase> {
  protected:
    void SetUp() override {
        WriteText(folder_.Path() / "in.csv", Header + "New,2000-01-01,Soft,1\r\n");
        fs::permissions(folder_.Path() / "in.csv", fs::perms::owner_read | fs::perms::others_read);
        switch (GetParam().Place) {
        case TPlace::Missing:
            break;
        case TPlace::Folder:
            fs::create_directory(folder_.Path() / CatalogueFileName);
            break;
        case TPlace::ReadOnlyCatalogue:
            WriteCatalogue();
            fs::permissions(catalogue(), fs::perms::owner_read | fs::perms::others_read);
            break;
        case TPlace::UnwritableFolder:
            break;
        case TPlace::UnwritableFolderWithCatalogue:
            // Anyone may write the catalogue, but no file can be made beside it.
            WriteCatalogue();
            fs::permissions(catalogue(), fs::perms::all);
            break;
        }
        // Nobody may enter the folder; write into it only where the case allows.
        fs::permissions(folder_.Path(),
                        GetParam().Place == TPlace::UnwritableFolder ||
                                GetParam().Place == TPlace::UnwritableFolderWithCatalogue
                            ? fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec
                            : fs::perms::all);
        if (fs::is_regular_file(catalogue()))
            before_ = ReadAllBytes(catalogue());
    }

    void WriteCatalogue() {
        WriteAllBytes(catalogue(), CatalogueBytes(std::vector<TProductRecord>{
                                       Product("Old", 1, 1, 1999, "Soft", 1)}));
    }
    fs::path catalogue() const { return folder_.Path() / CatalogueFileName; }

    TTempFolder folder_;
    std::vector<unsigned char> before_;
};

TEST_P(Access, IsRefusedWithTheProgramsMessageAndNothingWritten) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "switching to the user nobody needs root";
    const TAccessCase& access = GetParam();
    const auto result = RunTool(access.Arguments, {.Folder = folder_.Path(), .Unprivileged = true});
    EXPECT_EQ(result.Status, access.Status);
    EXPECT_EQ(result.Err, access.Err);
    EXPECT_EQ(result.Out, access.Out);
    EXPECT_EQ(fs::exists(catalogue()),
              access.Place != TPlace::Missing && access.Place != TPlace::UnwritableFolder);
    if (access.Place == TPlace::ReadOnlyCatalogue ||
        access.Place == TPlace::UnwritableFolderWithCatalogue) {
        EXPECT_EQ(ReadAllBytes(catalogue()), before_);
    }
}

const std::string OldAsCsv = Header + "Old,1999-01-01,Soft,1\r\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, Access,
    ::testing::Values(
        TAccessCase{"MissingExport", TPlace::Missing, {"export"}, 2, NotFound},
        TAccessCase{"MissingCheck", TPlace::Missing, {"check"}, 2, NotFound},
        TAccessCase{"MissingFind", TPlace::Missing, {"find", "Old"}, 2, NotFound},
        TAccessCase{"FolderExport", TPlace::Folder, {"export"}, 2, Denied},
        TAccessCase{"FolderCheck", TPlace::Folder, {"check"}, 2, Denied},
        TAccessCase{"FolderImport", TPlace::Folder, {"import", "in.csv"}, 2, Denied},
        TAccessCase{"FolderSmall", TPlace::Folder, {"small", "1999"}, 2, Denied},
        TAccessCase{"UnwritableFolderImport",
                    TPlace::UnwritableFolder,
                    {"import", "in.csv"},
                    2,
                    Denied + NothingWritten},
        // An import writes its new catalogue beside the old one.
        TAccessCase{"UnwritableFolderWithCatalogueImport",
                    TPlace::UnwritableFolderWithCatalogue,
                    {"import", "in.csv"},
                    2,
                    Denied + NothingWritten},
        TAccessCase{
            "ReadOnlyCatalogueImport", TPlace::ReadOnlyCatalogue, {"import", "in.csv"}, 2, Denied},
        // Reading is all the searches need.
        TAccessCase{"ReadOnlyCatalogueFind",
                    TPlace::ReadOnlyCatalogue,
                    {"find", "Old", "--format", "csv"},
                    0,
                    "",
                    OldAsCsv},
        TAccessCase{"ReadOnlyCatalogueSmall",
                    TPlace::ReadOnlyCatalogue,
                    {"small", "1999", "--format", "csv"},
                    0,
                    "",
                    OldAsCsv},
        TAccessCase{"ReadOnlyCatalogueDeveloper",
                    TPlace::ReadOnlyCatalogue,
                    {"developer", "Soft", "1.1.1999", "31.12.1999", "--format", "csv"},
                    0,
                    "",
                    OldAsCsv},
        // Reading is all export and check need.
        TAccessCase{
            "ReadOnlyCatalogueExport", TPlace::ReadOnlyCatalogue, {"export"}, 0, "", OldAsCsv},
        TAccessCase{"ReadOnlyCatalogueCheck",
                    TPlace::ReadOnlyCatalogue,
                    {"check"},
                    0,
                    "",
                    "records: 1\ndamaged records: 0\nstray bytes after the last record: 0\n"}),
    [](const ::testing::TestParamInfo<TAccessCase>& info) { return std::string(info.param.Name); });

// A clone in root's home lies in a folder only root may enter: the unprivileged cases
// must not depend on the folders above the tool.
TEST(AccessAsNobody, RunsAToolInAFolderNobodyMayEnter) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "switching to the user nobody needs root";
    TTempFolder work;
    TTempFolder private_home;
    const fs::path tool = private_home.Path() / "catalog-tool";
    fs::copy_file(CATALOG_TOOL_PATH, tool);
    fs::permissions(private_home.Path(), fs::perms::owner_all);
    fs::permissions(work.Path(), fs::perms::all);
    const auto result =
        RunTool({"--version"}, {.Folder = work.Path(), .Unprivileged = true, .Tool = tool});
    EXPECT_EQ(result.Status, 0) << result.Err;
    EXPECT_NE(result.Out.find(CATALOG_VERSION), std::string::npos) << result.Out;
}

// Through --file, a folder that does not exist is named as the program names it.
TEST(AccessThroughFile, MissingFolderIsAnInvalidFilename) {
    TTempFolder folder;
    WriteText(folder.Path() / "in.csv", Header);
    for (const auto& arguments : std::vector<std::vector<std::string>>{
             {"export"}, {"check"}, {"import", "in.csv"}, {"find", "x"}}) {
        std::vector<std::string> with_file{"--file", "nowhere/baza.dat"};
        with_file.insert(with_file.end(), arguments.begin(), arguments.end());
        const auto result = RunTool(with_file, {.Folder = folder.Path()});
        EXPECT_EQ(result.Status, 2) << arguments[0];
        EXPECT_EQ(result.Err, "catalog-tool: nowhere/baza.dat: Invalid filename: there is no "
                              "folder nowhere/; make it, or name another catalogue with --file\n")
            << arguments[0];
    }
    EXPECT_FALSE(fs::exists(folder.Path() / "nowhere"));
}

} // namespace
} // namespace catalog::tool
