/*
 * Records what a search sends to its output and fills the catalogue it reads. A test calls
 * AppendProducts first, then passes a RecordingView or a RecordingSink to the search and compares
 * what was kept. The recorders hold their data in public members and never reset their counts, so
 * a new one is needed for each separate check.
 */
#pragma once

#include "appending.h"
#include "outputs.h"
#include "release_date.h"
#include "temp_folder.h"
#include "text_field.h"

#include <string>
#include <vector>

namespace catalog::testing {

// A product view that remembers every call, so a test sees the order of events.
class RecordingView : public TProductView {
  public:
    std::vector<std::string> events;

    void ClearFields() override { events.push_back("clear"); }
    void ShowProduct(std::uint16_t year, std::uint16_t month, std::uint16_t day,
                     const std::string& developer, std::int32_t memory_kb) override {
        events.push_back("show " + std::to_string(day) + "." + std::to_string(month) + "." +
                         std::to_string(year) + " " + developer + " " + std::to_string(memory_kb));
    }
};

class RecordingSink : public TLineSink {
  public:
    // Starts with a line so that a search which fails to call Clear leaves it behind for the test
    // to see.
    std::vector<std::string> lines{"line from an earlier search"};
    int clears = 0;
    int invalid_input_reports = 0;

    void Clear() override {
        ++clears;
        lines.clear();
    }
    void AddLine(const std::string& line) override { lines.push_back(line); }
    void ReportInvalidInput() override { ++invalid_input_reports; }
};

struct Product {
    std::string name;
    int day, month, year;
    std::string developer;
    std::int32_t memory;
};

// Appends products to baza.dat in the working folder, as the add window would.
inline void AppendProducts(const std::vector<Product>& products) {
    TCatalogueFile file;
    BeginAppending(file);
    // Numbers go in as text, the form in which AddProduct takes them, between the one
    // BeginAppending and EndAppending.
    for (const Product& p : products)
        AddProduct(file, p.name, std::to_string(p.day), std::to_string(p.month),
                   std::to_string(p.year), p.developer, std::to_string(p.memory));
    EndAppending(file);
}

} // namespace catalog::testing
