#include "export_command.h"

#include "catalogue_reader.h"
#include "counted.h"
#include "exit_status.h"
#include "export_formats.h"
#include "progress_line.h"
#include "reading_pass.h"
#include "record_texts.h"
#include "text_field.h"

namespace catalog::tool {
namespace {

TExportedRecord TextsOf(TRecordView record) {
    return {.Name = DecodeWindows1251(NameBytes(record)),
            .ReleaseDate = IsoDateText(ReleaseDateOf(record)),
            .Developer = DecodeWindows1251(DeveloperBytes(record)),
            .MemoryKB = MemoryKBOf(record)};
}

} // namespace

int RunExport(const std::string& catalogue, TExportFormat format, TOutput& out,
              TDiagnostics& diagnostics) {
    std::int64_t unreadable_dates = 0;
    std::int64_t undefined_characters = 0;
    const int status = RunReadingPass(catalogue, out, diagnostics, [&] {
        TCatalogueReader reader(catalogue);
        const TProgressLine progress(diagnostics, [&reader] {
            return CountLine("export", reader.RecordsRead(), reader.RecordsAtOpening(), "records");
        });
        std::string line;
        if (format == TExportFormat::Csv)
            out.Write(CsvHeader() + std::string(CsvLineEnd));
        reader.ForEachRecord([&](TRecordView record) {
            const TExportedRecord texts = TextsOf(record);
            if (texts.ReleaseDate.empty())
                ++unreadable_dates;
            if (HoldsUndefinedByte(NameBytes(record)) || HoldsUndefinedByte(DeveloperBytes(record)))
                ++undefined_characters;
            line.clear();
            if (format == TExportFormat::Csv)
                AppendCsvLine(line, texts);
            else
                AppendJsonLine(line, texts);
            out.Write(line);
        });
        out.Flush();
        return exit_status::Success;
    });
    if (status != exit_status::Success)
        return status;
    if (unreadable_dates > 0)
        diagnostics.Warning(Counted(unreadable_dates, "record") +
                            " with a release date that cannot be read; the date is left empty");
    if (undefined_characters > 0)
        diagnostics.Warning(Counted(undefined_characters, "record") +
                            " with a byte Windows-1251 leaves undefined, written as U+FFFD");
    return exit_status::Success;
}

} // namespace catalog::tool
