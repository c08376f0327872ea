// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

// Import: rows go in through the add window's conversions, all or nothing; a malformed
// file or row is reported by line and nothing is written.
#include "tool_test_support.h"

#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace catalog::tool {
namespace {

using namespace catalog::testing;
using testing::RunTool;
using testing::WriteText;

const std::string Header = "name,release_date,developer,memory_kb\n";

// RejectedRows and Options come last and have defaults, so a case about the file itself can leave
// them out.
struct TMalformedCase {
    const char* Name;
    std::string Csv;
    // The messages about the file, each "LINE: message" (or " message" for the file).
    std::vector<std::string> Messages;
    // Rows rejected one by one (0 when the file itself is malformed).
    int RejectedRows = 0;
    // Options after the file's name.
    std::vector<std::string> Options = {};
};

// Failures name the case rather than dump its bytes.
void PrintTo(const TMalformedCase& value, std::ostream* out) {
    *out << value.Name;
}

// What standard error says for a case.
std::string ExpectedErrors(const TMalformedCase& malformed) {
    // For the case TooFewFields the result is three lines: "catalog-tool: in.csv:3: 3 fields where
    // 4 are wanted" with the list of fields, then "catalog-tool: in.csv: 1 row rejected", then
    // "catalog-tool: nothing was written to baza.dat".
    std::string text;
    // No space is added after the file's name and colon, so a message opening with a line number
    // reads "in.csv:3: ..."; one about the whole file brings its own space and reads "in.csv: the
    // file is empty".
    for (const std::string& message : malformed.Messages)
        text += "catalog-tool: in.csv:" + message + "\n";
    // A fault in the file itself comes with no count of rows, so the line is left out at 0.
    if (malformed.RejectedRows > 0)
        text += "catalog-tool: in.csv: " + std::to_string(malformed.RejectedRows) +
                (malformed.RejectedRows == 1 ? " row" : " rows") + " rejected\n";
    return text + "catalog-tool: nothing was written to baza.dat\n";
}

class MalformedCsv : public ::testing::TestWithParam<TMalformedCase> {
  protected:
    TTempFolder folder_;
};

// Runs the same import twice, first without a catalogue and then over one, because a failure must
// neither create the file nor change it.
TEST_P(MalformedCsv, IsReportedByLineAndNothingIsWritten) {
    const TMalformedCase& malformed = GetParam();
    WriteText(folder_.Path() / "in.csv", malformed.Csv);
    std::vector<std::string> arguments{"import", "in.csv"};
    arguments.insert(arguments.end(), malformed.Options.begin(), malformed.Options.end());

    // With no catalogue, none is made.
    const auto into_nothing = RunTool(arguments, {.Folder = folder_.Path()});
    EXPECT_EQ(into_nothing.Status, 2);
    EXPECT_EQ(into_nothing.Out, "");
    EXPECT_EQ(into_nothing.Err, ExpectedErrors(malformed));
    EXPECT_FALSE(std::filesystem::exists(folder_.Path() / CatalogueFileName));

    // An existing catalogue, stray bytes and all, is left as it was.
    std::vector<unsigned char> before =
        CatalogueBytes(std::vector<TProductRecord>{Product("Kept", 1, 1, 2000, "Soft", 1)});
    // A successful import overwrites such a tail, as a test further down shows; a failed one must
    // keep even this byte, so the tail may not be cut off before every row has been accepted.
    before.push_back(0x55);
    WriteAllBytes(folder_.Path() / CatalogueFileName, before);
    const auto into_catalogue = RunTool(arguments, {.Folder = folder_.Path()});
    EXPECT_EQ(into_catalogue.Status, 2);
    // The messages are the same whether or not a catalogue exists.
    EXPECT_EQ(into_catalogue.Err, ExpectedErrors(malformed));
    EXPECT_EQ(ReadAllBytes(folder_.Path() / CatalogueFileName), before);
}

// A sound row. Where a file starts with it and --no-header is not given, it is taken for the
// header, hence "unknown column 'Good'".
const std::string Good = "Good,2000-01-01,Soft,1\n";
// Starts with a space because each case puts the number of fields found before it: "3: 3" becomes
// "3: 3 fields where 4 are wanted".
const std::string WrongCount =
    " fields where 4 are wanted (name, release date, developer, memory in KB)";
const std::string Columns = "the columns are name, release_date, developer and memory_kb";
// For text of neither form, such as '2005/06/15' or an empty field. A date of the right form that
// does not exist, such as 2005-02-29, gets DateEncode instead.
const std::string NotADate = " is not a date of the form YYYY-MM-DD or D.M.YYYY";
const std::string DateEncode = ": Invalid argument to date encode.";

INSTANTIATE_TEST_SUITE_P(
    Inputs, MalformedCsv,
    ::testing::Values(
        TMalformedCase{"EmptyFile", "", {" the file is empty; a header line and rows are wanted"}},
        TMalformedCase{"BlankLinesOnly",
                       "\r\n\n",
                       {" the file holds only blank lines; a header line and rows are wanted"}},
        TMalformedCase{"NoHeader",
                       Good,
                       {"1: unknown column 'Good' in the header; " + Columns +
                        " (a file without a header line is read with --no-header)"}},
        TMalformedCase{"HeaderWithoutAColumn",
                       "name,release_date,developer\n" + Good,
                       {"1: the header has no column memory_kb; " + Columns}},
        TMalformedCase{"HeaderNamingAColumnTwice",
                       "name,release_date,NAME,memory_kb\n" + Good,
                       {"1: column 'name' named twice in the header"}},
        TMalformedCase{"CaptionNamingAColumnTwice",
                       "Название;Дата;Разработчик;НАЗВАНИЕ ПРОГРАММЫ\n" + Good,
                       {"1: column 'название программы' named twice in the header"}},
        TMalformedCase{"UnclosedQuote",
                       Header + Good + "\"Open,2000-01-01,Soft,1\n" + Good,
                       {"3: a quoted field is not closed"}},
        TMalformedCase{"StrayQuote",
                       Header + "Say \"hi\",2000-01-01,Soft,1\n",
                       {"2: a stray quote: a field holding quotes must be enclosed in quotes, "
                        "with each quote inside it doubled"}},
        TMalformedCase{
            "TooFewFields", Header + Good + "Short,2000-01-01,Soft\n", {"3: 3" + WrongCount}, 1},
        TMalformedCase{
            "TooManyFields", Header + "a,2000-01-01,b,1,extra\n", {"2: 5" + WrongCount}, 1},
        TMalformedCase{"NameOverFifteenCharacters",
                       Header + "Шестнадцать букв,2000-01-01,Soft,1\n",
                       {"2: name 'Шестнадцать букв' is longer than 15 characters"},
                       1},
        TMalformedCase{"DeveloperOverFifteenCharacters",
                       Header + "Name,2000-01-01,SoftwareHouse16+,1\n",
                       {"2: developer 'SoftwareHouse16+' is longer than 15 characters"},
                       1},
        TMalformedCase{"MemoryOverTheLimit",
                       Header + "Name,2000-01-01,Soft,2147483648\n",
                       {"2: '2147483648' is not a valid integer value."},
                       1},
        TMalformedCase{"MemoryNotANumber",
                       Header + "Name,2000-01-01,Soft,12a\n",
                       {"2: '12a' is not a valid integer value."},
                       1},
        TMalformedCase{"TextWindows1251CannotStore",
                       Header + "日本語,2000-01-01,Soft,1\n",
                       {"2: '日本語' contains characters that cannot be stored."},
                       1},
        // Windows-1251 bytes, read as UTF-8 because the command line says so.
        TMalformedCase{"TextThatIsNotUtf8",
                       Header + "\xD0\xE5\xE4,2000-01-01,Soft,1\n",
                       {"2: name is not UTF-8 text; save the file as UTF-8 or read it with "
                        "--encoding windows-1251"},
                       1,
                       {"--encoding", "utf-8"}},
        TMalformedCase{"TwoDigitYear",
                       Header + "Name,1.1.04,Soft,1\n",
                       {"2: release date '1.1.04' has a year of 2 digits; write it with four "
                        "(2004, not 04)"},
                       1},
        TMalformedCase{"DateOfAnotherForm",
                       Header + "Name,2005/06/15,Soft,1\n",
                       {"2: release date '2005/06/15'" + NotADate},
                       1},
        TMalformedCase{
            "EmptyDate", Header + "Name,,Soft,1\n", {"2: release date ''" + NotADate}, 1},
        TMalformedCase{"ImpossibleDate",
                       Header + "Name,2005-02-29,Soft,1\n",
                       {"2: release date '2005-02-29'" + DateEncode},
                       1},
        TMalformedCase{"ImpossibleDottedDate",
                       Header + "Name,31.13.2005,Soft,1\n",
                       {"2: release date '31.13.2005'" + DateEncode},
                       1},
        TMalformedCase{"YearZero",
                       Header + "Name,0000-01-01,Soft,1\n",
                       {"2: release date '0000-01-01'" + DateEncode},
                       1},
        // Every failing row is reported, by the line it starts on, in file order.
        TMalformedCase{
            "SeveralRowsAfterALineBreakInAField",
            Header + "\"Two\nlines\",2000-01-01,Soft,1\n" + "Bad,2000-13-01,Soft,1\n" + Good +
                "Worse,2000-01-01,Soft,x\n",
            {"4: release date '2000-13-01'" + DateEncode, "6: 'x' is not a valid integer value."},
            2}),
    [](const ::testing::TestParamInfo<TMalformedCase>& info) {
        return std::string(info.param.Name);
    });

class Import : public ::testing::Test {
  protected:
    // Each test starts in a folder of its own without a catalogue; a test that needs one writes it
    // first.
    TTempFolder folder_;
};

TEST_F(Import, AcceptsAByteOrderMarkAndCrLfAndAppendsOverStrayBytes) {
    std::vector<unsigned char> catalogue =
        CatalogueBytes(std::vector<TProductRecord>{Product("First", 1, 1, 2000, "Soft", 1)});
    // The length without the stray tail, which is where the first new record has to go.
    const std::size_t whole = catalogue.size();
    catalogue.insert(catalogue.end(), {1, 2, 3});
    WriteAllBytes(folder_.Path() / CatalogueFileName, catalogue);
    // The last row has no line end and still counts. $10 is hexadecimal and is stored as 16. The
    // mark's last escape stops at the n, which is no hex digit; a word starting with a to f would
    // need a split literal there.
    WriteText(folder_.Path() / "in.csv", "\xEF\xBB\xBFname,release_date,developer,memory_kb\r\n"
                                         "Second,2005-06-15,Фирма,$10\r\n"
                                         "Third,1999-12-31,Soft,-1");

    const auto result = RunTool({"import", "in.csv"}, {.Folder = folder_.Path()});
    EXPECT_EQ(result.Status, 0) << result.Err;
    EXPECT_EQ(result.Out, "Appended 2 records to baza.dat.\n");
    const auto bytes = ReadAllBytes(folder_.Path() / CatalogueFileName);
    // With records of 48 bytes the file must come to 48 + 96 = 144 bytes; 147 would mean that the
    // three stray bytes were kept.
    EXPECT_EQ(bytes.size(), whole + 2 * record_layout::Size);
    EXPECT_EQ(DecodeCatalogue(bytes),
              (std::vector<TProductRecord>{Product("First", 1, 1, 2000, "Soft", 1),
                                           Product("Second", 15, 6, 2005, "Фирма", 16),
                                           Product("Third", 31, 12, 1999, "Soft", -1)}));
}

TEST_F(Import, HeaderAloneWritesNothingAndMakesNoCatalogue) {
    WriteText(folder_.Path() / "in.csv", Header);
    const auto result = RunTool({"import", "in.csv"}, {.Folder = folder_.Path()});
    // A header without rows gives status 1, nothing to do, whereas a file without even a header
    // gives 2 as malformed.
    EXPECT_EQ(result.Status, 1);
    EXPECT_EQ(result.Out, "");
    EXPECT_EQ(result.Err, "catalog-tool: in.csv: nothing to import: the file has no rows\n");
    EXPECT_FALSE(std::filesystem::exists(folder_.Path() / CatalogueFileName));
}

TEST_F(Import, IntoAnotherCatalogueNamedByFile) {
    // Only the folder is made beforehand; the import has to create old.dat in it.
    std::filesystem::create_directory(folder_.Path() / "backup");
    WriteText(folder_.Path() / "in.csv", Header + Good);
    const auto result =
        RunTool({"import", "in.csv", "--file", "backup/old.dat"}, {.Folder = folder_.Path()});
    EXPECT_EQ(result.Status, 0) << result.Err;
    // The path is shown as it was given, and a single record takes the singular.
    EXPECT_EQ(result.Out, "Appended 1 record to backup/old.dat.\n");
    EXPECT_EQ(DecodeCatalogue(ReadAllBytes(folder_.Path() / "backup/old.dat")),
              std::vector<TProductRecord>{Product("Good", 1, 1, 2000, "Soft", 1)});
}

TEST_F(Import, MissingCsvFileIsNamed) {
    const auto result = RunTool({"import", "absent.csv"}, {.Folder = folder_.Path()});
    EXPECT_EQ(result.Status, 2);
    // This line is all there is: the closing "nothing was written" of a malformed file does not
    // follow here.
    EXPECT_EQ(result.Err, "catalog-tool: absent.csv: No such file or directory\n");
}

// The tool opens the catalogue before its CSV file. A record another program appends
// after that opening, while the import is under way, is kept: the import goes after
// whatever the file holds when it writes.
TEST_F(Import, RecordAppendedDuringTheImportIsKept) {
    const std::vector<TProductRecord> earlier{Product("Earlier", 1, 1, 2000, "Soft", 1)};
    WriteAllBytes(folder_.Path() / CatalogueFileName, CatalogueBytes(earlier));
    // A pipe in place of the CSV file lets the test hold the import midway, since the tool has to
    // wait for rows until the test sends them.
    const std::filesystem::path pipe = folder_.Path() / "in.csv";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);

