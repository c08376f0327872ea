// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

// Any bytes given to the import's CSV reader either raise ECsvError or give rows that,
// written back as marked UTF-8 with every field quoted, read again as the same rows: the reader
// loses, joins or splits no field, whatever quotes, commas and line ends the input holds.
#include "formats/csv_reader.h"
#include "fuzz_check.h"
#include "storage/system_calls.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace {

using catalog::ECsvError;
using catalog::TCsvReader;
using catalog::TCsvRow;
using catalog::fuzzing::Require;

// The rows of bytes, or nothing when the reader refuses them.
struct TReadResult {
    bool Refused = false;
    std::vector<TCsvRow> Rows;
};

TReadResult ReadRows(std::string_view bytes) {
    const catalog::TFileHandle handle(::memfd_create("csv", MFD_CLOEXEC));
    Require(handle.IsOpen(), "cannot make an in-memory file");
    Require(catalog::WriteStream(handle.Get(), bytes.data(), bytes.size()) == 0,
            "cannot write the in-memory file");
    Require(::lseek(handle.Get(), 0, SEEK_SET) == 0, "cannot rewind the in-memory file");
    TReadResult result;
    try {
        TCsvReader reader(handle.Get());
        reader.ReadRows([&](const TCsvRow& row) { result.Rows.push_back(row); });
    } catch (const ECsvError&) {
        result.Refused = true;
    }
    return result;
}

std::string Quoted(std::string_view field) {
    std::string text = "\"";
    for (const char c : field) {
        if (c == '"')
            text += '"';
        text += c;
    }
    return text + '"';
}

// The rows written back, every field quoted, the fields past those kept as empty ones.
std::string WrittenBack(const std::vector<TCsvRow>& rows) {
    std::string text;
    for (const TCsvRow& row : rows) {
        for (std::size_t i = 0; i < row.FieldCount; ++i) {
            if (i > 0)
                text += ',';
            text += Quoted(i < row.Fields.size() ? row.Fields[i] : std::string());
        }
        text += "\r\n";
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const TReadResult first = ReadRows(input);
    if (first.Refused)
        return 0;
    std::int64_t previous_line = 0;
    for (const TCsvRow& row : first.Rows) {
        // A lone CR ends a row too, so two rows can start on one line.
        Require(row.Line >= previous_line && row.Line >= 1,
                "a row starts before the one before it");
        Require(row.FieldCount >= 1 && row.Fields.size() <= TCsvRow::KeptFields &&
                    row.Fields.size() == std::min(row.FieldCount, TCsvRow::KeptFields),
                "a row's kept fields do not match its field count");
        previous_line = row.Line;
    }
    // Marked as UTF-8, so that the rows' bytes are read back as they are, whatever the
    // first file's encoding was (a file marked UTF-8 passes even bytes UTF-8 has not).
    const TReadResult second = ReadRows("\xEF\xBB\xBF" + WrittenBack(first.Rows));
    Require(!second.Refused, "rows written back with quotes were refused");
    Require(second.Rows.size() == first.Rows.size(), "rows written back read as other rows");
    for (std::size_t i = 0; i < first.Rows.size(); ++i) {
        Require(second.Rows[i].FieldCount == first.Rows[i].FieldCount &&
                    second.Rows[i].Fields == first.Rows[i].Fields,
                "row " + std::to_string(i + 1) + " written back reads as another row");
    }
    return 0;
}
