#include "catalogue_actions.h"

#include "appending.h"
#include "convert_error.h"
#include "in_out_error.h"
#include "outputs.h"
#include "searches.h"

namespace catalog::hardening {
namespace {

class TRecordingView : public TProductView {
  public:
    explicit TRecordingView(std::vector<std::string>& events) : events_(events) {}
    void ClearFields() override { events_.emplace_back("clear"); }
    void ShowProduct(std::uint16_t year, std::uint16_t month, std::uint16_t day,
                     const std::string& developer, std::int32_t memory_kb) override {
        events_.push_back("show " + std::to_string(day) + "." + std::to_string(month) + "." +
                          std::to_string(year) + " '" + developer + "' " +
                          std::to_string(memory_kb));
    }

  private:
    std::vector<std::string>& events_;
};

class TRecordingSink : public TLineSink {
  public:
    explicit TRecordingSink(std::vector<std::string>& events) : events_(events) {}
    void Clear() override { events_.emplace_back("clear"); }
    void AddLine(const std::string& line) override { events_.push_back("line '" + line + "'"); }
    void ReportInvalidInput() override { events_.emplace_back("invalid input"); }

  private:
    std::vector<std::string>& events_;
};

void Run(TCatalogueFile& file, TAction action, const TTypedTexts& texts,
         std::vector<std::string>& events) {
    switch (action) {
    case TAction::Append:
        BeginAppending(file);
        AddProduct(file, texts.Name, "15", "6", texts.Year, texts.Developer, "48");
        EndAppending(file);
        return;
    case TAction::FindProduct: {
        TRecordingView view(events);
        FindProductByName(file, texts.Name, view);
        return;
    }
    case TAction::SmallPrograms: {
        TRecordingSink sink(events);
        ListSmallProgramsOfYear(file, texts.Year, sink);
        return;
    }
    case TAction::DeveloperPrograms: {
        TRecordingSink sink(events);
        const TPeriodTexts period{texts.StartDay, texts.StartMonth, texts.StartYear,
                                  texts.EndDay,   texts.EndMonth,   texts.EndYear};
        ListDeveloperPrograms(file, texts.Developer, period, sink);
        return;
    }
    }
}

} // namespace

TActionOutcome Perform(TCatalogueFile& file, TAction action, const TTypedTexts& texts) {
    TActionOutcome outcome;
    try {
        Run(file, action, texts, outcome.Events);
    } catch (const EInOutError& error) {
        outcome.Error = "code " + std::to_string(error.Code()) + ": " + error.what();
    } catch (const EConvertError& error) {
        outcome.Error = std::string("convert: ") + error.what();
    }
    return outcome;
}

const char* ActionName(TAction action) {
    switch (action) {
    case TAction::Append:
        return "Append";
    case TAction::FindProduct:
        return "FindProduct";
    case TAction::SmallPrograms:
        return "SmallPrograms";
    case TAction::DeveloperPrograms:
        return "DeveloperPrograms";
    }
    return "?";
}

std::string Describe(const TActionOutcome& outcome) {
    std::string text = "events:";
    for (const std::string& event : outcome.Events)
        text += " [" + event + "]";
    return text + " error: " + (outcome.Error.empty() ? "none" : outcome.Error);
}

} // namespace catalog::hardening
