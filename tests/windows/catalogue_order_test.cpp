// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

// The catalogue window's order of rows, by each column both ways and over a filter, the
// same as a plain stable sort from the file's order by each column's value gives: on a
// catalogue of random records that holds damaged ones, many equal values, and texts
// that differ only in the case of Latin and Cyrillic letters.
#include "conversions/text_field.h"
#include "window_test_support.h"
#include "windows/catalogue_rows.h"

#include <QTest>
#include <algorithm>
#include <bit>
#include <compare>
#include <cstring>
#include <limits>
#include <random>

using namespace catalog;
using namespace catalog::testing;

namespace {

constexpr std::size_t RecordCount = 6000;

// A text field: one of a few case variants, or random bytes; its count byte now and
// then over 15, and the bytes after the text random.
void PutText(TRecordBytes& bytes, std::size_t offset, std::mt19937_64& random) {
    static const std::vector<std::string> Variants = [] {
        std::vector<std::string> texts;
        for (const char* utf8 : {"", "alpha", "Alpha", "ALPHA", "alph", "alpha beta", "ёлка",
                                 "Ёлка", "елка", "ЁЛКА", "Ђак", "ђак", "Їжак", "їжак",
                                 "zzzzzzzzzzzzzzz", "ZZZZZZZZZZZZZZZ", "Вега", "вЕГА", "W"})
            texts.push_back(*EncodeWindows1251(utf8));
        return texts;
    }();
    for (std::size_t i = 1; i <= TShortText::Capacity; ++i)
        bytes[offset + i] = static_cast<std::byte>(random());
    if (random() % 8 == 0) {
        bytes[offset] = static_cast<std::byte>(random() % 256); // damaged when over 15
        return;
    }
    const std::string& text = Variants[random() % Variants.size()];
    if (random() % 4 == 0) { // random bytes of a random length, zeros among them
        bytes[offset] = static_cast<std::byte>(random() % (TShortText::Capacity + 1));
        return;
    }
    bytes[offset] = static_cast<std::byte>(text.size());
    std::copy(text.begin(), text.end(), reinterpret_cast<char*>(bytes.data() + offset + 1));
}

std::vector<TRecordBytes> RandomRecords() {
    std::mt19937_64 random(1899);
    const std::vector<std::uint64_t> odd_dates = {
        std::bit_cast<std::uint64_t>(std::numeric_limits<double>::quiet_NaN()),
        std::bit_cast<std::uint64_t>(-std::numeric_limits<double>::quiet_NaN()),
        0x7FF0'0000'0000'0001U, // signalling
        0xFFF8'0000'0000'0001U,
        std::bit_cast<std::uint64_t>(std::numeric_limits<double>::infinity()),
        std::bit_cast<std::uint64_t>(-std::numeric_limits<double>::infinity()),
        std::bit_cast<std::uint64_t>(-0.0),
        std::bit_cast<std::uint64_t>(0.0),
        std::bit_cast<std::uint64_t>(0.5),
        std::bit_cast<std::uint64_t>(-1.0)};
    const std::vector<std::int32_t> memories = {0,
                                                1,
                                                -1,
                                                48,
                                                100'000,
                                                std::numeric_limits<std::int32_t>::min(),
                                                std::numeric_limits<std::int32_t>::max()};
    std::vector<TRecordBytes> records(RecordCount);
    for (TRecordBytes& bytes : records) {
        for (std::byte& byte : bytes)
            byte = static_cast<std::byte>(random());
        PutText(bytes, record_layout::NameOffset, random);
        PutText(bytes, record_layout::DeveloperOffset, random);
        switch (random() % 4) {
        case 0:
            SetReleaseDateBits(bytes, odd_dates[random() % odd_dates.size()]);
            break;
        case 1:
            SetReleaseDateBits(bytes, random()); // any bits
            break;
        default:
            SetReleaseDate(bytes, static_cast<double>(36'000 + random() % 40));
        }
        if (random() % 2 == 0) {
            const std::int32_t memory = memories[random() % memories.size()];
            std::memcpy(bytes.data() + record_layout::MemoryKBOffset, &memory, sizeof memory);
        }
    }
    return records;
}

std::string Folded(std::string_view text) {
    std::string folded;
    for (const char c : text)
        folded += static_cast<char>(LowerCaseWindows1251[static_cast<unsigned char>(c)]);
    return folded;
}

// Whether the first record's value comes before the second's: texts by their bytes with
// the case folded, dates in the IEEE total order (NaNs of either sign at the ends).
bool ValueBefore(TCatalogueColumn column, TRecordView a, TRecordView b) {
    switch (column) {
    case TCatalogueColumn::Number:
        return false;
    case TCatalogueColumn::Name:
        return Folded(NameBytes(a)) < Folded(NameBytes(b));
    case TCatalogueColumn::Developer:
        return Folded(DeveloperBytes(a)) < Folded(DeveloperBytes(b));
    case TCatalogueColumn::ReleaseDate:
        return std::is_lt(std::strong_order(ReleaseDateOf(a), ReleaseDateOf(b)));
    case TCatalogueColumn::Memory:
        return MemoryKBOf(a) < MemoryKBOf(b);
    }
    return false;
}

} // namespace

class TCatalogueOrderTest : public QObject {
    Q_OBJECT

  private slots:
    void orderIsAStableSortByValue_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("descending");
        QTest::addColumn<QByteArray>("filter");
        for (int column = 0; column < CatalogueColumnCount; ++column)
            for (const bool descending : {false, true})
                for (const char* filter : {"", "\xE0"}) // "а"
                    QTest::addRow("column %d%s%s", column, descending ? ", descending" : "",
                                  *filter != 0 ? ", filtered" : "")
                        << column << descending << QByteArray(filter);
    }

    void orderIsAStableSortByValue() {
        QFETCH(int, column);
        QFETCH(bool, descending);
        QFETCH(QByteArray, filter);
        const TTempWorkingFolder folder;
        const std::vector<unsigned char> bytes = CatalogueBytes(RandomRecords());
        WriteAllBytes(CatalogueFileName, bytes);
        TCatalogueRows rows;
        rows.Load(CatalogueFileName);
        // Rows filtered in another order first, so that the sort starts from neither.
        rows.SortBy(TCatalogueColumn::Memory, true);
        rows.SetFilter(filter.toStdString());
        std::vector<std::int32_t> expected = rows.Rows();
        std::sort(expected.begin(), expected.end());
        const auto order = static_cast<TCatalogueColumn>(column);
        std::stable_sort(expected.begin(), expected.end(), [&](std::int32_t a, std::int32_t b) {
            return ValueBefore(order, rows.Record(a), rows.Record(b));
        });
        // Descending is the ascending order turned round, equal values included.
        if (descending)
            std::reverse(expected.begin(), expected.end());
        QVERIFY(expected.size() > RecordCount / 8);

        rows.SortBy(order, descending);
        QVERIFY(rows.Rows() == expected);
    }
};

QTEST_MAIN(TCatalogueOrderTest)
#include "catalogue_order_test.moc"
