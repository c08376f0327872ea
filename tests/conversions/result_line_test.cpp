// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "conversions/result_line.h"
#include "conversions/text_field.h"
#include "support/catalogue_bytes.h"

#include <cstring>
#include <gtest/gtest.h>
#include <limits>

namespace catalog {
namespace {

TProductRecord Record(std::string_view name, std::string_view developer, double date,
                      std::int32_t memory) {
    TProductRecord record = testing::Product(name, 1, 1, 2000, developer, memory);
    record.ReleaseDate = date;
    return record;
}

TEST(FormatResultLineTest, JoinsTheFieldsWithDashes) {
    EXPECT_EQ(FormatResultLine(Record("Editor", "Soft", 38518, 48)),
              "Editor - Soft - 15.6.2005 - 48");
    EXPECT_EQ(FormatResultLine(Record("Editor", "", 36526, 0)), "Editor -  - 1.1.2000 - 0");
    EXPECT_EQ(FormatResultLine(Record("Редактор", "Фирма", 36526, -3)),
              "Редактор - Фирма - 1.1.2000 - -3");
    EXPECT_EQ(FormatResultLine(Record("Old", "X", 1 - 693594, 1)), "Old - X - 1.1.1 - 1");
}

TEST(FormatResultLineTest, UnreadableDateShowsAsZeros) {
    EXPECT_EQ(FormatResultLine(Record("N", "D", std::numeric_limits<double>::quiet_NaN(), 5)),
              "N - D - 0.0.0 - 5");
}

// A text field with the count byte count and the byte fill 15 times after it.
void FillField(TRecordBytes& bytes, std::size_t offset, std::uint8_t count, char fill) {
    bytes[offset] = std::byte{count};
    std::memset(bytes.data() + offset + 1, fill, TShortText::Capacity);
}

std::string FifteenTimes(std::string_view text) {
    std::string repeated;
    for (std::size_t i = 0; i < TShortText::Capacity; ++i)
        repeated += text;
    return repeated;
}

// The line made straight from a record's bytes, into a string that held another line.
TEST(WriteResultLineTest, MakesTheLineOfTheBytesInPlaceOfTheOldOne) {
    // The longest line there is: every character 3 bytes of UTF-8 (the euro and numero
    // signs), the last date and the least memory size.
    TRecordBytes longest =
        EncodeRecord(Record("", "", 2958465, std::numeric_limits<std::int32_t>::min()));
    FillField(longest, record_layout::NameOffset, 15, '\x88');
    FillField(longest, record_layout::DeveloperOffset, 15, '\xB9');
    // A count byte above 15 reads as 15.
    TRecordBytes overcounted = EncodeRecord(Record("", "Soft", 36526, 7));
    FillField(overcounted, record_layout::NameOffset, 200, 'a');

    std::string line = "a line that was there before, longer than the next one";
    WriteResultLine(TRecordView(longest), line);
    EXPECT_EQ(line, FifteenTimes("€") + " - " + FifteenTimes("№") + " - 31.12.9999 - -2147483648");
    WriteResultLine(TRecordView(overcounted), line);
    EXPECT_EQ(line, "aaaaaaaaaaaaaaa - Soft - 1.1.2000 - 7");
}

} // namespace
} // namespace catalog
