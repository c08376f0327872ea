// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "sample_catalogue.h"

#include "operations/appending.h"
#include "support/catalogue_bytes.h"

namespace catalog::hardening {
namespace {

// Makes numbered sample products whose texts come from TextsOf alone, so the record appended to a
// catalogue and the bytes expected for the same n start from the same input.
struct TNumberedTexts {
    std::string Name, Day, Month, Year, Developer, Memory;
};

// For n from 0 up the remainders keep each date valid, as the day never passes 28: n = 30 gives
// day 3, month 7, year 2010.
TNumberedTexts TextsOf(int n) {
    return {"Запись " + std::to_string(n),
            std::to_string(1 + n % 28),
            std::to_string(1 + n % 12),
            std::to_string(1980 + n % 40),
            "Мастерская",
            std::to_string(n)};
}

} // namespace

void AddNumberedProduct(TCatalogueFile& file, int n) {
    const TNumberedTexts texts = TextsOf(n);
    AddProduct(file, texts.Name, texts.Day, texts.Month, texts.Year, texts.Developer, texts.Memory);
}

void AppendNumberedProducts(int first, int count) {
    TCatalogueFile file;
    BeginAppending(file);
    // One BeginAppending and EndAppending pair spans the whole run; a count of 0 adds nothing.
    for (int n = first; n < first + count; ++n)
        AddNumberedProduct(file, n);
    EndAppending(file);
}

std::vector<unsigned char> NumberedProductBytes(int n) {
    const TNumberedTexts texts = TextsOf(n);
    return testing::CatalogueBytes({MakeProductRecord(texts.Name, texts.Day, texts.Month,
                                                      texts.Year, texts.Developer, texts.Memory)});
}

} // namespace catalog::hardening
