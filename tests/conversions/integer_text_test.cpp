#include "convert_error.h"
#include "integer_text.h"

#include <gtest/gtest.h>
#include <optional>

namespace catalog {
namespace {

struct ParseCase {
    const char* text;
    std::optional<std::int32_t> value; // nothing: the text is refused
};

std::ostream& operator<<(std::ostream& out, const ParseCase& c) {
    return out << '"' << c.text << '"';
}

class ParseIntegerTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseIntegerTest, AcceptsExactlyTheIntegerForm) {
    const ParseCase& c = GetParam();
    if (c.value) {
        EXPECT_EQ(ParseInteger(c.text), *c.value);
        return;
    }
    try {
        ParseInteger(c.text);
        FAIL() << "accepted";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.what(), "'" + std::string(c.text) + "' is not a valid integer value");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Grammar, ParseIntegerTest,
    ::testing::Values(ParseCase{"42", 42}, ParseCase{"  42", 42}, ParseCase{"42 ", {}},
                      ParseCase{"+7", 7}, ParseCase{"-0", 0}, ParseCase{"007", 7},
                      ParseCase{"--7", {}}, ParseCase{"- 7", {}}, ParseCase{"+-7", {}},
                      ParseCase{"1e3", {}}, ParseCase{"\t5", {}}, ParseCase{"", {}},
                      ParseCase{"   ", {}}, ParseCase{"-", {}}, ParseCase{"+", {}},
                      ParseCase{"12a", {}}, ParseCase{"DD", {}}, ParseCase{"１２", {}}));

INSTANTIATE_TEST_SUITE_P(
    Hexadecimal, ParseIntegerTest,
    ::testing::Values(ParseCase{"$1F", 31}, ParseCase{"x1F", 31}, ParseCase{"X1f", 31},
                      ParseCase{"0x1F", 31}, ParseCase{"0X1f", 31}, ParseCase{"-$1", -1},
                      ParseCase{" +$a", 10}, ParseCase{"$", {}}, ParseCase{"0x", {}},
                      ParseCase{"x", {}}, ParseCase{"$g", {}}, ParseCase{"$ 1", {}},
                      ParseCase{"0$1", {}}, ParseCase{"00x1", {}}, ParseCase{"$FFFFFFFF", -1},
                      ParseCase{"$80000000", -2147483647 - 1},
                      ParseCase{"-$80000000", -2147483647 - 1}, ParseCase{"$7FFFFFFF", 2147483647},
                      ParseCase{"$000000000001", 1}, ParseCase{"$100000000", {}}));

INSTANTIATE_TEST_SUITE_P(Ranges, ParseIntegerTest,
                         ::testing::Values(ParseCase{"2147483647", 2147483647},
                                           ParseCase{"2147483648", {}},
                                           ParseCase{"-2147483648", -2147483647 - 1},
                                           ParseCase{"-2147483649", {}},
                                           ParseCase{"0000000000002147483647", 2147483647},
                                           ParseCase{"99999999999999999999999", {}}));

TEST(ParseIntegerMessage, QuotesTheWholeTextLeadingSpacesIncluded) {
    try {
        ParseInteger("  x");
        FAIL();
    } catch (const EConvertError& error) {
        EXPECT_STREQ(error.what(), "'  x' is not a valid integer value");
    }
}

TEST(FormatIntegerTest, PlainDecimalWithMinus) {
    EXPECT_EQ(FormatInteger(0), "0");
    EXPECT_EQ(FormatInteger(48), "48");
    EXPECT_EQ(FormatInteger(-5), "-5");
    EXPECT_EQ(FormatInteger(-2147483647 - 1), "-2147483648");
    EXPECT_EQ(FormatInteger(2147483647), "2147483647");
}

} // namespace
} // namespace catalog
