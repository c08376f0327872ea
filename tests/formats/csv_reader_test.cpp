// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

// The CSV reader: fields as RFC 4180 has them, the line each row starts on, and where
// malformed input is reported.
#include "formats/csv_reader.h"
#include "storage/system_calls.h"

#include <atomic>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace catalog {
namespace {

// A row as "line: field|field|...", with the field count when more fields were dropped.
std::string Describe(const TCsvRow& row) {
    std::string text = std::to_string(row.Line) + ":";
    for (std::size_t i = 0; i < row.Fields.size(); ++i)
        text += (i == 0 ? " " : "|") + row.Fields[i];
    if (row.FieldCount != row.Fields.size())
        text += " (" + std::to_string(row.FieldCount) + " fields)";
    return text;
}

// What reading input gives: its rows described, then "error at N: message" if it fails.
std::vector<std::string> Read(const std::string& input) {
    // A file of its own, which every system has, read from its start.
    static std::atomic<int> count = 0;
    std::string name = (std::filesystem::temp_directory_path() /
                        ("csv-reader-" + std::to_string(count++) + "-XXXXXX"))
                           .string();
    TFileHandle written(CreateUniqueFile(name));
    EXPECT_EQ(WriteStream(written.Get(), input.data(), input.size()), 0);
    written.Reset();
    const TFileHandle handle(OpenFile(name, O_RDONLY));
    static_cast<void>(RemoveFile(name)); // gone once closed, wherever the test stops
    std::vector<std::string> seen;
    try {
        TCsvReader reader(handle.Get());
        reader.ReadRows([&](const TCsvRow& row) { seen.push_back(Describe(row)); });
    } catch (const ECsvError& error) {
        seen.push_back("error at " + std::to_string(error.Line()) + ": " + error.what());
    }
    return seen;
}

struct TCsvCase {
    const char* Name;
    std::string Input;
    std::vector<std::string> Expected;
};

// Failures name the case rather than dump its bytes.
void PrintTo(const TCsvCase& value, std::ostream* out) {
    *out << value.Name;
}

class CsvReading : public ::testing::TestWithParam<TCsvCase> {};

TEST_P(CsvReading, GivesTheRowsAndTheirLines) {
    EXPECT_EQ(Read(GetParam().Input), GetParam().Expected);
}

const std::string StrayQuote = "a stray quote: a field holding quotes must be enclosed in "
                               "quotes, with each quote inside it doubled";

INSTANTIATE_TEST_SUITE_P(
    Inputs, CsvReading,
    ::testing::Values(
        TCsvCase{"Plain", "a,b\nc,d\n", {"1: a|b", "2: c|d"}},
        TCsvCase{"NoLineEndAtTheEnd", "a,b\nc,d", {"1: a|b", "2: c|d"}},
        TCsvCase{"CrLfLineEnds", "a,b\r\nc,d\r\n", {"1: a|b", "2: c|d"}},
        TCsvCase{"ByteOrderMarkSkipped",
                 "\xEF\xBB\xBF"
                 "a,b\n",
                 {"1: a|b"}},
        TCsvCase{"ByteOrderMarkOnlyAtTheStart",
                 "x\n\xEF\xBB\xBF"
                 "a\n",
                 {"1: x", "2: \xEF\xBB\xBF"
                          "a"}},
        TCsvCase{"SpacesKept", " a , b \n", {"1:  a | b "}},
        TCsvCase{"EmptyFields", ",,\n", {"1: ||"}},
        TCsvCase{"QuotedCommaAndQuotes", "\"a,b\",\"say \"\"hi\"\"\"\n", {"1: a,b|say \"hi\""}},
        TCsvCase{"QuotedLineBreaksKeepTheLinesCounted",
                 "\"one\ntwo\",x\nnext,y\n\"a\r\nb\r\nc\",z\r\nlast,w\r\n",
                 {"1: one\ntwo|x", "3: next|y", "4: a\r\nb\r\nc|z", "7: last|w"}},
        TCsvCase{"RowStartingWithAQuotedLineBreak", "h\n\"\nx\",y\n", {"1: h", "2: \nx|y"}},
        TCsvCase{"BlankLinesSkippedButCounted", "a\n\n\r\nb\n", {"1: a", "4: b"}},
        TCsvCase{"ManyFieldsCounted", "1,2,3,4,5,6,7,8,9,10\n", {"1: 1|2|3|4|5|6|7|8 (10 fields)"}},
        TCsvCase{"EmptyInput", "", {}},
        TCsvCase{"UnclosedQuoteNamesTheRowsFirstLine",
                 "a,b\nc,\"open\nmore\nstill\n",
                 {"1: a|b", "error at 2: a quoted field is not closed"}},
        TCsvCase{
            "QuoteInsideAnUnquotedField", "a,b\nc,d\"e\n", {"1: a|b", "error at 2: " + StrayQuote}},
        TCsvCase{"TextAfterAClosingQuote", "\"a\"b,c\n", {"error at 1: " + StrayQuote}},
        TCsvCase{"SpaceAfterAClosingQuote", "\"a\" ,c\n", {"error at 1: " + StrayQuote}}),
    [](const ::testing::TestParamInfo<TCsvCase>& info) { return std::string(info.param.Name); });

// Lines are counted across the reader's blocks of input, and a row may straddle two.
TEST(CsvReader, CountsLinesAcrossLargeInput) {
    std::string input;
    for (int line = 1; line <= 20000; ++line)
        input += "row " + std::to_string(line) + ",\"quoted\nbreak\"\n";
    const std::vector<std::string> rows = Read(input);
    ASSERT_EQ(rows.size(), 20000u);
    EXPECT_EQ(rows[0], "1: row 1|quoted\nbreak");
    EXPECT_EQ(rows[19999], "39999: row 20000|quoted\nbreak");
}

// A quote left open swallows the rest of the file into one field; the reader stops
// instead of holding all of it.
TEST(CsvReader, RefusesAFieldLongerThanTheLimit) {
    const std::string input = "a\n\"" + std::string(TCsvReader::MaxFieldBytes + 1, 'x');
    EXPECT_EQ(Read(input),
              (std::vector<std::string>{
                  "1: a", "error at 2: a quoted field runs on for more than 1 MiB; is a quote "
                          "left open?"}));
    EXPECT_EQ(
        Read(std::string(TCsvReader::MaxFieldBytes + 1, 'x')),
        (std::vector<std::string>{"error at 1: no line end within 1 MiB; is this a CSV file?"}));
    // Short fields do not make a line of them any more a CSV line.
    std::string short_fields;
    while (short_fields.size() <= TCsvReader::MaxFieldBytes)
        short_fields += "ab,";
    EXPECT_EQ(Read("a\n" + short_fields),
              (std::vector<std::string>{
                  "1: a", "error at 2: no line end within 1 MiB; is this a CSV file?"}));
    EXPECT_EQ(Read("a,b\n" + std::string(100, '\0')),
              (std::vector<std::string>{
                  "1: a|b", "error at 2: a NUL byte, which no text file holds; is this a CSV file? "
                            "(UTF-16 without a byte-order mark is read with --encoding utf-16)"}));
    const std::string longest = std::string(TCsvReader::MaxFieldBytes - 200, 'y');
    EXPECT_EQ(Read(longest + "\n").size(), 1u);
}

} // namespace
} // namespace catalog
