// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "storage/product_record.h"
#include "support/catalogue_bytes.h"

#include <bit>
#include <cstring>
#include <gtest/gtest.h>

namespace catalog {
namespace {

// std::byte takes no implicit conversion from int, so expected values need this cast; it keeps the
// low eight bits.
std::byte B(int value) {
    return static_cast<std::byte>(value);
}

// "Editor" by "Soft", 15 June 2005 (day 38518), -2 KB.
TProductRecord SampleRecord() {
    return testing::Product("Editor", 15, 6, 2005, "Soft", -2);
}

TEST(ProductRecordLayout, FieldsSitAtTheirOffsetsLittleEndian) {
    const TRecordBytes bytes = EncodeRecord(SampleRecord());
    ASSERT_EQ(bytes.size(), 48u);

    EXPECT_EQ(bytes[0], B(6));
    EXPECT_EQ(std::memcmp(bytes.data() + 1, "Editor", 6), 0);

    const auto date_bits = std::bit_cast<std::uint64_t>(38518.0);
    // The lowest byte comes first. 38518.0 has the bits 0x40E2CEC000000000, so bytes 16 to 19 are
    // 0, byte 20 is 0xC0 and byte 23 is 0x40.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(bytes[16 + i], B(static_cast<int>((date_bits >> (8 * i)) & 0xFF))) << i;

    EXPECT_EQ(bytes[24], B(4));
    EXPECT_EQ(std::memcmp(bytes.data() + 25, "Soft", 4), 0);

    for (int i = 40; i < 44; ++i) // -2 as 32-bit two's complement
        EXPECT_EQ(bytes[i], B(i == 40 ? 0xFE : 0xFF));
}

TEST(ProductRecordLayout, BytesWithoutMeaningAreZero) {
    const TRecordBytes bytes = EncodeRecord(SampleRecord());
    // "Editor" ends at byte 6 and "Soft" at byte 28. The unused rest of each text, the gap before
    // the memory size and the four closing bytes must be zero, so that equal records give equal
    // bytes, which the byte comparisons in the catalogue tests rely on.
    for (int i = 7; i < 16; ++i)
        EXPECT_EQ(bytes[i], B(0)) << i;
    for (int i = 29; i < 40; ++i)
        EXPECT_EQ(bytes[i], B(0)) << i;
    for (int i = 44; i < 48; ++i)
        EXPECT_EQ(bytes[i], B(0)) << i;
}

TEST(ProductRecordLayout, FifteenCharacterAndEmptyTexts) {
    TProductRecord record;
    record.Name = TShortText::FromBytes("ABCDEFGHIJKLMNO");
    const TRecordBytes bytes = EncodeRecord(record);
    EXPECT_EQ(bytes[0], B(15));
    EXPECT_EQ(std::memcmp(bytes.data() + 1, "ABCDEFGHIJKLMNO", 15), 0);
    EXPECT_EQ(bytes[24], B(0));
}

TEST(ProductRecordLayout, DecodeReadsBackWhatWasEncoded) {
    const TProductRecord record = SampleRecord();
    EXPECT_EQ(DecodeRecord(EncodeRecord(record)), record);
}

TEST(ProductRecordLayout, CountAboveFifteenReadsAsFifteen) {
    TRecordBytes bytes{};
    bytes[0] = B(200);
    bytes[24] = B(16);
    // Byte i holds 'a' + i, so a name read from byte 1 runs from 'b' to 'p', fifteen letters. The
    // loop stops at 23 to leave the developer's count of 16 in byte 24.
    for (int i = 1; i < 24; ++i)
        bytes[i] = B('a' + i);
    const TProductRecord record = DecodeRecord(bytes);
    EXPECT_EQ(record.Name.Length, 15);
    EXPECT_EQ(record.Name.View(), "bcdefghijklmnop");
    EXPECT_EQ(record.Developer.Length, 15);
    // NameBytes works on the undecoded bytes, so it has to limit the count of 200 itself.
    EXPECT_EQ(NameBytes(bytes).size(), 15u);
}

TEST(ProductRecordLayout, FromBytesKeepsTheFirstFifteen) {
    EXPECT_EQ(TShortText::FromBytes("0123456789ABCDEFGHIJ").View(), "0123456789ABCDE");
    EXPECT_EQ(TShortText::FromBytes("").Length, 0);
}

} // namespace
} // namespace catalog
