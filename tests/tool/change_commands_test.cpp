// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
//
// list, edit, delete and replace from the built tool: what each prints and leaves, the
// backup of the catalogue as it was, and a clear message, a non-zero status and nothing
// written for each mistake.
#include "tool_test_support.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace catalog::tool {
namespace {

namespace fs = std::filesystem;
using namespace catalog::testing;
using testing::RunTool;
using testing::WriteText;

// Runs the built tool in temporary folders and compares its status, its output and the bytes on
// disk with what is expected. The four records made here are the common starting point: the
// fixture writes them before each of its tests, and the expected catalogues are put together from
// them. The command line numbers records from 1 and the vector from 0, so record 2 is Sample()[1].
// The second record is in Cyrillic, which takes text outside ASCII through the listings and the
// rewrites.
std::vector<TProductRecord> Sample() {
    return {Product("Editr", 15, 6, 2005, "Soft", 48), Product("База", 1, 1, 2001, "Мастер", 12),
            Product("Third", 2, 2, 2002, "X", 1), Product("Fourth", 3, 3, 2003, "Y", 2)};
}

// GoogleTest makes a new fixture for each TEST_F, so no test sees another's folder, but the cases
// looped over inside one test share the same files.
class ChangeCommands : public ::testing::Test {
  protected:
    void SetUp() override {
        WriteAllBytes(catalogue_, CatalogueBytes(Sample()));
        before_ = ReadAllBytes(catalogue_);
    }
    // No --file is added, so the tool works on the baza.dat of the fixture's folder unless a test
    // names another.
    testing::TToolResult Run(const std::vector<std::string>& arguments) {
        return RunTool(arguments, {.Folder = folder_.Path()});
    }
    // Decodes the file anew at each call, so a check sees what the last command left on disk.
    std::vector<TProductRecord> Records() const {
        return DecodeCatalogue(ReadAllBytes(catalogue_));
    }

