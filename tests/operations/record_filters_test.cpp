// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

// The quick tests a search puts to every record: the text field's must pass every field
// that holds the wanted text, as the field reads, and next to no other; the small
// programs' must pass exactly the records of the year under 64 KB. A group's quick test
// may let through groups where none passes, but never one where one does.
#include "operations/record_filters.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace catalog {
namespace {

struct TFieldCase {
    const char* Name;
    std::optional<std::string> Wanted; // the wanted text's stored form
    std::string Bytes;                 // the 15 bytes after the count, '#' filling the rest
    std::uint8_t Count;                // the field's count byte
    bool MayHold;
};

void PrintTo(const TFieldCase& field_case, std::ostream* out) {
    *out << field_case.Name;
}

const std::string Fifteen = "ABCDEFGHIJKLMNO";

const TFieldCase FieldCases[] = {
    {"SameTextBytesAfterItIgnored", "Soft", "Soft", 4, true},
    {"StoredTextLonger", "Soft", "Softy", 5, false},
    {"StoredTextShorter", "Soft", "Soft", 3, false},
    {"FirstCharacterDiffers", "Soft", "soft", 4, false},
    {"EmptyText", "", "", 0, true},
    {"EmptyTextAgainstOneCharacter", "", "", 1, false},
    {"FifteenCharacters", Fifteen, Fifteen, 15, true},
    {"FifteenWithTheLastDiffering", Fifteen, "ABCDEFGHIJKLMNX", 15, false},
    {"CountAboveFifteenReadsAsFifteen", Fifteen, Fifteen, 200, true},
    {"CountAboveFifteenNeverShorter", "Soft", "Soft", 200, false},
    {"NoStoredForm", std::nullopt, "Soft", 4, false},
};

class TextFieldFilter : public ::testing::TestWithParam<TFieldCase> {};

TEST_P(TextFieldFilter, PassesTheFieldsThatHoldTheText) {
    const TFieldCase& field_case = GetParam();
    std::string bytes = field_case.Bytes;
    bytes.resize(TShortText::Capacity, '#');
    // The field as it lies in a record, at an offset that is not a multiple of 16.
    std::array<std::byte, record_layout::Size> record{};
    record[record_layout::DeveloperOffset] = std::byte{field_case.Count};
    for (std::size_t i = 0; i < bytes.size(); ++i)
        record[record_layout::DeveloperOffset + 1 + i] = static_cast<std::byte>(bytes[i]);

    const TTextFieldFilter filter(field_case.Wanted, record_layout::DeveloperOffset);
    EXPECT_EQ(filter.PassesNone(), !field_case.Wanted);
    if (!field_case.Wanted)
        return;
    EXPECT_EQ(filter(record.data()), field_case.MayHold);

    // At each place in a group of records whose field starts like no wanted text: the
    // group's quick test never turns away a field that may hold the text.
    std::array<std::byte, record_layout::Size> other{};
    other.fill(std::byte{0xEE});
    std::vector<std::byte> others;
    for (std::size_t i = 0; i < FilterGroupRecords; ++i)
        others.insert(others.end(), other.begin(), other.end());
    EXPECT_FALSE(MayPassInGroup(filter, others.data()));
    for (std::size_t place = 0; place < FilterGroupRecords; ++place) {
        std::vector<std::byte> group = others;
        std::copy(record.begin(), record.end(),
                  group.begin() + static_cast<std::ptrdiff_t>(place * record_layout::Size));
        if (field_case.MayHold) {
            EXPECT_TRUE(MayPassInGroup(filter, group.data())) << "at place " << place;
        }
        EXPECT_EQ(PassingInGroup(filter, group.data()), field_case.MayHold ? 1U << place : 0U)
            << "at place " << place;
    }
}

INSTANTIATE_TEST_SUITE_P(Fields, TextFieldFilter, ::testing::ValuesIn(FieldCases),
                         [](const ::testing::TestParamInfo<TFieldCase>& info) {
                             return std::string(info.param.Name);
                         });

struct TSmallCase {
    const char* Name;
    double ReleaseDate;
    std::int32_t MemoryKB;
    bool Passes; // for 2005
};

void PrintTo(const TSmallCase& small_case, std::ostream* out) {
    *out << small_case.Name;
}

constexpr double FirstOf2005 = 38353; // 1 January 2005
constexpr double LastOf2005 = 38717;  // 31 December 2005

const TSmallCase SmallCases[] = {
    {"FirstDay", FirstOf2005, 10, true},
    {"LastDay", LastOf2005, 10, true},
    {"LastDayLateInTheDay", LastOf2005 + 0.99, 10, true},
    {"DayBefore", FirstOf2005 - 1, 10, false},
    {"JustBeforeTheFirstDay", std::nextafter(FirstOf2005, 0.0), 10, false},
    {"DayAfter", LastOf2005 + 1, 10, false},
    {"NotANumber", std::numeric_limits<double>::quiet_NaN(), 10, false},
    {"Infinity", std::numeric_limits<double>::infinity(), 10, false},
    {"Largest63", FirstOf2005, 63, true},
    {"Size64", FirstOf2005, 64, false},
    {"NegativeSize", FirstOf2005, -1, true},
    {"LeastSize", FirstOf2005, std::numeric_limits<std::int32_t>::min(), true},
    {"LargestSize", FirstOf2005, std::numeric_limits<std::int32_t>::max(), false},
};

class SmallOfYearFilter : public ::testing::TestWithParam<TSmallCase> {};

// A record of these fields whose unused bytes are all set.
TRecordBytes RecordOf(double release_date, std::int32_t memory_kb) {
    TProductRecord product;
    product.ReleaseDate = release_date;
    product.MemoryKB = memory_kb;
    TRecordBytes bytes = EncodeRecord(product);
    std::fill(bytes.begin() + record_layout::PaddingOffset, bytes.end(), std::byte{0xFF});
    return bytes;
}

// The record alone, and at each place in a group of records that do not pass: the
// group's tests must agree with the record's.
TEST_P(SmallOfYearFilter, PassesTheYearsRecordsUnder64KAloneAndInAGroup) {
    const TSmallCase& small_case = GetParam();
    const TSmallOfYearFilter filter(*DayNumbersOfYear(2005));
    const TRecordBytes record = RecordOf(small_case.ReleaseDate, small_case.MemoryKB);
    EXPECT_EQ(filter(record.data()), small_case.Passes);

    // Among records of the year that are not small, and among small records of the next
    // year, which the group's quick test turns away.
    for (const TRecordBytes& other : {RecordOf(LastOf2005, 64), RecordOf(LastOf2005 + 1, 10)}) {
        for (std::size_t place = 0; place < FilterGroupRecords; ++place) {
            std::vector<std::byte> group;
            for (std::size_t i = 0; i < FilterGroupRecords; ++i) {
                const TRecordBytes& bytes = i == place ? record : other;
                group.insert(group.end(), bytes.begin(), bytes.end());
            }
            EXPECT_EQ(AnyInGroup(filter, group.data()), small_case.Passes) << "at place " << place;
            EXPECT_EQ(PassingInGroup(filter, group.data()), small_case.Passes ? 1U << place : 0U)
                << "at place " << place;
            if (small_case.Passes) {
                EXPECT_TRUE(MayPassInGroup(filter, group.data())) << "at place " << place;
            }
        }
    }
    std::vector<std::byte> next_year;
    for (std::size_t i = 0; i < FilterGroupRecords; ++i) {
        const TRecordBytes bytes = RecordOf(LastOf2005 + 1, 10);
        next_year.insert(next_year.end(), bytes.begin(), bytes.end());
    }
    EXPECT_FALSE(MayPassInGroup(filter, next_year.data()));
}

INSTANTIATE_TEST_SUITE_P(Records, SmallOfYearFilter, ::testing::ValuesIn(SmallCases),
                         [](const ::testing::TestParamInfo<TSmallCase>& info) {
                             return std::string(info.param.Name);
                         });

} // namespace
} // namespace catalog
