// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

// Export and import: a catalogue exported and imported into an empty folder comes back
// byte for byte, and the exported texts are exactly as documented.
#include "operations/appending.h"
#include "tool_test_support.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace catalog::tool {
namespace {

using namespace catalog::testing;
using testing::RunTool;
using testing::WriteText;

// The six texts typed into the add window.
struct TTypedProduct {
    // Becomes the test's name as well, so it must be unique in the suite and hold nothing but
    // letters, digits and underscores, as googletest demands of parameter names.
    const char* Case;
    std::string Name, Day, Month, Year, Developer, Memory;
};

// Failures name the case rather than dump its bytes.
void PrintTo(const TTypedProduct& value, std::ostream* out) {
    *out << value.Case;
}

// Runs each awkward record through the tool. googletest builds a new fixture for each test, so
// both folders start empty and no case sees the files of another.
class RoundTrip : public ::testing::TestWithParam<TTypedProduct> {
  protected:
    // The awkward record between two plain ones, so that the rows around it must come
    // through too.
    std::vector<unsigned char> Catalogue() const {
        const TTypedProduct& typed = GetParam();
        // The typed texts go through MakeProductRecord, so the expected bytes hold converted
        // values and not the texts themselves: a memory typed as $FFFFFFFF is stored as a number.
        return CatalogueBytes(std::vector<TProductRecord>{
            MakeProductRecord("Before", "1", "2", "1990", "Plain", "10"),
            MakeProductRecord(typed.Name, typed.Day, typed.Month, typed.Year, typed.Developer,
                              typed.Memory),
            MakeProductRecord("After", "3", "4", "1995", "Plain", "20")});
    }

