// The quick test a search puts to every record's text field: it must pass every field
// that holds the wanted text, as the field reads, and next to no other.
#include "record_filters.h"

#include <array>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace catalog {
namespace {

struct TFieldCase {
    const char* Name;
    std::optional<std::string> Wanted; // the wanted text's stored form
    std::uint8_t Count;                // the field's count byte
    std::string Bytes;                 // the 15 bytes after it, '#' filling the rest
    bool MayHold;
};

void PrintTo(const TFieldCase& field_case, std::ostream* out) {
    *out << field_case.Name;
}

const std::string Fifteen = "ABCDEFGHIJKLMNO";

const TFieldCase FieldCases[] = {
    {"SameTextBytesAfterItIgnored", "Soft", 4, "Soft", true},
    {"StoredTextLonger", "Soft", 5, "Softy", false},
    {"StoredTextShorter", "Soft", 3, "Soft", false},
    {"FirstCharacterDiffers", "Soft", 4, "soft", false},
    {"EmptyText", "", 0, "", true},
    {"EmptyTextAgainstOneCharacter", "", 1, "", false},
    {"FifteenCharacters", Fifteen, 15, Fifteen, true},
    {"FifteenWithTheLastDiffering", Fifteen, 15, "ABCDEFGHIJKLMNX", false},
    {"CountAboveFifteenReadsAsFifteen", Fifteen, 200, Fifteen, true},
    {"CountAboveFifteenNeverShorter", "Soft", 200, "Soft", false},
    {"NoStoredForm", std::nullopt, 4, "Soft", false},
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

    const TTextFieldFilter filter(field_case.Wanted);
    EXPECT_EQ(filter.PassesNone(), !field_case.Wanted);
    if (field_case.Wanted) {
        EXPECT_EQ(filter.MayHold(record.data() + record_layout::DeveloperOffset),
                  field_case.MayHold);
    }
}

INSTANTIATE_TEST_SUITE_P(Fields, TextFieldFilter, ::testing::ValuesIn(FieldCases),
                         [](const ::testing::TestParamInfo<TFieldCase>& info) {
                             return std::string(info.param.Name);
                         });

} // namespace
} // namespace catalog
