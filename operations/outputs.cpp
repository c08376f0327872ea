// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#include "operations/outputs.h"

#include "conversions/release_date.h"
#include "conversions/result_line.h"
#include "conversions/text_field.h"

namespace catalog {

// Gives views and sinks their default handling of a stored record: its bytes become plain values
// or a line, handed on to the virtual method the implementer supplies.
void TProductView::ShowRecord(TRecordView record) {
    const TDateParts date = SplitReleaseDate(ReleaseDateOf(record));
    ShowProduct(date.Year, date.Month, date.Day, DecodeWindows1251(DeveloperBytes(record)),
                MemoryKBOf(record));
}

void TLineSink::AddRecord(TRecordView record) {
    // Reuses line_, so its text lasts only until the next record.
    WriteResultLine(record, line_);
    AddLine(line_);
}

} // namespace catalog
