// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
// The files people have: import reads CSV as spreadsheets and other programs save it
// (delimiters, encodings, dates, headers), found without options or given; export
// writes what a spreadsheet opens, to standard output or a file put in place whole.
#include "tool_test_support.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>

namespace catalog::tool {
namespace {

namespace fs = std::filesystem;
using namespace catalog::testing;
using testing::RunTool;
using testing::WriteText;

// "Редактор" and "Фирма" as Windows-1251 bytes.
const std::string EditorCp1251 = "\xD0\xE5\xE4\xE0\xEA\xF2\xEE\xF0";
const std::string FirmCp1251 = "\xD4\xE8\xF0\xEC\xE0";
// The add window's captions as the spreadsheet form's header, in Windows-1251.
const std::string CaptionsCp1251 =
    "\xCD\xE0\xE7\xE2\xE0\xED\xE8\xE5 \xEF\xF0\xEE\xE3\xF0\xE0\xEC\xEC\xFB;"
    "\xC4\xE0\xF2\xE0 \xE2\xFB\xEF\xF3\xF1\xEA\xE0;"
    "\xD0\xE0\xE7\xF0\xE0\xE1\xEE\xF2\xF7\xE8\xEA;"
    "\xCE\xE1\xFA\xE5\xEC \xEF\xE0\xEC\xFF\xF2\xE8 (KB)";

// Text of ASCII and Cyrillic letters as UTF-16 with a byte-order mark.
std::string Utf16(std::u16string_view text, bool little_endian) {
    std::string bytes = little_endian ? "\xFF\xFE" : "\xFE\xFF";
    for (const char16_t unit : text) {
        const char low = static_cast<char>(unit & 0xFF);
        const char high = static_cast<char>(unit >> 8);
        bytes += little_endian ? std::string{low, high} : std::string{high, low};
    }
    return bytes;
}

struct TFileCase {
    const char* Name;
    std::string Bytes;
    std::vector<std::string> Options;
    std::vector<TProductRecord> Records;
    // Given on standard input as "-" rather than by name.
    bool ThroughStandardInput = false;
};

void PrintTo(const TFileCase& value, std::ostream* out) {
    *out << value.Name;
}

class ImportedFile : public ::testing::TestWithParam<TFileCase> {
  protected:
    TTempFolder folder_;
};

TEST_P(ImportedFile, GivesTheRecords) {
    const TFileCase& file = GetParam();
    WriteText(folder_.Path() / "in.csv", file.Bytes);
    std::vector<std::string> arguments{"import", file.ThroughStandardInput ? "-" : "in.csv"};
    arguments.insert(arguments.end(), file.Options.begin(), file.Options.end());
    const auto result =
        RunTool(arguments, {.Folder = folder_.Path(),
                            .Input = file.ThroughStandardInput ? "in.csv" : fs::path()});
    EXPECT_EQ(result.Status, 0) << result.Err;
    EXPECT_EQ(result.Err, "");
    EXPECT_EQ(DecodeCatalogue(ReadAllBytes(folder_.Path() / CatalogueFileName)), file.Records);
}

const TProductRecord Editor = Product("Редактор", 31, 12, 2005, "Фирма", 48);
const TProductRecord Plain = Product("Editor", 15, 6, 2005, "Soft", 48);

INSTANTIATE_TEST_SUITE_P(
    Files, ImportedFile,
    ::testing::Values(
        // What a Russian-locale spreadsheet saves: Windows-1251, ';', D.M.YYYY dates.
        TFileCase{"SpreadsheetInWindows1251",
                  "name;release_date;developer;memory_kb\r\n" + EditorCp1251 + ";31.12.2005;" +
                      FirmCp1251 + ";48\r\n\"A;B\";1.2.2003;\"Soft, Inc.\";5\r\n",
                  {},
                  {Editor, Product("A;B", 1, 2, 2003, "Soft, Inc.", 5)}},
        // Cyrillic far into the file, after a first block of ASCII only.
        TFileCase{"Windows1251AfterManyAsciiRows",
                  "name;release_date;developer;memory_kb\r\n" +
                      [] {
                          std::string rows;
                          for (int i = 0; i < 3000; ++i)
                              rows += "Plain;1.1.2000;Soft;1\r\n";
                          return rows;
                      }() +
                      EditorCp1251 + ";31.12.2005;" + FirmCp1251 + ";48\r\n",
                  {},
                  [] {
                      std::vector<TProductRecord> records(3000,
                                                          Product("Plain", 1, 1, 2000, "Soft", 1));
                      records.push_back(Editor);
                      return records;
                  }()},
        TFileCase{
            "Utf8WithAMarkAndTabs",
            "\xEF\xBB\xBFname\trelease_date\tdeveloper\tmemory_kb\nEditor\t2005-06-15\tSoft\t48\n",
            {},
            {Plain}},
        TFileCase{
            "Utf16LittleEndian",
            Utf16(u"name,release_date,developer,memory_kb\r\nРедактор,31.12.2005,Фирма,48\r\n",
                  true),
            {},
            {Editor}},
        TFileCase{
            "Utf16BigEndian",
            Utf16(u"name\trelease_date\tdeveloper\tmemory_kb\nРедактор\t2005-12-31\tФирма\t48\n",
                  false),
            {},
            {Editor}},
        TFileCase{"HeaderInAnotherOrderAndCase",
                  "MEMORY_KB,Developer,Release_Date,Name\n48,Soft,2005-06-15,Editor\n",
                  {},
                  {Plain}},
        // The add window's captions, whole or as people shorten them, in any case and order.
        TFileCase{"WindowCaptionsInWindows1251",
                  CaptionsCp1251 + "\r\n" + EditorCp1251 + ";2005-12-31;" + FirmCp1251 + ";48\r\n",
                  {},
                  {Editor}},
        TFileCase{"ShortenedCaptionsInAnotherOrderAndCase",
                  "ОБЪЁМ ПАМЯТИ;разработчик; Дата ;Название\n48;Soft;15.6.2005;Editor\n",
                  {},
                  {Plain}},
        TFileCase{
            "CaptionsBesideEnglishNames",
            "Название;release_date;Разработчик;Объем памяти (KB)\nEditor,x;2005-06-15;Soft;48\n",
            {},
            {Product("Editor,x", 15, 6, 2005, "Soft", 48)}},
        TFileCase{"NoHeaderLine", "Editor,15.6.2005,Soft,48\n", {"--no-header"}, {Plain}},
        // The bytes D0 90 are "А" in UTF-8 and "Рђ" in Windows-1251.
        TFileCase{"BytesThatAreUtf8Too",
                  "name,release_date,developer,memory_kb\n\xD0\x90,2005-06-15,Soft,48\n",
                  {},
                  {Product("А", 15, 6, 2005, "Soft", 48)}},
        TFileCase{"EncodingGiven",
                  "name,release_date,developer,memory_kb\n\xD0\x90,2005-06-15,Soft,48\n",
                  {"--encoding", "windows-1251"},
                  {Product("Рђ", 15, 6, 2005, "Soft", 48)}},
        TFileCase{"DelimiterGiven",
                  "Editor;2005-06-15;Soft;48\n",
                  {"--no-header", "--delimiter", ";"},
                  {Plain}},
        TFileCase{"StandardInput",
                  "name,release_date,developer,memory_kb\nEditor,2005-06-15,Soft,48\n",
                  {},
                  {Plain},
                  true}),
    [](const ::testing::TestParamInfo<TFileCase>& info) { return std::string(info.param.Name); });

// The exact bytes export writes for each choice of options.
class ExportOptions : public ::testing::Test {
  protected:
    void SetUp() override {
        WriteAllBytes(folder_.Path() / CatalogueFileName,
                      CatalogueBytes(std::vector<TProductRecord>{
                          Editor, Product("Say \"hi\"; ok", 1, 1, 1, "Soft", -1)}));
    }
    TTempFolder folder_;
};

TEST_F(ExportOptions, WriteTheFileAsAsked) {
    const struct {
        std::vector<std::string> Options;
        std::string Out;
    } cases[] = {
        {{"--spreadsheet"},
         CaptionsCp1251 + "\r\n" + EditorCp1251 + ";2005-12-31;" + FirmCp1251 +
             ";48\r\n\"Say \"\"hi\"\"; ok\";0001-01-01;Soft;-1\r\n"},
        {{"--spreadsheet", "--date-format", "dmy"},
         CaptionsCp1251 + "\r\n" + EditorCp1251 + ";31.12.2005;" + FirmCp1251 +
             ";48\r\n\"Say \"\"hi\"\"; ok\";1.1.0001;Soft;-1\r\n"},
        {{"--bom", "--no-header", "--delimiter", "tab", "--date-format", "dmy"},
         "\xEF\xBB\xBFРедактор\t31.12.2005\tФирма\t48\r\n\"Say \"\"hi\"\"; "
         "ok\"\t1.1.0001\tSoft\t-1\r\n"},
        {{"--encoding", "windows-1251"},
         "name,release_date,developer,memory_kb\r\n" + EditorCp1251 + ",2005-12-31," + FirmCp1251 +
             ",48\r\n\"Say \"\"hi\"\"; ok\",0001-01-01,Soft,-1\r\n"},
    };
    for (const auto& test_case : cases) {
        SCOPED_TRACE(test_case.Options[0]);
        std::vector<std::string> arguments{"export"};
        arguments.insert(arguments.end(), test_case.Options.begin(), test_case.Options.end());
        const auto result = RunTool(arguments, {.Folder = folder_.Path()});
        EXPECT_EQ(result.Status, 0) << result.Err;
        EXPECT_EQ(result.Out, test_case.Out);
    }
}

// What a Russian-locale spreadsheet saves comes back as the same catalogue.
TEST_F(ExportOptions, SpreadsheetFileImportsBackToTheSameBytes) {
    const auto exported =
        RunTool({"export", "-s", "-o", "for-excel.csv"}, {.Folder = folder_.Path()});
    ASSERT_EQ(exported.Status, 0) << exported.Err;
    EXPECT_EQ(exported.Out, "");
    TTempFolder target;
    fs::copy_file(folder_.Path() / "for-excel.csv", target.Path() / "from-excel.csv");
    const auto imported = RunTool({"import", "from-excel.csv"}, {.Folder = target.Path()});
    EXPECT_EQ(imported.Status, 0) << imported.Err;
    EXPECT_EQ(ReadAllBytes(target.Path() / CatalogueFileName),
              ReadAllBytes(folder_.Path() / CatalogueFileName));
}

// -o puts the file in place only once it is complete: a failed export leaves no file,
// and an earlier one as it was.
TEST_F(ExportOptions, OutputFileAppearsOnlyWhole) {
    WriteText(folder_.Path() / "old.csv", "kept\n");
    const auto missing =
        RunTool({"--file", "none.dat", "export", "-o", "old.csv"}, {.Folder = folder_.Path()});
    EXPECT_EQ(missing.Status, 2);
    EXPECT_EQ(missing.Err, "catalog-tool: none.dat: File not found.\n");
    EXPECT_EQ(ReadAllBytes(folder_.Path() / "old.csv"),
              (std::vector<unsigned char>{'k', 'e', 'p', 't', '\n'}));
    const auto no_folder = RunTool({"export", "-o", "nowhere/x.csv"}, {.Folder = folder_.Path()});
    EXPECT_EQ(no_folder.Status, 2);
    EXPECT_EQ(no_folder.Err, "catalog-tool: nowhere/x.csv: there is no folder nowhere/\n");
    const std::vector<unsigned char> catalogue = ReadAllBytes(folder_.Path() / CatalogueFileName);
    const auto over_catalogue = RunTool({"export", "-o", "./baza.dat"}, {.Folder = folder_.Path()});
    EXPECT_EQ(over_catalogue.Status, 2);
    EXPECT_EQ(over_catalogue.Err, "catalog-tool: ./baza.dat: is the catalogue itself; give "
                                  "another file to export into\n");
    EXPECT_EQ(ReadAllBytes(folder_.Path() / CatalogueFileName), catalogue);
    const auto written = RunTool({"export", "--output=old.csv"}, {.Folder = folder_.Path()});
    EXPECT_EQ(written.Status, 0) << written.Err;
    const std::string to_standard_output = RunTool({"export"}, {.Folder = folder_.Path()}).Out;
    EXPECT_EQ(ReadAllBytes(folder_.Path() / "old.csv"),
              std::vector<unsigned char>(to_standard_output.begin(), to_standard_output.end()));
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder_.Path()))
        ++files;
    EXPECT_EQ(files, 2u); // the catalogue and the file: nothing left beside them
}