    TTempFolder folder_;
    // Built from folder_, which therefore has to be declared before it: members are initialised in
    // the order of their declaration.
    fs::path catalogue_ = folder_.Path() / CatalogueFileName;
    fs::path backup_ = folder_.Path() / "baza.dat~";
    // The catalogue's bytes before any command has run. After a change the backup must equal them;
    // after a refusal the catalogue itself must.
    std::vector<unsigned char> before_;
};

// Leaving out --format must give the same as asking for text. The formats differ in more than
// layout: text writes 15.6.2005 where CSV and JSON write 2005-06-15, and the CSV lines end in
// CRLF.
TEST_F(ChangeCommands, ListNumbersEveryRecordInEachFormat) {
    const struct {
        std::vector<std::string> Arguments;
        std::string Out;
    } cases[] = {
        {{"list"},
         "1: Editr - Soft - 15.6.2005 - 48\n2: База - Мастер - 1.1.2001 - 12\n"
         "3: Third - X - 2.2.2002 - 1\n4: Fourth - Y - 3.3.2003 - 2\n"},
        {{"list", "--format", "text"},
         "1: Editr - Soft - 15.6.2005 - 48\n2: База - Мастер - 1.1.2001 - 12\n"
         "3: Third - X - 2.2.2002 - 1\n4: Fourth - Y - 3.3.2003 - 2\n"},
        {{"list", "--format", "csv"},
         "number,name,release_date,developer,memory_kb\r\n1,Editr,2005-06-15,Soft,48\r\n"
         "2,База,2001-01-01,Мастер,12\r\n3,Third,2002-02-02,X,1\r\n4,Fourth,2003-03-03,Y,2\r\n"},
        {{"list", "--format", "json"},
         "{\"number\":1,\"name\":\"Editr\",\"release_date\":\"2005-06-15\",\"developer\":"
         "\"Soft\",\"memory_kb\":48}\n"
         "{\"number\":2,\"name\":\"База\",\"release_date\":\"2001-01-01\",\"developer\":"
         "\"Мастер\",\"memory_kb\":12}\n"
         "{\"number\":3,\"name\":\"Third\",\"release_date\":\"2002-02-02\",\"developer\":\"X\","
         "\"memory_kb\":1}\n"
         "{\"number\":4,\"name\":\"Fourth\",\"release_date\":\"2003-03-03\",\"developer\":\"Y\","
         "\"memory_kb\":2}\n"},
    };
    for (const auto& test_case : cases) {
        const auto result = Run(test_case.Arguments);
        EXPECT_EQ(result.Status, 0) << result.Err;
        EXPECT_EQ(result.Out, test_case.Out);
    }
}

// Record numbers refer to the catalogue as it was before the command: "delete 3-4 1" takes out the
// third, fourth and first records and leaves Sample()[1], with no shift in numbers in between. The
// message repeats the arguments in the order given. A memory size may be written in hexadecimal
// with a dollar sign, so $10 is stored as 16.
TEST_F(ChangeCommands, EditAndDeleteChangeTheNamedRecordsAndKeepABackup) {
    const struct {
        const char* Name;
        std::vector<std::string> Arguments;
        std::string Out;
        std::vector<TProductRecord> After;
    } cases[] = {
        {"typo in the first name",
         {"edit", "1", "--name", "Editor"},
         "Edited record 1 of baza.dat; the catalogue as it was is kept as baza.dat~.\n",
         {Product("Editor", 15, 6, 2005, "Soft", 48), Sample()[1], Sample()[2], Sample()[3]}},
        {"every field of the last, in Cyrillic",
         {"edit", "4", "--name", "Редактор", "--date", "9.10.1998", "--developer", "Мастерская",
          "--memory", "$10"},
         "Edited record 4 of baza.dat; the catalogue as it was is kept as baza.dat~.\n",
         {Sample()[0], Sample()[1], Sample()[2],
          Product("Редактор", 9, 10, 1998, "Мастерская", 16)}},
        {"one in the middle",
         {"delete", "2"},
         "Deleted record 2 from baza.dat; the catalogue as it was is kept as baza.dat~.\n",
         {Sample()[0], Sample()[2], Sample()[3]}},
        {"a range and the first",
         {"delete", "3-4", "1"},
         "Deleted records 3-4, 1 from baza.dat; the catalogue as it was is kept as baza.dat~.\n",
         {Sample()[1]}},
    };
    for (const auto& test_case : cases) {
        SCOPED_TRACE(test_case.Name);
        // Puts the four records back, since the case before left its own result on disk. Its
        // backup is not removed, so the later cases also run with a baza.dat~ already there.
        WriteAllBytes(catalogue_, before_);
        const auto result = Run(test_case.Arguments);
        EXPECT_EQ(result.Status, 0) << result.Err;
        EXPECT_EQ(result.Out, test_case.Out);
        EXPECT_EQ(Records(), test_case.After);
        EXPECT_EQ(ReadAllBytes(backup_), before_);
    }
}

// Status 64 goes with the command's usage, status 2 with the line that nothing was written. The
// date 2005-06-15 does not have the form asked for and gets 64; 30.2.2005 has the form but is no
// day of the calendar and gets 2. The last case gives twice a range that ends at the largest
// signed 64-bit number, so the two lengths added together would overflow such a number; the answer
// must still be the plain message about the missing record.
TEST_F(ChangeCommands, MistakesAreNamedAndWriteNothing) {
    // The first word of the command goes into the help line: "edit [OPTIONS] N" ends in
    // "catalog-tool edit --help".
    const auto usage = [](const std::string& command) {
        return "Usage: catalog-tool [--file PATH] " + command + "\nRun 'catalog-tool " +
               command.substr(0, command.find(' ')) + " --help' for more.\n";
    };
    const std::string Edit = usage("edit [OPTIONS] N");
    const std::string Delete = usage("delete N|N-M...");
    const std::string Nothing = "catalog-tool: nothing was written to baza.dat\n";
    const struct {
        std::vector<std::string> Arguments;
        int Status;
        std::string Err;
    } cases[] = {
        {{"edit", "5", "--name", "X"},
         2,
         "catalog-tool: baza.dat: there is no record 5: the catalogue holds 4 records\n" + Nothing},
        {{"edit", "1"},
         64,
         "catalog-tool: give at least one of --name, --date, --developer, --memory\n" + Edit},
        {{"edit", "x", "--name", "X"}, 64, "catalog-tool: 'x' is not a record number\n" + Edit},
        {{"edit", "1", "--date", "2005-06-15"},
         64,
         "catalog-tool: '2005-06-15' is not a date of the form D.M.YYYY\n" + Edit},
        {{"edit", "1", "--date", "30.2.2005"},
         2,
         "catalog-tool: release date '30.2.2005': Invalid argument to date encode.\n" + Nothing},
        {{"edit", "1", "--memory", "12a"},
         2,
         "catalog-tool: '12a' is not a valid integer value.\n" + Nothing},
        {{"delete", "0"},
         64,
         "catalog-tool: '0' is neither a record number nor a range such as 4-9\n" + Delete},
        {{"delete", "4-2"},
         64,
         "catalog-tool: '4-2' is neither a record number nor a range such as 4-9\n" + Delete},
        {{"delete", "2", "3-9"},
         2,
         "catalog-tool: baza.dat: there is no record 9: the catalogue holds 4 records\n" + Nothing},
        {{"delete", "1-9223372036854775807", "1-9223372036854775807"},
         2,
         "catalog-tool: baza.dat: there is no record 9223372036854775807: the catalogue holds 4 "
         "records\n" +
             Nothing},
    };
    for (const auto& test_case : cases) {
        // The trace reads two arguments, so each case added to the table needs at least two.
        SCOPED_TRACE(test_case.Arguments[0] + " " + test_case.Arguments[1]);
        const auto result = Run(test_case.Arguments);
        EXPECT_EQ(result.Status, test_case.Status);
        EXPECT_EQ(result.Err, test_case.Err);
        EXPECT_EQ(result.Out, "");
        // The catalogue is not written again between cases, so each one relies on those before it
        // having left these bytes alone.
        EXPECT_EQ(ReadAllBytes(catalogue_), before_);
        EXPECT_FALSE(fs::exists(backup_));
    }
}

// Edit takes its texts and dates by the import's rules and words, so that it stores
// nothing an import of the same values would refuse.
TEST_F(ChangeCommands, EditRefusesWhatImportRefuses) {
    // Begins with a line break, so the messages in the table are written without their own.
    const std::string Usage = "\nUsage: catalog-tool [--file PATH] edit [OPTIONS] N\n"
                              "Run 'catalog-tool edit --help' for more.\n";
    // Lengths are counted in characters: "Sixteen letters!" has 16, one too many, and the Cyrillic
    // text has 19. The byte FF cannot occur in UTF-8, and the message for it leaves the value out
    // instead of printing it.
    const struct {
        const char* Option;
        std::string Value;
        std::string Err;
    } cases[] = {
        {"--date", "1.1.05",
         "catalog-tool: release date '1.1.05' has a year of 2 digits; write it with four (2004, "
         "not 04)"},
        {"--name", "Sixteen letters!",
         "catalog-tool: name 'Sixteen letters!' is longer than 15 characters"},
        {"--developer", "Девятнадцать букв!!",
         "catalog-tool: developer 'Девятнадцать букв!!' is longer than 15 characters"},
        {"--name", "a\xFF", "catalog-tool: name is not UTF-8 text; type it in a UTF-8 terminal"},
    };
    for (const auto& test_case : cases) {
        SCOPED_TRACE(test_case.Value);
        const auto result = Run({"edit", "1", test_case.Option, test_case.Value});
        EXPECT_EQ(result.Status, 64);
        EXPECT_EQ(result.Err, test_case.Err + Usage);
        EXPECT_EQ(ReadAllBytes(catalogue_), before_);
    }
    // Fifteen characters, the most a field holds, are taken whole.
    const auto fifteen = Run({"edit", "1", "--name", "Пятнадцать букв", "--date", "1.1.2005"});
    EXPECT_EQ(fifteen.Status, 0) << fifteen.Err;
    // The name's 14 letters and one space take 29 bytes in UTF-8, so a limit counted in bytes
    // would have refused it.
    EXPECT_EQ(Records()[0], Product("Пятнадцать букв", 1, 1, 2005, "Soft", 48));
}

// The spreadsheet round trip: export, change the file, replace.
TEST_F(ChangeCommands, ReplaceTakesTheExportedFileBackAllOrNothing) {
    const auto exported = Run({"export"});
    ASSERT_EQ(exported.Status, 0);
    WriteText(folder_.Path() / "same.csv", exported.Out);
    const auto same = Run({"replace", "same.csv"});
    EXPECT_EQ(same.Status, 0) << same.Err;
    EXPECT_EQ(same.Out, "baza.dat already holds these 4 records; nothing was written.\n");
    // With no backup made here, the one compared further down can only come from the second
    // replace.
    EXPECT_FALSE(fs::exists(backup_));

    std::string changed = exported.Out;
    // The 5 is the length of "Editr". Were the name not in the export, find would give npos and
    // replace would throw std::out_of_range.
    changed.replace(changed.find("Editr"), 5, "Editor");
    // Becomes a row of its own because the exported text already ends with a line break.
    changed += "Fifth,2004-04-04,Z,3\r\n";
    WriteText(folder_.Path() / "changed.csv", changed);
    const auto replaced = Run({"replace", "changed.csv"});
    EXPECT_EQ(replaced.Status, 0) << replaced.Err;
    EXPECT_EQ(replaced.Out,
              "Replaced baza.dat with 5 records; the catalogue as it was is kept as baza.dat~.\n");
    std::vector<TProductRecord> expected = Sample();
    // Only the Name of this helper record is used; its date, developer and size are dropped, and
    // the first record keeps its own.
    expected[0].Name = Product("Editor", 1, 1, 2000, "", 0).Name;
    expected.push_back(Product("Fifth", 4, 4, 2004, "Z", 3));
    EXPECT_EQ(Records(), expected);
    EXPECT_EQ(ReadAllBytes(backup_), before_);

    // The catalogue now holds the five records, so before_ no longer serves as the state to
    // compare with.
    const auto after = ReadAllBytes(catalogue_);
    WriteText(folder_.Path() / "bad.csv", exported.Out + "Bad,2005-02-30,Z,1\r\n");
    const auto refused = Run({"replace", "bad.csv"});
    EXPECT_EQ(refused.Status, 2);
    EXPECT_EQ(refused.Err, "catalog-tool: bad.csv:6: release date '2005-02-30': Invalid argument "
                           "to date encode.\n"
                           "catalog-tool: bad.csv: 1 row rejected\n"
                           "catalog-tool: nothing was written to baza.dat\n");
    EXPECT_EQ(ReadAllBytes(catalogue_), after);
}

// Replacing a catalogue that is not there by a file of no rows makes no catalogue.
TEST(ReplaceWithoutCatalogue, ByNoRowsMakesNoFile) {
    // The fixture is not used here, as its SetUp would write a catalogue.
    TTempFolder folder;
    WriteText(folder.Path() / "header.csv", "name,release_date,developer,memory_kb\n");
    const auto result = RunTool({"replace", "header.csv"}, {.Folder = folder.Path()});
    EXPECT_EQ(result.Status, 0) << result.Err;
    // The missing catalogue counts as one of 0 records, which equals the file's 0 rows, so the
    // answer is the same as for an unchanged export.
    EXPECT_EQ(result.Out, "baza.dat already holds these 0 records; nothing was written.\n");
    EXPECT_FALSE(fs::exists(folder.Path() / CatalogueFileName));
}

} // namespace
} // namespace catalog::tool
