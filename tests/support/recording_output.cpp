// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "support/recording_output.h"

#include <algorithm>

namespace catalog::testing {
namespace {

// Writes down each call a search makes as one text event, so that a test can compare the whole
// sequence, order included, as plain strings. Clearing the list empties the kept lines but only
// adds to the events, which go on growing for the object's lifetime. The counts are taken from the
// events by comparing whole strings.
constexpr const char* ClearEvent = "clear";
constexpr const char* InvalidInputEvent = "invalid input";

} // namespace

void TRecordingOutput::ClearFields() {
    events_.emplace_back(ClearEvent);
}

void TRecordingOutput::ShowProduct(std::uint16_t year, std::uint16_t month, std::uint16_t day,
                                   const std::string& developer, std::int32_t memory_kb) {
    events_.push_back("show " + std::to_string(day) + "." + std::to_string(month) + "." +
                      std::to_string(year) + " '" + developer + "' " + std::to_string(memory_kb));
}

void TRecordingOutput::Clear() {
    events_.emplace_back(ClearEvent);
    lines_.clear();
}

void TRecordingOutput::AddLine(const std::string& line) {
    events_.push_back("line '" + line + "'");
    lines_.push_back(line);
}

void TRecordingOutput::ReportInvalidInput() {
    events_.emplace_back(InvalidInputEvent);
}

int TRecordingOutput::Clears() const {
    // ClearFields and Clear record the same event, so both are counted here; an added line "clear"
    // is recorded as "line 'clear'" and does not match.
    return static_cast<int>(std::count(events_.begin(), events_.end(), ClearEvent));
}

int TRecordingOutput::InvalidInputReports() const {
    return static_cast<int>(std::count(events_.begin(), events_.end(), InvalidInputEvent));
}

std::string Describe(const TOutcome& outcome) {
    std::string text = "events:";
    for (const std::string& event : outcome.Events)
        text += " [" + event + "]";
    return text + " error: " + (outcome.Error.empty() ? "none" : outcome.Error);
}

} // namespace catalog::testing
