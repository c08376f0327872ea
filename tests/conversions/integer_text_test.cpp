// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "conversions/integer_text.h"
#include "support/raised_error.h"

#include <gtest/gtest.h>
#include <optional>

namespace catalog {
namespace {

// Holds ParseInteger to its accepted forms, its 32-bit range and its refusal message, and
// FormatInteger to plain decimal. Each TParseCase pairs a text with its value or with nothing, and
// three suites feed one parameterised test that either compares the value or expects an error
// quoting the text.
struct TParseCase {
    const char* text;
    std::optional<std::int32_t> value; // nothing: the text is refused
};

// GoogleTest prints a parameter through this operator; without it a failure would show the raw
// bytes of the struct.
std::ostream& operator<<(std::ostream& out, const TParseCase& c) {
    return out << '"' << c.text << '"';
}

class ParseIntegerTest : public ::testing::TestWithParam<TParseCase> {};

TEST_P(ParseIntegerTest, AcceptsExactlyTheIntegerForm) {
    const TParseCase& c = GetParam();
    if (c.value) {
        EXPECT_EQ(ParseInteger(c.text), *c.value);
        return;
    }
    EXPECT_EQ(testing::ErrorOf([&] { ParseInteger(c.text); }),
              "convert: '" + std::string(c.text) + "' is not a valid integer value");
}

// Spaces may lead but not trail, a tab does not count as a space, and at most one sign may stand
// directly before the digits. Full-width digits are refused like letters.
INSTANTIATE_TEST_SUITE_P(
    Grammar, ParseIntegerTest,
    ::testing::Values(TParseCase{"42", 42}, TParseCase{"  42", 42}, TParseCase{"42 ", {}},
                      TParseCase{"+7", 7}, TParseCase{"-0", 0}, TParseCase{"007", 7},
                      TParseCase{"--7", {}}, TParseCase{"- 7", {}}, TParseCase{"+-7", {}},
                      TParseCase{"1e3", {}}, TParseCase{"\t5", {}}, TParseCase{"", {}},
                      TParseCase{"   ", {}}, TParseCase{"-", {}}, TParseCase{"+", {}},
                      TParseCase{"12a", {}}, TParseCase{"DD", {}}, TParseCase{"１２", {}}));

// Hexadecimal digits fill a 32-bit pattern that is read as signed, so $FFFFFFFF is -1 and negating
// $80000000 gives the minimum again. Leading zeros do not count towards the size: $000000000001 is
// 1, while $100000000 needs a 33rd bit and is refused.
INSTANTIATE_TEST_SUITE_P(
    Hexadecimal, ParseIntegerTest,
    ::testing::Values(TParseCase{"$1F", 31}, TParseCase{"x1F", 31}, TParseCase{"X1f", 31},
                      TParseCase{"0x1F", 31}, TParseCase{"0X1f", 31}, TParseCase{"-$1", -1},
                      TParseCase{" +$a", 10}, TParseCase{"$", {}}, TParseCase{"0x", {}},
                      TParseCase{"x", {}}, TParseCase{"$g", {}}, TParseCase{"$ 1", {}},
                      TParseCase{"0$1", {}}, TParseCase{"00x1", {}}, TParseCase{"$FFFFFFFF", -1},
                      TParseCase{"$80000000", -2147483647 - 1},
                      TParseCase{"-$80000000", -2147483647 - 1},
                      TParseCase{"$7FFFFFFF", 2147483647}, TParseCase{"$000000000001", 1},
                      TParseCase{"$100000000", {}}));

// The minimum is written as -2147483647 - 1 because 2147483648 alone does not fit a 32-bit int.
INSTANTIATE_TEST_SUITE_P(Ranges, ParseIntegerTest,
                         ::testing::Values(TParseCase{"2147483647", 2147483647},
                                           TParseCase{"2147483648", {}},
                                           TParseCase{"-2147483648", -2147483647 - 1},
                                           TParseCase{"-2147483649", {}},
                                           TParseCase{"0000000000002147483647", 2147483647},
                                           TParseCase{"99999999999999999999999", {}}));

TEST(ParseIntegerMessage, QuotesTheWholeTextLeadingSpacesIncluded) {
    EXPECT_EQ(testing::ErrorOf([] { ParseInteger("  x"); }),
              "convert: '  x' is not a valid integer value");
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
