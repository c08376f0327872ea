#pragma once

#include "catalogue_file.h"
#include "outputs.h"
#include "product_record.h"
#include "searches.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace catalog::fuzzing {

// A fuzz input for a search: the typed texts, one a line, then a NUL byte, then the
// bytes of the catalogue file. Without a NUL the whole input is the file. Texts not
// given are empty.
struct TSearchInput {
    std::vector<std::string> Texts;
    std::string_view FileBytes;
};
TSearchInput SplitSearchInput(const std::uint8_t* data, std::size_t size, std::size_t text_count);

// What a search did to its output, in order, and the error it ended with (empty when
// it ended normally).
struct TSearchOutcome {
    std::vector<std::string> Events;
    std::string Error;

    friend bool operator==(const TSearchOutcome&, const TSearchOutcome&) = default;
};

// Runs search in a working folder of its own that holds file_bytes as "baza.dat",
// through one catalogue object kept for the whole run, as the program keeps it.
// Requires the file to be closed and unchanged afterwards.
TSearchOutcome RunOverFile(std::string_view file_bytes,
                           const std::function<void(TCatalogueFile&, TSearchOutcome&)>& search);

// Outputs that write down every call into an outcome.
class TRecordingView : public TProductView {
  public:
    explicit TRecordingView(TSearchOutcome& outcome) : outcome_(outcome) {}
    void ClearFields() override;
    void ShowProduct(std::uint16_t year, std::uint16_t month, std::uint16_t day,
                     const std::string& developer, std::int32_t memory_kb) override;

  private:
    TSearchOutcome& outcome_;
};

class TRecordingSink : public TLineSink {
  public:
    explicit TRecordingSink(TSearchOutcome& outcome) : outcome_(outcome) {}
    void Clear() override;
    void AddLine(const std::string& line) override;
    void ReportInvalidInput() override;

  private:
    TSearchOutcome& outcome_;
};

// The three searches written as plainly as they are described, record by record,
// over the whole records of file_bytes: what the real searches must match.
TSearchOutcome ReferenceFind(std::string_view file_bytes, std::string_view name);
TSearchOutcome ReferenceSmallPrograms(std::string_view file_bytes, std::string_view year);
TSearchOutcome ReferenceDeveloperPrograms(std::string_view file_bytes, std::string_view developer,
                                          const TPeriodTexts& period);

// A finding unless both outcomes are the same, showing both.
void RequireSameOutcome(const TSearchOutcome& actual, const TSearchOutcome& expected);

} // namespace catalog::fuzzing