    // Holds the catalogue that is exported.
    TTempFolder source_;
    // Has no catalogue until the import makes one, so the file compared at the end holds nothing
    // but imported records.
    TTempFolder target_;
};

TEST_P(RoundTrip, ExportThenImportGivesTheSameBytes) {
    // Kept in memory as the expected result, so that the last check does not depend on the source
    // file.
    const std::vector<unsigned char> catalogue = Catalogue();
    WriteAllBytes(source_.Path() / CatalogueFileName, catalogue);

    const auto exported = RunTool({"export"}, {.Folder = source_.Path()});
    // ASSERT, not EXPECT: after a failed export the import would only add misleading failures.
    ASSERT_EQ(exported.Status, 0) << exported.Err;
    EXPECT_EQ(exported.Err, "");
    // The exported text is stored as it came, with its CRLF row ends and header, so this also
    // checks that import accepts export's own output.
    WriteText(target_.Path() / "products.csv", exported.Out);

    const auto imported = RunTool({"import", "products.csv"}, {.Folder = target_.Path()});
    ASSERT_EQ(imported.Status, 0) << imported.Err;
    EXPECT_EQ(imported.Out, "Appended 3 records to baza.dat.\n");
    // Compares whole files, so bytes of a record that no text shows must match too. On failure the
    // CSV is printed, which tells whether the export or the import went wrong.
    EXPECT_EQ(ReadAllBytes(target_.Path() / CatalogueFileName), catalogue) << exported.Out;
}

// Every JSON line parses, and its texts are the record's.
TEST_P(RoundTrip, JsonLinesCarryTheSameTexts) {
    WriteAllBytes(source_.Path() / CatalogueFileName, Catalogue());
    const auto exported = RunTool({"export", "--format", "json"}, {.Folder = source_.Path()});
    ASSERT_EQ(exported.Status, 0) << exported.Err;
    std::istringstream lines(exported.Out);
    std::vector<nlohmann::json> objects;
    // Splitting at LF relies on line breaks within a text being escaped. If "two\nlines" were
    // written raw, its object would be cut in two and parse would throw, which fails the test.
    for (std::string line; std::getline(lines, line);)
        objects.push_back(nlohmann::json::parse(line));
    // Must stop the test here on a wrong count, since the checks below index the objects.
    ASSERT_EQ(objects.size(), 3u) << exported.Out;
    const TTypedProduct& typed = GetParam();
    // Built again only for its memory: the typed memory is a text, perhaps hexadecimal, while JSON
    // carries the number. Name and developer can be compared with the typed texts directly because
    // the cases keep them within 15 characters.
    const TProductRecord record = MakeProductRecord(typed.Name, typed.Day, typed.Month, typed.Year,
                                                    typed.Developer, typed.Memory);
    EXPECT_EQ(objects[1]["name"], typed.Name);
    EXPECT_EQ(objects[1]["developer"], typed.Developer);
    EXPECT_EQ(objects[1]["memory_kb"], record.MemoryKB);
    // "Before" was typed as day 1, month 2, so exchanged day and month would show as 1990-01-02.
    EXPECT_EQ(objects[0]["release_date"], "1990-02-01");
}

// The cases press on the limits of a field or of the CSV and JSON syntax. Length counts
// characters, not UTF-8 bytes: "Пятнадцать букв" is 15 characters but 29 bytes in UTF-8. The
// quotes, commas, line breaks and outer spaces must survive CSV quoting, and the dates run from
// 1.1.1 to 31.12.9999, with the day counted as zero, 30.12.1899, between them.
INSTANTIATE_TEST_SUITE_P(
    AwkwardRecords, RoundTrip,
    ::testing::Values(
        TTypedProduct{"Cyrillic", "Редактор", "15", "6", "2005", "Фирма «Ромашка»", "48"},
        TTypedProduct{"QuotesAndCommas", "Say \"hi\", all", "1", "1", "2000", "\"Soft\"", "1"},
        TTypedProduct{"LeadingAndTrailingSpaces", "  padded  ", "2", "2", "2002", " lead", "2"},
        TTypedProduct{"FifteenCharacters", "Fifteen letters", "3", "3", "2003", "Пятнадцать букв",
                      "3"},
        TTypedProduct{"LineBreaksAndTabs", "two\nlines", "4", "4", "2004", "cr\r\nlf\ttab", "4"},
        TTypedProduct{"EmptyTexts", "", "5", "5", "2005", "", "0"},
        TTypedProduct{"NegativeMemory", "Minus", "6", "6", "2006", "Soft", "-5"},
        TTypedProduct{"HexadecimalAllOnes", "Hex", "7", "7", "2007", "Soft", "$FFFFFFFF"},
        TTypedProduct{"HexadecimalNegativeWraps", "Hex", "8", "8", "2008", "Soft", "-$80000000"},
        TTypedProduct{"HexadecimalLargest", "Hex", "9", "9", "2009", "Soft", "0x7FFFFFFF"},
        TTypedProduct{"FirstDay", "Oldest", "1", "1", "1", "Soft", "1"},
        TTypedProduct{"LastDay", "Newest", "31", "12", "9999", "Soft", "1"},
        TTypedProduct{"LeapDay", "Leap", "29", "2", "2000", "Soft", "1"},
        TTypedProduct{"DayZeroOfTheCount", "Zero", "30", "12", "1899", "Soft", "1"}),
    [](const ::testing::TestParamInfo<TTypedProduct>& info) {
        return std::string(info.param.Case);
    });

// The exact texts export writes, and its warnings for what it cannot show.
class ExportTexts : public ::testing::Test {
  protected:
    // Writes one sound record and one damaged in two places. The damage is done to the encoded
    // bytes, after MakeProductRecord has made a valid record, so the name and memory of "Lost"
    // stay readable.
    void SetUp() override {
        TRecordBytes unreadable =
            EncodeRecord(MakeProductRecord("Lost", "1", "1", "2000", "x\xD0\xB9", "7"));
        unreadable[record_layout::ReleaseDateOffset + 7] = std::byte{0x7F}; // a huge number
        // Offset 0 is the count byte, so this replaces the x and leaves the count at 2. The
        // developer then reads as one undefined byte followed by й, which export gives as EF BF BD
        // and D0 B9.
        unreadable[record_layout::DeveloperOffset + 1] = std::byte{0x98};
        WriteAllBytes(
            folder_.Path() / CatalogueFileName,
            CatalogueBytes(std::vector<TRecordBytes>{
                EncodeRecord(MakeProductRecord("Editor", "15", "6", "2005", "Soft, Inc.", "48")),
                unreadable}));
    }

