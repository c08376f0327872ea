// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#pragma once

#include "storage/product_record.h"
#include "windows/large_page_block.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace catalog {

// The catalogue window's columns, in their order on screen.
enum class TCatalogueColumn { Number, Name, ReleaseDate, Developer, Memory };
inline constexpr int CatalogueColumnCount = 5;

// Windows-1251 bytes to lower case, Cyrillic and Latin alike, so that a text typed in
// either case finds a field stored in the other.
extern const std::array<unsigned char, 256> LowerCaseWindows1251;

// What is wrong with a record that the program itself would never have written.
struct TRecordDamage {
    bool NameLength = false;      // a count byte over 15
    bool ReleaseDate = false;     // not a whole day of the years 1 to 9999
    bool DeveloperLength = false; // a count byte over 15
    bool Any() const { return NameLength || ReleaseDate || DeveloperLength; }
};
TRecordDamage DamageOf(TRecordView record);

// The whole catalogue as the window shows it: the file's bytes held once, and the rows
// shown as record numbers (from 0), filtered and sorted, with no object per row.
class TCatalogueRows {
  public:
    // Reads the file's whole records in 256 KiB blocks, through a file object of its own
    // opened for reading; the rows are all records again, the filter and order kept and
    // applied anew. Raises EInOutError (a missing file gives code 2), keeping nothing.
    void Load(const std::string& file_name);
    void Clear();

    std::int32_t RecordCount() const { return record_count_; }
    TRecordView Record(std::int32_t record) const {
        return TRecordView(bytes_.get() + static_cast<std::size_t>(record) * record_layout::Size,
                           record_layout::Size);
    }

    // The records shown, in the order shown.
    const std::vector<std::int32_t>& Rows() const { return rows_; }

    // Keeps the records whose name or developer holds the text (Windows-1251 bytes),
    // case ignored; an empty text keeps every record. A text that extends the one before
    // looks only at the rows already kept.
    void SetFilter(std::string_view text);
    // A text that cannot be stored as a field (a character outside the code page)
    // keeps no record.
    void FilterNothing();

    // Orders the rows by a column's value: dates as dates, memory as numbers, texts case
    // ignored; equal values keep the file's order.
    void SortBy(TCatalogueColumn column, bool descending);

  private:
    void KeepAll();
    void ApplyFilter(bool within_kept);
    void ApplyOrder();

    // Kept from one load to the next while the file fits, so that reading it again
    // after a change touches no fresh page.
    TLargePageBlock bytes_;
    std::size_t capacity_ = 0;
    std::int32_t record_count_ = 0;
    std::vector<std::int32_t> rows_;
    std::string filter_; // folded
    bool filter_keeps_nothing_ = false;
    TCatalogueColumn order_column_ = TCatalogueColumn::Number;
    bool descending_ = false;
};

} // namespace catalog