// -o replaces the file a link leads to, keeping its permissions, and writes a pipe or a
// device as it is: none of them is replaced by a file of its own.
TEST_F(ExportOptions, OutputFollowsALinkAndWritesAPipeAsItIs) {
    const std::string csv = RunTool({"export"}, {.Folder = folder_.Path()}).Out;
    const std::vector<unsigned char> expected(csv.begin(), csv.end());
    const fs::path real = folder_.Path() / "real.csv";
    WriteText(real, "old\n");
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink("real.csv", folder_.Path() / "link.csv");
    const auto through_link = RunTool({"export", "-o", "link.csv"}, {.Folder = folder_.Path()});
    EXPECT_EQ(through_link.Status, 0) << through_link.Err;
    EXPECT_TRUE(fs::is_symlink(folder_.Path() / "link.csv"));
    EXPECT_EQ(ReadAllBytes(real), expected);
    EXPECT_EQ(fs::status(real).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    const fs::path pipe = folder_.Path() / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::vector<unsigned char> piped;
    std::thread reader([&] { piped = ReadAllBytes(pipe); });
    const auto into_pipe = RunTool({"export", "-o", "pipe"}, {.Folder = folder_.Path()});
    reader.join();
    EXPECT_EQ(into_pipe.Status, 0) << into_pipe.Err;
    EXPECT_EQ(piped, expected);
    EXPECT_TRUE(fs::is_fifo(pipe));

    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder_.Path()))
        ++files;
    EXPECT_EQ(files, 4u); // the catalogue, the file, the link and the pipe
}

