// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

// Check: the damaged-record cases of the hardening tests, each found by number and
// reason, the stray bytes, the exit status, and the catalogue left untouched.
#include "tool_test_support.h"

#include <cstring>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace catalog::tool {
namespace {

namespace layout = record_layout;
using namespace catalog::testing;
using testing::RunTool;

constexpr double Infinity = std::numeric_limits<double>::infinity();

// Damage edits the encoded bytes of one sound record in place, so Reasons holds only what that
// edit caused. Several reasons stand in one string, joined by "; " in the order the report gives
// them.
struct TDamageCase {
    const char* Name;
    std::function<void(TRecordBytes&)> Damage;
    // The reasons check gives for the record; empty when it is sound.
    std::string Reasons;
};

// Failures name the case rather than dump its bytes.
void PrintTo(const TDamageCase& value, std::ostream* out) {
    *out << value.Name;
}

// The caller passes the number as text, since its exact spelling is under test: the smallest
// denormal, for one, has to come out as "5e-324".
std::string DateReason(const std::string& shown) {
    return "release date " + shown + " is not a whole day within the years 1 to 9999";
}

std::vector<TDamageCase> DamageCases() {
    // Both helpers return a lambda that copies its argument, because the case keeps it and runs it
    // long after the helper has returned.
    const auto date = [](double day_number) {
        return [day_number](TRecordBytes& bytes) { SetReleaseDate(bytes, day_number); };
    };
    // Takes the raw bits, so the sign and the quiet or signalling bit are spelled out; a
    // signalling NaN handed about as a double may be turned into a quiet one.
    const auto date_bits = [](std::uint64_t bits) {
        return [bits](TRecordBytes& bytes) { SetReleaseDateBits(bytes, bits); };
    };
    // The bounds are tested from both sides: day 2958465 is sound and 2958466 is not, -693593 is
    // sound and -693594 is not. Byte 0 of a text field is its count and the text starts at byte 1,
    // so an edit at offset 3 falls within the seven letters of "Damaged", while one at offset 15
    // falls past the four of "Soft".
    return {
        {"NameCountAbove15",
         [](TRecordBytes& bytes) { bytes[layout::NameOffset] = std::byte{200}; },
         "name count byte 200 is above 15"},
        {"DeveloperCountAbove15",
         [](TRecordBytes& bytes) { bytes[layout::DeveloperOffset] = std::byte{16}; },
         "developer count byte 16 is above 15"},
        {"QuietNaN", date(std::numeric_limits<double>::quiet_NaN()), DateReason("nan")},
        {"NegativeNaN", date_bits(0xFFF8'0000'0000'0001), DateReason("-nan")},
        {"SignallingNaN", date_bits(0x7FF0'0000'0000'0001), DateReason("nan")},
        {"PlusInfinity", date(Infinity), DateReason("inf")},
        {"MinusInfinity", date(-Infinity), DateReason("-inf")},
        {"AfternoonOfADay", date(38518.75), DateReason("38518.75")},
        {"NegativeFraction", date(-1.5), DateReason("-1.5")},
        {"SmallestDenormal", date(std::numeric_limits<double>::denorm_min()), DateReason("5e-324")},
        {"DayAfterTheLastDay", date(2958466), DateReason("2958466")},
        {"DayBeforeTheFirstDay", date(-693594), DateReason("-693594")},
        {"LargestDouble", date(std::numeric_limits<double>::max()),
         DateReason("1.7976931348623157e+308")},
        {"UndefinedCharacterInTheName",
         [](TRecordBytes& bytes) { bytes[layout::NameOffset + 3] = std::byte{0x98}; },
         "name holds the byte 0x98, which Windows-1251 leaves undefined"},
        // Beyond the count the byte carries no meaning.
        {"UndefinedByteAfterTheText",
         [](TRecordBytes& bytes) { bytes[layout::DeveloperOffset + 15] = std::byte{0x98}; }, ""},
        {"EverythingAtOnce",
         [](TRecordBytes& bytes) {
             // A count of 255 brings all fifteen text bytes into play, so the bad byte at position
             // 15 is reported although "Damaged" has only seven letters.
             bytes[layout::NameOffset] = std::byte{0xFF};
             bytes[layout::NameOffset + 15] = std::byte{0x98};
             SetReleaseDate(bytes, 0.5);
             // Position 1 lies within the developer's count of 4, which is left as it was.
             bytes[layout::DeveloperOffset + 1] = std::byte{0x98};
         },
         "name count byte 255 is above 15; name holds the byte 0x98, which Windows-1251 leaves "
         "undefined; release date 0.5 is not a whole day within the years 1 to 9999; "
         "developer holds the byte 0x98, which Windows-1251 leaves undefined"},
        // What the program itself may write, or never reads, is sound.
        {"NegativeZero", date(-0.0), ""},
        {"FirstDay", date(-693593), ""},
        {"LastDay", date(2958465), ""},
        {"GarbageWhereNothingIsMeant",
         [](TRecordBytes& bytes) {
             // The seven letters fill bytes 1 to 7, so this touches only the eight unused bytes, 8
             // to 15.
             std::memset(bytes.data() + layout::NameOffset + 8, 0xFF, 8);
             std::memset(bytes.data() + layout::PaddingOffset, 0xFF, 4);
         },
         ""},
        {"SmallestMemorySize",
         [](TRecordBytes& bytes) { bytes[layout::MemoryKBOffset + 3] = std::byte{0x80}; }, ""},
    };
}

class DamagedRecord : public ::testing::TestWithParam<TDamageCase> {
  protected:
    TTempFolder folder_;
};

TEST_P(DamagedRecord, IsReportedByNumberAndReason) {
    const TDamageCase& damage = GetParam();
    // Each value here is sound, so a case's reasons come from its edit alone. The cases depend on
    // the lengths of these texts, 7 and 4.
    TRecordBytes damaged = EncodeRecord(Product("Damaged", 15, 6, 2005, "Soft", 7));
    damage.Damage(damaged);
    const TRecordBytes sound = EncodeRecord(Product("Sound", 1, 1, 2000, "Soft", 1));
    // The damaged record stands between two sound ones, so the report has to give number 2 and
    // still go on to count the third.
    const auto catalogue = CatalogueBytes(std::vector<TRecordBytes>{sound, damaged, sound});
    const std::filesystem::path file = folder_.Path() / CatalogueFileName;
    WriteAllBytes(file, catalogue);
    const auto modified = std::filesystem::last_write_time(file);

    const auto result = RunTool({"check"}, {.Folder = folder_.Path()});
    const bool is_damaged = !damage.Reasons.empty();
    EXPECT_EQ(result.Status, is_damaged ? 1 : 0);
    // A sound case gives no record line, yet the three totals are printed either way.
    EXPECT_EQ(result.Out, (is_damaged ? "record 2: " + damage.Reasons + "\n" : std::string()) +
                              "records: 3\ndamaged records: " + (is_damaged ? "1" : "0") +
                              "\nstray bytes after the last record: 0\n");
    EXPECT_EQ(result.Err, "");
    EXPECT_EQ(ReadAllBytes(file), catalogue);
    // Equal bytes alone would let a rewrite of the same content pass; the unchanged time rules
    // that out as well.
    EXPECT_EQ(std::filesystem::last_write_time(file), modified);
}

INSTANTIATE_TEST_SUITE_P(Records, DamagedRecord, ::testing::ValuesIn(DamageCases()),
                         [](const ::testing::TestParamInfo<TDamageCase>& info) {
                             // The name becomes part of the test's name, so it must be unique and
                             // hold only letters, digits and underscores.
                             return std::string(info.param.Name);
                         });

TEST(Check, StrayBytesAfterTheLastRecordFailTheCheck) {
    TTempFolder folder;
    auto bytes = CatalogueBytes(std::vector<TProductRecord>{Product("A", 1, 1, 2000, "S", 1),
                                                            Product("B", 1, 1, 2000, "S", 1)});
    // Two records of 48 bytes make 96; 95 are left, which is one whole record and 47 stray bytes.
    bytes.resize(bytes.size() - 1); // a record cut one byte short, as by a crash
    WriteAllBytes(folder.Path() / CatalogueFileName, bytes);
    const auto result = RunTool({"check"}, {.Folder = folder.Path()});
    EXPECT_EQ(result.Status, 1);
    EXPECT_EQ(result.Out,
              "records: 1\ndamaged records: 0\nstray bytes after the last record: 47\n");
}

TEST(Check, EmptyCatalogueIsClean) {
    TTempFolder folder;
    // The file exists but holds no bytes. It does not have the default name, so the tool can find
    // it only through --file.
    WriteAllBytes(folder.Path() / "other.dat", std::vector<unsigned char>{});
    const auto result = RunTool({"--file", "other.dat", "check"}, {.Folder = folder.Path()});
    EXPECT_EQ(result.Status, 0);
    EXPECT_EQ(result.Out, "records: 0\ndamaged records: 0\nstray bytes after the last record: 0\n");
}

// Records are numbered across the reader's blocks; a damaged record far into a large file
// has its own number.
TEST(Check, NumbersRecordsThroughALargeCatalogue) {
    TTempFolder folder;
    TCatalogueWriter writer(folder.Path() / CatalogueFileName);
    const TProductRecord sound = Product("Sound", 1, 1, 2000, "Soft", 1);
    TProductRecord damaged = sound;
    damaged.ReleaseDate = 0.25;
    // Numbers start at 1 as in the report, and 9999 is the last but one, so a sound record still
    // follows the damaged one.
    for (int number = 1; number <= 10000; ++number)
        writer.Add(number == 9999 ? damaged : sound);
    // The writer is still in scope when the tool runs, so the file has to be finished here rather
    // than by the writer's destruction.
    writer.Finish();
    const auto result = RunTool({"check"}, {.Folder = folder.Path()});
    EXPECT_EQ(result.Status, 1);
    EXPECT_EQ(result.Out, "record 9999: " + DateReason("0.25") +
                              "\nrecords: 10000\ndamaged records: 1\n"
                              "stray bytes after the last record: 0\n");
}

} // namespace
} // namespace catalog::tool
