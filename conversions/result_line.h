// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#pragma once

#include "storage/product_record.h"

#include <string>

namespace catalog {

// "Name - Developer - D.M.YYYY - Memory", the line the two list searches print.
std::string FormatResultLine(const TProductRecord& record);

// The same line for the record these bytes hold, written into line in place of what it
// held (keeping its room), so that a search making many lines makes no record and
// allocates nothing for them.
void WriteResultLine(TRecordView record, std::string& line);

} // namespace catalog
