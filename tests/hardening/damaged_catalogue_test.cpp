// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

// Catalogues holding bytes the program never writes: every search reads them without
// fault and shows only the record's own fields, with dates that cannot be read shown
// as 0.0.0 and fractions of a day dropped toward zero.
#include "catalogue_actions.h"
#include "storage/product_record.h"
#include "support/catalogue_bytes.h"
#include "support/temp_folder.h"

#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace catalog::hardening {
namespace {

namespace layout = record_layout;
using testing::CatalogueBytes;
using testing::TOutcome;
using testing::TTempWorkingFolder;

constexpr double Nan = std::numeric_limits<double>::quiet_NaN();
constexpr double Infinity = std::numeric_limits<double>::infinity();

// "Damaged" by "Soft", released 15 June 2005 (day 38518), 7 KB: the record each case
// damages.
TRecordBytes HealthyRecord(std::string_view name = "Damaged", double day_number = 38518,
                           std::int32_t memory_kb = 7) {
    TProductRecord record = testing::Product(name, 15, 6, 2005, "Soft", memory_kb);
    record.ReleaseDate = day_number;
    return EncodeRecord(record);
}

// A text field whose count byte says more than the 15 characters that follow it.
void SetOvercountedField(TRecordBytes& bytes, std::size_t offset, std::uint8_t count,
                         std::string_view fifteen) {
    bytes[offset] = static_cast<std::byte>(count);
    std::memcpy(bytes.data() + offset + 1, fifteen.data(), 15);
}

struct TDamagedCase {
    const char* Name;
    std::function<void(TRecordBytes&)> Damage;
    // How the record reads: its name, developer, date (D.M.Y) and memory size.
    std::string NameText = "Damaged";
    std::string DeveloperText = "Soft";
    std::string Date = "15.6.2005";
    std::string Memory = "7";
    // Whether the lookup by NameText finds it, and whether the developer search over
    // the whole calendar (1.1.1 to 31.12.9999) lists it.
    bool Findable = true;
    bool InWholePeriod = true;
};

std::vector<TDamagedCase> DamagedCases() {
    const auto date = [](double day_number) {
        return [day_number](TRecordBytes& bytes) { testing::SetReleaseDate(bytes, day_number); };
    };
    const auto date_bits = [](std::uint64_t bits) {
        return [bits](TRecordBytes& bytes) { testing::SetReleaseDateBits(bytes, bits); };
    };
    return {
        {.Name = "NameCountAbove15",
         .Damage =
             [](TRecordBytes& bytes) {
                 SetOvercountedField(bytes, layout::NameOffset, 200, "Fifteen letters");
             },
         .NameText = "Fifteen letters"},
        {.Name = "DeveloperCountAbove15",
         .Damage =
             [](TRecordBytes& bytes) {
                 SetOvercountedField(bytes, layout::DeveloperOffset, 16, "SoftwareHouse15");
             },
         .DeveloperText = "SoftwareHouse15"},
        // Not later than the end of the period nor earlier than its start, so listed.
        {.Name = "QuietNaN", .Damage = date(Nan), .Date = "0.0.0"},
        {.Name = "NegativeNaN", .Damage = date_bits(0xFFF8'0000'0000'0001), .Date = "0.0.0"},
        {.Name = "SignallingNaN", .Damage = date_bits(0x7FF0'0000'0000'0001), .Date = "0.0.0"},
        {.Name = "PlusInfinity", .Damage = date(Infinity), .Date = "0.0.0", .InWholePeriod = false},
        {.Name = "MinusInfinity",
         .Damage = date(-Infinity),
         .Date = "0.0.0",
         .InWholePeriod = false},
        {.Name = "NegativeZero", .Damage = date(-0.0), .Date = "30.12.1899"},
        {.Name = "AfternoonOfADay", .Damage = date(38518.75), .Date = "15.6.2005"},
        {.Name = "NegativeFraction", .Damage = date(-1.5), .Date = "29.12.1899"},
        {.Name = "SmallestDenormal",
         .Damage = date(std::numeric_limits<double>::denorm_min()),
         .Date = "30.12.1899"},
        // Read as the last day, yet later than the end of that day.
        {.Name = "AfternoonOfTheLastDay",
         .Damage = date(2958465.5),
         .Date = "31.12.9999",
         .InWholePeriod = false},
        {.Name = "DayAfterTheLastDay",
         .Damage = date(2958466),
         .Date = "0.0.0",
         .InWholePeriod = false},
        // Read as the first day, yet earlier than its start.
        {.Name = "FractionBeforeTheFirstDay",
         .Damage = date(-693593.5),
         .Date = "1.1.1",
         .InWholePeriod = false},
        {.Name = "DayBeforeTheFirstDay",
         .Damage = date(-693594),
         .Date = "0.0.0",
         .InWholePeriod = false},
        {.Name = "Enormous", .Damage = date(1e300), .Date = "0.0.0", .InWholePeriod = false},
        {.Name = "EnormousNegative",
         .Damage = date(-1e300),
         .Date = "0.0.0",
         .InWholePeriod = false},
        {.Name = "LargestDouble",
         .Damage = date(std::numeric_limits<double>::max()),
         .Date = "0.0.0",
         .InWholePeriod = false},
        // The one byte Windows-1251 leaves undefined reads as U+FFFD, which no typed
        // name can match.
        {.Name = "UndefinedCharacter",
         .Damage = [](TRecordBytes& bytes) { bytes[layout::NameOffset + 3] = std::byte{0x98}; },
         .NameText = "Da\xEF\xBF\xBD"
                     "aged",
         .Findable = false},
        {.Name = "GarbageWhereNothingIsMeant",
         .Damage =
             [](TRecordBytes& bytes) {
                 std::memset(bytes.data() + layout::NameOffset + 8, 0xFF, 8);
                 std::memset(bytes.data() + layout::DeveloperOffset + 5, 0xFF, 11);
                 std::memset(bytes.data() + layout::PaddingOffset, 0xFF, 4);
             }},
        {.Name = "SmallestMemorySize",
         .Damage =
             [](TRecordBytes& bytes) {
                 std::memset(bytes.data() + layout::MemoryKBOffset, 0, 3);
                 bytes[layout::MemoryKBOffset + 3] = std::byte{0x80};
             },
         .Memory = "-2147483648"},
    };
}

// "Healthy" by "Soft", 1 January 2000, 1 KB, after the damaged record: the pass goes on.
const std::string HealthyLine = "line 'Healthy - Soft - 1.1.2000 - 1'";

class DamagedCatalogue : public ::testing::TestWithParam<TDamagedCase> {
  protected:
    TTempWorkingFolder folder_;
    TCatalogueFile file_;
};

TEST_P(DamagedCatalogue, EverySearchShowsOnlyTheRecordsOwnFields) {
    const TDamagedCase& damaged = GetParam();
    TRecordBytes record = HealthyRecord();
    damaged.Damage(record);
    testing::WriteAllBytes("baza.dat", CatalogueBytes(std::vector<TRecordBytes>{
                                           record, HealthyRecord("Healthy", 36526, 1)}));

    const std::string line = "line '" + damaged.NameText + " - " + damaged.DeveloperText + " - " +
                             damaged.Date + " - " + damaged.Memory + "'";
    TTypedTexts texts;
    texts.Name = damaged.NameText;
    texts.Developer = damaged.DeveloperText;
    texts.Year = damaged.Date.substr(damaged.Date.rfind('.') + 1);

    std::vector<std::string> shown{"clear"};
    if (damaged.Findable)
        shown.push_back("show " + damaged.Date + " '" + damaged.DeveloperText + "' " +
                        damaged.Memory);
    const TOutcome lookup = Perform(file_, TAction::FindProduct, texts);
    EXPECT_EQ(lookup.Events, shown) << Describe(lookup);
    EXPECT_EQ(lookup.Error, "");

    const TOutcome small = Perform(file_, TAction::SmallPrograms, texts);
    EXPECT_EQ(small.Events, (std::vector<std::string>{"clear", line})) << Describe(small);
    EXPECT_EQ(small.Error, "");

    std::vector<std::string> listed{"clear"};
    if (damaged.InWholePeriod)
        listed.push_back(line);
    if (damaged.DeveloperText == "Soft")
        listed.push_back(HealthyLine);
    const TOutcome developer = Perform(file_, TAction::DeveloperPrograms, texts);
    EXPECT_EQ(developer.Events, listed) << Describe(developer);
    EXPECT_EQ(developer.Error, "");
    EXPECT_FALSE(file_.IsOpen());
}

INSTANTIATE_TEST_SUITE_P(Records, DamagedCatalogue, ::testing::ValuesIn(DamagedCases()),
                         [](const ::testing::TestParamInfo<TDamagedCase>& info) {
                             return std::string(info.param.Name);
                         });

TEST(DamagedCatalogueFile, StrayBytesAfterTheLastRecordAreNeverRead) {
    TTempWorkingFolder folder;
    auto bytes = CatalogueBytes(std::vector<TRecordBytes>{HealthyRecord("Healthy", 36526, 1),
                                                          HealthyRecord("Ghost", 36526, 1)});
    bytes.pop_back(); // the ghost is one byte short of a record
    testing::WriteAllBytes("baza.dat", bytes);
    TCatalogueFile file;
    TTypedTexts texts;
    texts.Name = "Ghost";
    texts.Year = "2000";

    EXPECT_EQ(Perform(file, TAction::FindProduct, texts).Events, std::vector<std::string>{"clear"});
    EXPECT_EQ(Perform(file, TAction::SmallPrograms, texts).Events,
              (std::vector<std::string>{"clear", HealthyLine}));
    EXPECT_EQ(Perform(file, TAction::DeveloperPrograms, texts).Events,
              (std::vector<std::string>{"clear", HealthyLine}));
}

TEST(DamagedCatalogueFile, EmptyFileOnlyClearsAndConvertsNothing) {
    TTempWorkingFolder folder;
    testing::WriteAllBytes("baza.dat", {});
    TCatalogueFile file;
    TTypedTexts texts; // texts that would fail if any record made them be converted
    texts.Year = "XX";
    texts.EndDay = "x";
    for (const TAction action :
         {TAction::FindProduct, TAction::SmallPrograms, TAction::DeveloperPrograms}) {
        const TOutcome outcome = Perform(file, action, texts);
        EXPECT_EQ(outcome.Events, std::vector<std::string>{"clear"}) << ActionName(action);
        EXPECT_EQ(outcome.Error, "") << ActionName(action);
    }
    EXPECT_TRUE(testing::ReadAllBytes("baza.dat").empty());
}

} // namespace
} // namespace catalog::hardening
