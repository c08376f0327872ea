// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#pragma once

#include "storage/product_record.h"

#include <cstdint>
#include <string>

namespace catalog {

// Where the lookup shows what it found; implemented by the products window.
class TProductView {
  public:
    virtual ~TProductView() = default;
    virtual void ClearFields() = 0;
    // developer is UTF-8.
    virtual void ShowProduct(std::uint16_t year, std::uint16_t month, std::uint16_t day,
                             const std::string& developer, std::int32_t memory_kb) = 0;
    // The record found, as it is stored; shown through ShowProduct unless a view wants
    // the record itself (a tool writing it as CSV, say).
    virtual void ShowRecord(TRecordView record);
};

// Where the list searches put their lines; implemented by the two list windows.
class TLineSink {
  public:
    virtual ~TLineSink() = default;
    virtual void Clear() = 0;
    // line is UTF-8.
    virtual void AddLine(const std::string& line) = 0;
    // The year text is not a number (small-programs search only).
    virtual void ReportInvalidInput() = 0;
    // A record listed, as it is stored; added through AddLine as its result line unless
    // a sink wants the record itself.
    virtual void AddRecord(TRecordView record);

  private:
    // The room of the last line made, kept so that a search making many lines
    // allocates nothing for them.
    std::string line_;
};

} // namespace catalog