// A count byte that runs past its text makes NUL bytes; they are never written raw,
// and the file then does not import back without a word.
TEST(ExportOfNul, IsReplacedAndCounted) {
    TTempFolder folder;
    TRecordBytes record = EncodeRecord(Product("ab", 1, 1, 2000, "Soft", 1));
    record[record_layout::NameOffset] = std::byte{4};
    WriteAllBytes(folder.Path() / CatalogueFileName,
                  CatalogueBytes(std::vector<TRecordBytes>{record}));
    const auto exported = RunTool({"export"}, {.Folder = folder.Path()});
    EXPECT_EQ(exported.Status, 0);
    EXPECT_EQ(exported.Out, "name,release_date,developer,memory_kb\r\n"
                            "ab\xEF\xBF\xBD\xEF\xBF\xBD,2000-01-01,Soft,1\r\n");
    EXPECT_EQ(exported.Err, "catalog-tool: warning: 1 record with a NUL byte in a text, written "
                            "as U+FFFD\n");
    TTempFolder target;
    WriteText(target.Path() / "in.csv", exported.Out);
    const auto imported = RunTool({"import", "in.csv"}, {.Folder = target.Path()});
    EXPECT_EQ(imported.Status, 2);
    EXPECT_FALSE(fs::exists(target.Path() / CatalogueFileName));
}

} // namespace
} // namespace catalog::tool
