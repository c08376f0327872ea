// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "catalogue_generator.h"

#include "conversions/release_date.h"
#include "conversions/text_field.h"
#include "storage/product_record.h"
#include "support/catalogue_bytes.h"

#include <random>
#include <vector>

namespace catalog::bench {
namespace {

constexpr std::size_t DeveloperCount = 1000;
constexpr int FirstYear = 1970;
constexpr int LastYear = 2024;
constexpr std::uint64_t SmallMemoryShare = 4; // one size in this many is under 64 KB
constexpr std::int32_t LargestMemoryKB = 4 * 1024 * 1024;

// Latin letters, digits and a space, then the Cyrillic letters of Windows-1251
// (0xC0 to 0xFF, with Ё and ё).
const std::string& Alphabet() {
    static const std::string alphabet = [] {
        std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 ";
        for (int byte = 0xC0; byte <= 0xFF; ++byte)
            letters += static_cast<char>(byte);
        letters += '\xA8';
        letters += '\xB8';
        return letters;
    }();
    return alphabet;
}

// The standard engine gives the same numbers everywhere; the distributions of the
// library do not, so numbers are taken from the engine directly.
class TRandom {
  public:
    explicit TRandom(std::uint64_t seed) : engine_(seed) {}

    std::uint64_t Below(std::uint64_t bound) { return engine_() % bound; }

    std::int64_t Between(std::int64_t low, std::int64_t high) {
        return low + static_cast<std::int64_t>(Below(static_cast<std::uint64_t>(high - low + 1)));
    }

    TShortText Text() {
        const std::string& alphabet = Alphabet();
        std::string bytes(static_cast<std::size_t>(Between(1, TShortText::Capacity)), ' ');
        for (char& c : bytes)
            c = alphabet[Below(alphabet.size())];
        return TShortText::FromBytes(bytes);
    }

  private:
    std::mt19937_64 engine_;
};

} // namespace

TCatalogueSample GenerateCatalogue(const std::filesystem::path& file, std::int64_t record_count,
                                   std::uint64_t seed) {
    TRandom random(seed);
    std::vector<TShortText> developers(DeveloperCount);
    for (TShortText& developer : developers)
        developer = random.Text();
    const auto first_day = static_cast<std::int64_t>(MakeReleaseDate(FirstYear, 1, 1));
    const auto last_day = static_cast<std::int64_t>(MakeReleaseDate(LastYear, 12, 31));

    testing::TCatalogueWriter writer(file);
    TCatalogueSample sample{FieldText(developers.front()), FieldText(developers.front())};
    for (std::int64_t index = 0; index < record_count; ++index) {
        TProductRecord record;
        record.Name = random.Text();
        record.ReleaseDate = static_cast<double>(random.Between(first_day, last_day));
        record.Developer = developers[random.Below(developers.size())];
        record.MemoryKB = random.Below(SmallMemoryShare) == 0
                              ? static_cast<std::int32_t>(random.Between(0, 63))
                              : static_cast<std::int32_t>(random.Between(64, LargestMemoryKB));
        if (index == record_count / 2)
            sample.Name = FieldText(record.Name);
        writer.Add(record);
    }
    writer.Finish();
    return sample;
}

} // namespace catalog::bench
