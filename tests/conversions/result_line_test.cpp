#include "catalogue_bytes.h"
#include "result_line.h"
#include "text_field.h"

#include <gtest/gtest.h>
#include <limits>

namespace catalog {
namespace {

TProductRecord Record(std::string_view name, std::string_view developer, double date,
                      std::int32_t memory) {
    TProductRecord record = testing::Product(name, 1, 1, 2000, developer, memory);
    record.ReleaseDate = date;
    return record;
}

TEST(FormatResultLineTest, JoinsTheFieldsWithDashes) {
    EXPECT_EQ(FormatResultLine(Record("Editor", "Soft", 38518, 48)),
              "Editor - Soft - 15.6.2005 - 48");
    EXPECT_EQ(FormatResultLine(Record("Editor", "", 36526, 0)), "Editor -  - 1.1.2000 - 0");
    EXPECT_EQ(FormatResultLine(Record("Редактор", "Фирма", 36526, -3)),
              "Редактор - Фирма - 1.1.2000 - -3");
    EXPECT_EQ(FormatResultLine(Record("Old", "X", 1 - 693594, 1)), "Old - X - 1.1.1 - 1");
}

TEST(FormatResultLineTest, UnreadableDateShowsAsZeros) {
    EXPECT_EQ(FormatResultLine(Record("N", "D", std::numeric_limits<double>::quiet_NaN(), 5)),
              "N - D - 0.0.0 - 5");
}

} // namespace
} // namespace catalog
