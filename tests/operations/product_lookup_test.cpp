// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "operations/searches.h"
#include "support/catalogue_bytes.h"
#include "support/recording_output.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace catalog {
namespace {

using testing::AppendProducts;
using testing::Product;

// The folder is declared before the file, so it is set up first and the file object is destroyed
// before the folder goes.
class ProductLookupTest : public ::testing::Test {
  protected:
    // Uses a new output for each call, so the events are of this search alone, and checks that the
    // search closed the catalogue.
    std::vector<std::string> Find(std::string_view name) {
        testing::TRecordingOutput view;
        FindProductByName(file_, name, view);
        EXPECT_FALSE(file_.IsOpen());
        return view.Events();
    }

    testing::TTempWorkingFolder folder_;
    TCatalogueFile file_;
};

// Matches are shown in file order without a clear between them, so a view with one set of fields
// ends up with the record of 48 KB.
TEST_F(ProductLookupTest, ShowsEveryMatchSoTheLastOneStays) {
    AppendProducts({Product("Editor", 1, 2, 2003, "Soft", 10), Product("Other", 5, 5, 2005, "X", 1),
                    Product("Editor", 15, 6, 2005, "Фирма", 48)});
    EXPECT_EQ(Find("Editor"), (std::vector<std::string>{"clear", "show 1.2.2003 'Soft' 10",
                                                        "show 15.6.2005 'Фирма' 48"}));
}

TEST_F(ProductLookupTest, ComparesExactly) {
    AppendProducts(
        {Product("Editor", 1, 2, 2003, "Soft", 10), Product("Редактор", 1, 2, 2003, "Soft", 10)});
    for (const char* query : {"editor", "Editor ", " Editor", "Edito", "", "РЕДАКТОР", "日本"})
        EXPECT_EQ(Find(query), std::vector<std::string>{"clear"}) << query;
    // One clear and one show.
    EXPECT_EQ(Find("Редактор").size(), 2u);
}

TEST_F(ProductLookupTest, EmptyCatalogueOnlyClears) {
    AppendProducts({});
    EXPECT_EQ(Find("Editor"), std::vector<std::string>{"clear"});
}

// A to O are the fifteen letters kept. The query is not cut in the same way, so the full nineteen
// letters match nothing.
TEST_F(ProductLookupTest, AStoredNameCutToFifteenIsFoundByItsFifteenCharacters) {
    AppendProducts({Product("ABCDEFGHIJKLMNOPQRS", 1, 2, 2003, "Soft", 10)});
    EXPECT_EQ(Find("ABCDEFGHIJKLMNOPQRS"), std::vector<std::string>{"clear"});
    EXPECT_EQ(Find("ABCDEFGHIJKLMNO").size(), 2u);
}

} // namespace
} // namespace catalog
