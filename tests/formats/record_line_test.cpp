// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

// A record's export line: only a text's own characters decide its quotes, escapes and
// replacements, never the bytes after it in its field. Built twice, once with the
// vector scan of a field and once with the portable one.
#include "formats/export_formats.h"

#include <cstddef>
#include <gtest/gtest.h>

namespace catalog {
namespace {

constexpr double June15Of2005 = 38518;

// The field at offset gets characters that would need quotes and escapes after its
// text, where a record may hold what an earlier, longer text left.
void FillAfterText(TRecordBytes& bytes, std::size_t offset) {
    const auto length = std::to_integer<std::size_t>(bytes[offset]);
    for (std::size_t at = offset + 1 + length; at < offset + 1 + TShortText::Capacity; ++at)
        bytes[at] = std::byte{'"'};
}

struct TLineCase {
    std::string_view Name;
    TExportLayout Layout;
    std::string Line;
    TExportTally Tally = {};
};

TEST(RecordLine, QuotesEscapesAndReplacesByTheTextAlone) {
    const TExportLayout json{.Format = TExportFormat::JsonLines};
    const TExportLayout semicolon{.Delimiter = ';'};
    const TExportLayout cp1251{.Encoding = TTextEncoding::Windows1251};
    const TLineCase cases[] = {
        {"Plain", {}, "Plain,2005-06-15,Soft,48\r\n"},
        {"Say \"hi\"", {}, "\"Say \"\"hi\"\"\",2005-06-15,Soft,48\r\n"},
        {"a,b", {}, "\"a,b\",2005-06-15,Soft,48\r\n"},
        {"a,b", semicolon, "a,b;2005-06-15;Soft;48\r\n"},
        {"a;b", semicolon, "\"a;b\";2005-06-15;Soft;48\r\n"},
        {" lead", {}, "\" lead\",2005-06-15,Soft,48\r\n"},
        {"two\r\nlines", {}, "\"two\r\nlines\",2005-06-15,Soft,48\r\n"},
        {std::string_view("a\0b", 3),
         {},
         "a\xEF\xBF\xBD"
         "b,2005-06-15,Soft,48\r\n",
         {.NulBytes = 1}},
        {"a\x98", {}, "a\xEF\xBF\xBD,2005-06-15,Soft,48\r\n", {.UndefinedBytes = 1}},
        {"a\x98", cp1251, "a?,2005-06-15,Soft,48\r\n", {.UndefinedBytes = 1}},
        {"Plain", json,
         "{\"name\":\"Plain\",\"release_date\":\"2005-06-15\",\"developer\":\"Soft\","
         "\"memory_kb\":48}\n"},
        {"a\"b\\c", json,
         "{\"name\":\"a\\\"b\\\\c\",\"release_date\":\"2005-06-15\",\"developer\":\"Soft\","
         "\"memory_kb\":48}\n"},
        {"tab\t", json,
         "{\"name\":\"tab\\t\",\"release_date\":\"2005-06-15\",\"developer\":\"Soft\","
         "\"memory_kb\":48}\n"},
    };
    for (const TLineCase& test_case : cases) {
        SCOPED_TRACE(std::string(test_case.Name));
        const TProductRecord record{.Name = TShortText::FromBytes(test_case.Name),
                                    .ReleaseDate = June15Of2005,
                                    .Developer = TShortText::FromBytes("Soft"),
                                    .MemoryKB = 48};
        TRecordBytes bytes = EncodeRecord(record);
        FillAfterText(bytes, record_layout::NameOffset);
        FillAfterText(bytes, record_layout::DeveloperOffset);
        std::string line(MaxRecordLineBytes, '\0');
        TExportTally tally;
        const char* end = WriteRecordLine(line.data(), TRecordView(bytes), test_case.Layout, tally);
        line.resize(static_cast<std::size_t>(end - line.data()));
        EXPECT_EQ(line, test_case.Line);
        EXPECT_EQ(tally.NulBytes, test_case.Tally.NulBytes);
        EXPECT_EQ(tally.UndefinedBytes, test_case.Tally.UndefinedBytes);
    }
}

} // namespace
} // namespace catalog
