// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#pragma once

#include "operations/outputs.h"

#include <cstdint>
#include <string>
#include <vector>

namespace catalog::bench {

// Outputs that keep what a search gives them, as a window would, at the cost of
// a few copies.
class TKeptProduct : public TProductView {
  public:
    void ClearFields() override { shown_ = false; }
    void ShowProduct(std::uint16_t year, std::uint16_t month, std::uint16_t day,
                     const std::string& developer, std::int32_t memory_kb) override {
        shown_ = true;
        year_ = year;
        month_ = month;
        day_ = day;
        developer_ = developer;
        memory_kb_ = memory_kb;
    }

    bool Shown() const { return shown_; }

  private:
    bool shown_ = false;
    std::uint16_t year_ = 0, month_ = 0, day_ = 0;
    std::string developer_;
    std::int32_t memory_kb_ = 0;
};

class TKeptLines : public TLineSink {
  public:
    void Clear() override { lines_.clear(); }
    void AddLine(const std::string& line) override { lines_.push_back(line); }
    void ReportInvalidInput() override { ++invalid_inputs_; }

    const std::vector<std::string>& Lines() const { return lines_; }
    int InvalidInputs() const { return invalid_inputs_; }

  private:
    std::vector<std::string> lines_;
    int invalid_inputs_ = 0;
};

} // namespace catalog::bench
