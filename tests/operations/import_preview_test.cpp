// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
//
// What an import finds of a CSV file and the first rows it reads, with the settings
// found or given: what the import window shows before anything is written.
#include "conversions/text_field.h"
#include "operations/import_preview.h"
#include "support/temp_folder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace catalog {
namespace {

void WriteText(const std::string& file, std::string_view text) {
    std::ofstream(file, std::ios::binary) << text;
}

std::string Windows1251(std::string_view utf8) {
    return EncodeWindows1251(utf8).value();
}

// UTF-16LE with its byte-order mark, of ASCII text.
std::string Utf16Le(std::string_view ascii) {
    std::string bytes = "\xFF\xFE";
    for (const char c : ascii) {
        bytes += c;
        bytes += '\0';
    }
    return bytes;
}

// A row as "line: name|date|developer|memory", or "line: why".
std::string Describe(const TImportedRow& row) {
    std::string text = std::to_string(row.Line) + ": ";
    if (const auto* why = std::get_if<std::string>(&row.Record))
        return text + *why;
    const auto& record = std::get<TProductRecord>(row.Record);
    return text + FieldText(record.Name) + "|" + std::to_string(record.ReleaseDate) + "|" +
           FieldText(record.Developer) + "|" + std::to_string(record.MemoryKB);
}

struct TDetectionCase {
    const char* Name;
    std::string Bytes;
    char Delimiter;
    std::optional<TInputEncoding> Encoding; // none: all ASCII, not settled
    bool Header;
};

void PrintTo(const TDetectionCase& value, std::ostream* out) {
    *out << value.Name;
}

class Detection : public ::testing::TestWithParam<TDetectionCase> {};

// The settings found read the file as the tool reads it with no option: the same
// delimiter and encoding, and its rows taken.
TEST_P(Detection, FindsWhatTheImportFinds) {
    const testing::TTempWorkingFolder folder;
    const TDetectionCase& given = GetParam();
    WriteText("in.csv", given.Bytes);
    const TCsvSettings found = DetectCsvSettings("in.csv");
    EXPECT_EQ(found.Delimiter, given.Delimiter);
    EXPECT_EQ(found.Encoding, given.Encoding);
    EXPECT_EQ(found.Header, given.Header);

    const TImportPreview preview = PreviewImport("in.csv", found, 5);
    EXPECT_EQ(preview.Problem, "");
    ASSERT_EQ(preview.Rows.size(), 1U);
    EXPECT_TRUE(std::holds_alternative<TProductRecord>(preview.Rows[0].Record))
        << Describe(preview.Rows[0]);
    EXPECT_EQ(preview.RowCount, 1);
    if (given.Header) {
        TImportReader tool_reads("in.csv", {});
        EXPECT_EQ(tool_reads.ReadRecords({}).size(), 1U);
        EXPECT_EQ(tool_reads.Found().Delimiter, given.Delimiter);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, Detection,
    ::testing::Values(
        TDetectionCase{"AsciiCommas",
                       "name,release_date,developer,memory_kb\nEd,2005-06-15,Soft,48\n", ',',
                       std::nullopt, true},
        TDetectionCase{"Utf8Tabs",
                       "Название программы\tДата выпуска\tРазработчик\tОбъем памяти (KB)\n"
                       "Редактор\t15.6.2005\tФирма\t48\n",
                       '\t', TInputEncoding::Utf8, true},
        TDetectionCase{"Windows1251SemicolonsWithoutHeader",
                       Windows1251("Редактор;15.6.2005;Фирма;48\r\n"), ';',
                       TInputEncoding::Windows1251, false},
        TDetectionCase{
            "Utf16Semicolons",
            Utf16Le("name;release_date;developer;memory_kb\r\nEd;2005-06-15;Soft;48\r\n"), ';',
            TInputEncoding::Utf16Le, true}),
    [](const auto& info) { return std::string(info.param.Name); });

// The first rows are read as the import reads them, each record or the reason it is
// refused, with another delimiter or encoding when given; the count is of all rows.
TEST(ImportPreview, ReadsTheFirstRowsWithTheSettingsGiven) {
    const testing::TTempWorkingFolder folder;
    std::string text = "Название программы;Дата выпуска;Разработчик;Объем памяти (KB)\r\n"
                       "Редактор;15.6.2005;Фирма;48\r\n"
                       "Плохой;31.2.2005;Фирма;1\r\n"
                       "\r\n"
                       "\"Две\nстроки\";1.1.2001;\"А;Б\";2\r\n";
    for (int i = 0; i < 20; ++i)
        text += "Ещё;2.2.2002;Фирма;3\r\n";
    WriteText("in.csv", Windows1251(text));
    const TCsvSettings found = DetectCsvSettings("in.csv");

    const TImportPreview preview = PreviewImport("in.csv", found, 5);
    EXPECT_EQ(preview.Found.Delimiter, ';');
    EXPECT_EQ(preview.Found.Encoding, TInputEncoding::Windows1251);
    EXPECT_EQ(preview.RowCount, 23);
    std::vector<std::string> rows;
    for (const TImportedRow& row : preview.Rows)
        rows.push_back(Describe(row));
    ASSERT_EQ(rows.size(), 5U);
    EXPECT_EQ(rows[0], "2: Редактор|" + std::to_string(38518.0) + "|Фирма|48");
    // The reason is the one the import gives for that line.
    std::string refused;
    EXPECT_ANY_THROW(
        TImportReader("in.csv", found).ReadRecords([&](std::int64_t line, const std::string& why) {
            if (line == 3)
                refused = why;
        }));
    EXPECT_EQ(rows[1], "3: " + refused);
    EXPECT_EQ(rows[2], "5: Две\nстроки|" + std::to_string(36892.0) + "|А;Б|2");
    EXPECT_EQ(rows[4].substr(0, 3), "8: ");

    // Another delimiter splits nothing; UTF-8 forced on Windows-1251 bytes is no text.
    TCsvSettings commas = found;
    commas.Delimiter = ',';
    const TImportPreview split = PreviewImport("in.csv", commas, 5);
    EXPECT_EQ(split.Found.Delimiter, ',');
    EXPECT_NE(split.Problem.find("in.csv:1: "), std::string::npos) << split.Problem;
    TCsvSettings utf8 = found;
    utf8.Encoding = TInputEncoding::Utf8;
    utf8.Header = false;
    const TImportPreview misread = PreviewImport("in.csv", utf8, 1);
    EXPECT_EQ(misread.Found.Encoding, TInputEncoding::Utf8);
    ASSERT_EQ(misread.Rows.size(), 1U);
    EXPECT_TRUE(std::holds_alternative<std::string>(misread.Rows[0].Record));
    EXPECT_EQ(misread.RowCount, 24);
}

// Only the file's start is read into rows: a fault past it is the import's to find.
TEST(ImportPreview, ReadsOnlyTheStartOfALargeFile) {
    const testing::TTempWorkingFolder folder;
    std::string text = "name,release_date,developer,memory_kb\n";
    while (text.size() < (4U << 20))
        text += "Editor,2005-06-15,Soft,48\n";
    WriteText("in.csv", text + "a stray \" quote,2005-06-15,Soft,48\n");
    const TImportPreview preview = PreviewImport("in.csv", DetectCsvSettings("in.csv"), 5);
    EXPECT_EQ(preview.Problem, "");
    EXPECT_EQ(preview.Rows.size(), 5U);
    EXPECT_EQ(preview.RowCount, static_cast<std::int64_t>((text.size() - 38) / 26 + 1));
}

// Rows are counted as the reader reads them: line ends in quotes and blank lines are
// not rows, in UTF-16 as in 8-bit text.
TEST(ImportPreview, CountsRowsAsTheReaderReadsThem) {
    const testing::TTempWorkingFolder folder;
    const std::vector<std::pair<std::string, std::int64_t>> cases{
        {"a,1\n\r\n\nb,2", 2},
        {"\"a\r\nb\",1\r\n\"\"\"c\",2\r\n", 2},
        {Utf16Le("a,1\r\n\r\n\"b\nc\",2\r\n"), 2},
        {"\xEF\xBB\xBF", 0},
    };
    for (const auto& [bytes, rows] : cases) {
        WriteText("in.csv", bytes);
        EXPECT_EQ(
            PreviewImport("in.csv", {.Delimiter = {}, .Encoding = {}, .Header = false}, 5).RowCount,
            rows)
            << bytes;
    }
}

// A file that cannot be imported is said so in the tool's words, with no rows.
TEST(ImportPreview, SaysWhyAFileCannotBeImported) {
    const testing::TTempWorkingFolder folder;
    std::filesystem::create_directory("folder.csv");
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", "in.csv: the file is empty; a header line and rows are wanted"},
        {"name,release_date,developer,memory_kb\n",
         "in.csv: nothing to import: the file has no rows"},
        {std::string("\x7F"
                     "ELF\x02\x01\x01\0\0\0",
                     10),
         "in.csv:1: a NUL byte, which no text file holds; is this a CSV file? (UTF-16 without "
         "a byte-order mark is read with --encoding utf-16)"},
        {"name,release_date\"x,developer,memory_kb\n",
         "in.csv:1: a stray quote: a field holding "
         "quotes must be enclosed in quotes, with each "
         "quote inside it doubled"},
    };
    for (const auto& [bytes, problem] : cases) {
        WriteText("in.csv", bytes);
        const TImportPreview preview = PreviewImport("in.csv", DetectCsvSettings("in.csv"), 5);
        EXPECT_EQ(preview.Problem, problem);
        EXPECT_TRUE(preview.Rows.empty());
    }
    EXPECT_EQ(PreviewImport("missing.csv", {}, 5).Problem,
              "missing.csv: No such file or directory");
    EXPECT_EQ(PreviewImport("folder.csv", {}, 5).Problem, "folder.csv: Is a directory");
}

} // namespace
} // namespace catalog
