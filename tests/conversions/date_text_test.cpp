// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
// Dates as texts both ways: the windows' D.M.YYYY and ISO 8601, and which file texts
// are read as a date.
#include "conversions/date_text.h"

#include <gtest/gtest.h>

namespace catalog {
namespace {

// Holds date texts to exact strings, for writing and for reading. Read turns either result of
// ReadDateText into one string, the message or the three parts, so accepted and refused texts can
// share a table. SplitDottedDate is checked apart, since it takes letters as readily as digits.
TEST(DateText, WritesBothForms) {
    EXPECT_EQ(DottedDateText({2005, 6, 15}), "15.6.2005");
    EXPECT_EQ(DottedDateText({1, 1, 1}), "1.1.1");
    // Only the year is padded: year 1 becomes 0001 while day and month stay at one digit.
    EXPECT_EQ(DottedDateText({1, 1, 1}, TYearDigits::Four), "1.1.0001");
    EXPECT_EQ(IsoDateText({2005, 6, 15}), "2005-06-15");
    EXPECT_EQ(IsoDateText({1, 1, 1}), "0001-01-01");
    EXPECT_EQ(IsoDateText({9999, 12, 31}), "9999-12-31");
}

// The parts come back as written, with their zeros: 15.6.2005 gives 15|6|2005, but 2005-06-15
// gives 15|06|2005.
std::string Read(std::string_view text) {
    const auto read = ReadDateText(text);
    if (const auto* problem = std::get_if<std::string>(&read))
        return *problem;
    const TDateTexts& date = std::get<TDateTexts>(read);
    return std::string(date.Day) + "|" + std::string(date.Month) + "|" + std::string(date.Year);
}

TEST(DateText, ReadsIsoAndDottedDatesAndRefusesShortYears) {
    const std::string NotADate = " is not a date of the form YYYY-MM-DD or D.M.YYYY";
    // A dotted year of one or two digits gets its own message with the digit count; one of five
    // digits falls back to the general message.
    const std::pair<std::string, std::string> cases[] = {
        {"2005-06-15", "15|06|2005"},
        {"15.6.2005", "15|6|2005"},
        {"01.02.0003", "01|02|0003"},
        // Read as texts: whether the date exists is the windows' conversion's to say.
        {"31.02.2005", "31|02|2005"},
        {"1.1.04", "'1.1.04' has a year of 2 digits; write it with four (2004, not 04)"},
        {"1.1.4", "'1.1.4' has a year of 1 digit; write it with four (2004, not 04)"},
        {"1.1.20045", "'1.1.20045'" + NotADate},
        {"123.1.2005", "'123.1.2005'" + NotADate},
        {"2005/06/15", "'2005/06/15'" + NotADate},
        {"2005-6-15", "'2005-6-15'" + NotADate},
        {" 1.1.2005", "' 1.1.2005'" + NotADate},
        {"", "''" + NotADate},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Read(text), expected) << text;
}

// Two dots make three parts whatever they hold; one dot or three give an empty result.
TEST(DateText, SplitsTheBoxesAtExactlyTwoDots) {
    const auto boxes = SplitDottedDate("DD.MM.YY");
    ASSERT_TRUE(boxes);
    EXPECT_EQ(boxes->Day, "DD");
    EXPECT_EQ(boxes->Month, "MM");
    EXPECT_EQ(boxes->Year, "YY");
    EXPECT_FALSE(SplitDottedDate("1.1"));
    EXPECT_FALSE(SplitDottedDate("1.1.1.1"));
}

} // namespace
} // namespace catalog