    // Started without waiting for its end: RunTool returns only with a result, and the rows are
    // not sent until further down.
    testing::TToolProcess import({"import", "in.csv"}, {.Folder = folder_.Path()});
    // Opening the pipe for writing waits until the tool opens it for reading.
    const int csv = testing::OpenPipeForWriting(pipe);
    ASSERT_GE(csv, 0);
    // AppendProducts takes no path, so the test has to step into the folder before the call.
    const TStepInto here(folder_.Path());
    // By now the tool has opened in.csv but has not received a byte of it, so this record is in
    // the file before the import has anything to write.
    AppendProducts({Product("Meanwhile", 2, 2, 2002, "Other", 2)});
    const std::string rows = Header + Good;
    // The 61 bytes fit into the empty pipe, so a single write takes them all.
    ASSERT_EQ(::write(csv, rows.data(), rows.size()), static_cast<ssize_t>(rows.size()));
    ::close(csv);

    // Wait has to come after the close: the tool sees the end of its input only when the writing
    // end is shut, and until then each side would wait for the other.
    const auto result = import.Wait();
    EXPECT_EQ(result.Status, 0) << result.Err;
    // The order matters: Good stands after Meanwhile, so the import did not write at the end the
    // file had when the tool opened it.
    EXPECT_EQ(DecodeCatalogue(ReadAllBytes(folder_.Path() / CatalogueFileName)),
              (std::vector<TProductRecord>{earlier[0], Product("Meanwhile", 2, 2, 2002, "Other", 2),
                                           Product("Good", 1, 1, 2000, "Soft", 1)}));
}

} // namespace
} // namespace catalog::tool
