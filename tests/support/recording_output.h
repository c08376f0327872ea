// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#pragma once

#include "operations/outputs.h"
#include "support/raised_error.h"

#include <cstdint>
#include <string>
#include <vector>

namespace catalog::testing {

// Stands in for a window's output, as a product view or a list: writes down every call
// a search makes, in order, as "clear", "show D.M.Y 'developer' KB", "line '...'" and
// "invalid input", and keeps the list's lines as a list box would.
class TRecordingOutput : public TProductView, public TLineSink {
  public:
    void ClearFields() override;
    void ShowProduct(std::uint16_t year, std::uint16_t month, std::uint16_t day,
                     const std::string& developer, std::int32_t memory_kb) override;
    void Clear() override;
    void AddLine(const std::string& line) override;
    void ReportInvalidInput() override;

    const std::vector<std::string>& Events() const { return events_; }
    // The lines added since the last clear.
    const std::vector<std::string>& Lines() const { return lines_; }
    int Clears() const;
    int InvalidInputReports() const;

  private:
    std::vector<std::string> events_;
    std::vector<std::string> lines_;
};

// What an action did to its output, in order, and the error it ended with, as
// TRaised::Text gives it.
struct TOutcome {
    std::vector<std::string> Events;
    std::string Error;

    friend bool operator==(const TOutcome&, const TOutcome&) = default;
};

// Runs act with a fresh recording output and gives what it recorded, up to the error
// it ended with.
template <typename Act> TOutcome OutcomeOf(Act&& act) {
    TRecordingOutput output;
    const TRaised raised = RaisedBy([&] { act(output); });
    return {output.Events(), raised.Text()};
}

// "events: [clear] [line '...'] error: none", for failure messages.
std::string Describe(const TOutcome& outcome);

} // namespace catalog::testing
