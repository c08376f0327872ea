// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

// Any three 32-bit numbers made into a release date, and any double split into one.
// Input: year, month and day as little-endian int32, then the double's 8 bytes;
// missing bytes read as zeros, so every input means something.
#include "conversions/release_date.h"
#include "fuzz_check.h"
#include "reference_calendar.h"
#include "support/raised_error.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

using catalog::TDateParts;
using catalog::fuzzing::Require;
using catalog::testing::RaisedBy;
using catalog::testing::TRaised;

std::string Show(const TDateParts& parts) {
    return std::to_string(parts.Day) + "." + std::to_string(parts.Month) + "." +
           std::to_string(parts.Year);
}

// Both ways of making a date are held to the calendar's answer and to each other, then an accepted
// date is split again to prove the round trip.
void CheckMake(std::int32_t year, std::int32_t month, std::int32_t day) {
    const auto expected = catalog::fuzzing::ReferenceDayNumber(year, month, day);
    double day_number = -1;
    const bool made = catalog::TryMakeReleaseDate(year, month, day, day_number);
    Require(made == expected.has_value(), "TryMakeReleaseDate and the calendar disagree");
    double thrown_free = -1;
    const TRaised raised =
        RaisedBy([&] { thrown_free = catalog::MakeReleaseDate(year, month, day); });
    if (raised.Kind == TRaised::TKind::Nothing) {
        Require(made && thrown_free == day_number, "MakeReleaseDate and TryMakeReleaseDate differ");
    } else {
        // A raised error is right only where TryMakeReleaseDate refused the same parts; the text
        // is then checked in full.
        Require(!made, "MakeReleaseDate refuses a valid date");
        Require(raised.Text() == "convert: Invalid argument to date encode",
                "wrong error: " + raised.Text());
    }
    if (!made)
        return;
    // Reading *expected relies on the first check above: made is true only when expected holds a
    // value.
    Require(day_number == static_cast<double>(*expected), "wrong day number");
    const TDateParts parts = catalog::SplitReleaseDate(day_number);
    // The parts are cut to 16 bits, as ReferenceDayNumber cuts them, before the comparison. A year
    // given as 67560 is 65536 + 2024, so the date must split back with the year 2024.
    const TDateParts typed{static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(month),
                           static_cast<std::uint16_t>(day)};
    Require(parts == typed, "the date " + Show(typed) + " splits back as " + Show(parts));
}

// Any double is allowed, including NaN and the infinities, for which the reference gives 0.0.0.
void CheckSplit(double day_number) {
    const TDateParts parts = catalog::SplitReleaseDate(day_number);
    const TDateParts expected = catalog::fuzzing::ReferenceSplit(day_number);
    Require(parts == expected,
            "splits as " + Show(parts) + ", the calendar says " + Show(expected));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Three 4-byte numbers and one 8-byte double make 20 bytes. Empty input therefore tries the
    // date 0.0.0, which is refused, and splits day number 0, which is 30.12.1899.
    std::array<std::uint8_t, 20> bytes{};
    std::memcpy(bytes.data(), data, size < bytes.size() ? size : bytes.size());
    // Four bytes of 0xFF give -1: the bits are gathered unsigned, then reinterpreted as signed.
    const auto int_at = [&](std::size_t offset) {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i)
            value |= static_cast<std::uint32_t>(bytes[offset + i]) << (8 * i);
        return std::bit_cast<std::int32_t>(value);
    };
    std::uint64_t double_bits = 0;
    for (std::size_t i = 0; i < 8; ++i)
        double_bits |= static_cast<std::uint64_t>(bytes[12 + i]) << (8 * i);

    CheckMake(int_at(0), int_at(4), int_at(8));
    // Each 64-bit pattern is some double, so the input needs no filtering here.
    CheckSplit(std::bit_cast<double>(double_bits));
    return 0;
}