    TTempFolder folder_;
};

TEST_F(ExportTexts, CsvHasAHeaderIsoDatesQuotesWhereNeededAndCrLf) {
    const auto exported = RunTool({"export"}, {.Folder = folder_.Path()});
    EXPECT_EQ(exported.Status, 0);
    // Only the developer with a comma is quoted. The unreadable date leaves an empty field between
    // two commas, so the row keeps its four columns.
    EXPECT_EQ(exported.Out, "name,release_date,developer,memory_kb\r\n"
                            "Editor,2005-06-15,\"Soft, Inc.\",48\r\n"
                            "Lost,,\xEF\xBF\xBD\xD0\xB9,7\r\n");
    // Unreadable values are warnings, not failures: the status stays 0 and the messages go to
    // standard error, apart from the exported rows.
    EXPECT_EQ(exported.Err,
              "catalog-tool: warning: 1 record with a release date that cannot be read; the "
              "date is left empty\n"
              "catalog-tool: warning: 1 record with a byte Windows-1251 leaves undefined, "
              "written as U+FFFD\n");
}

// The format is given in capitals here and in small letters in other tests; both must be accepted.
TEST_F(ExportTexts, JsonLinesGiveAnUnreadableDateAsNull) {
    const auto exported = RunTool({"export", "--format", "JSON"}, {.Folder = folder_.Path()});
    EXPECT_EQ(exported.Status, 0);
    EXPECT_EQ(exported.Out,
              "{\"name\":\"Editor\",\"release_date\":\"2005-06-15\",\"developer\":\"Soft, "
              "Inc.\",\"memory_kb\":48}\n"
              "{\"name\":\"Lost\",\"release_date\":null,\"developer\":\"\xEF\xBF\xBD\xD0\xB9\","
              "\"memory_kb\":7}\n");
}

// Only a text's own characters decide quotes, escapes and warnings: not its count byte
// (10 and 13 are the bytes of LF and CR, 34 of a quote) nor what lies after the text.
TEST(Export, LooksOnlyAtTheCharactersOfEachText) {
    // "Ten chars!" has 10 characters, so its count byte equals LF. A check that ran over the raw
    // field would take it for a line break and quote the name.
    TRecordBytes ten = EncodeRecord(MakeProductRecord("Ten chars!", "1", "1", "2000", "Dev", "1"));
    // The name fills offsets 1 to 10; these are the five unused places after it, up to the end of
    // the 16-byte field.
    for (std::size_t at = 11; at < 16; ++at)
        ten[record_layout::NameOffset + at] = std::byte{'"'};
    // "Dev" ends at offset 3. The three bytes after it would each set off something if read: the
    // comma CSV quotes, the backslash a JSON escape, and 0x98 the warning about undefined bytes.
    ten[record_layout::DeveloperOffset + 4] = std::byte{','};
    ten[record_layout::DeveloperOffset + 5] = std::byte{'\\'};
    ten[record_layout::DeveloperOffset + 6] = std::byte{0x98};
    // "Thirteen char" has 13 characters, so its count byte equals CR.
    TRecordBytes long_count =
        EncodeRecord(MakeProductRecord("Thirteen char", "2", "2", "2002", "x", "2"));
    long_count[record_layout::DeveloperOffset] = std::byte{34}; // read as 15 characters
    // Offset 1 keeps its x and offsets 2 to 15 become y, so the 15 characters read are one x and
    // fourteen y.
    for (std::size_t at = 2; at < 16; ++at)
        long_count[record_layout::DeveloperOffset + at] = std::byte{'y'};
    TTempFolder folder;
    WriteAllBytes(folder.Path() / CatalogueFileName,
                  CatalogueBytes(std::vector<TRecordBytes>{ten, long_count}));

    const auto csv = RunTool({"export", "--no-header"}, {.Folder = folder.Path()});
    EXPECT_EQ(csv.Out, "Ten chars!,2000-01-01,Dev,1\r\n"
                       "Thirteen char,2002-02-02,xyyyyyyyyyyyyyy,2\r\n");
    // A warning here would mean that the 0x98 after "Dev" had been looked at.
    EXPECT_EQ(csv.Err, "");
    const auto json = RunTool({"export", "--format", "json"}, {.Folder = folder.Path()});
    EXPECT_EQ(json.Out, "{\"name\":\"Ten chars!\",\"release_date\":\"2000-01-01\","
                        "\"developer\":\"Dev\",\"memory_kb\":1}\n"
                        "{\"name\":\"Thirteen char\",\"release_date\":\"2002-02-02\","
                        "\"developer\":\"xyyyyyyyyyyyyyy\",\"memory_kb\":2}\n");
    EXPECT_EQ(json.Err, "");
}

TEST(Export, EmptyCatalogueGivesTheHeaderOnly) {
    TTempFolder folder;
    // A file of no bytes is a valid catalogue without records, not an error. JSON lines have no
    // header, so their output is empty altogether.
    WriteAllBytes(folder.Path() / CatalogueFileName, std::vector<unsigned char>{});
    EXPECT_EQ(RunTool({"export"}, {.Folder = folder.Path()}).Out,
              "name,release_date,developer,memory_kb\r\n");
    EXPECT_EQ(RunTool({"export", "--format", "json"}, {.Folder = folder.Path()}).Out, "");
}

} // namespace
} // namespace catalog::tool
