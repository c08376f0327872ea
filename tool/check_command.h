// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#pragma once

#include "tool/diagnostics.h"
#include "tool/output.h"

#include <string>

namespace catalog::tool {

// Reads the catalogue and writes to out each damaged record by number (the first is 1)
// and reason, then the record count, the damaged count and the stray bytes after the
// last whole record. Changes nothing. Returns 0 when nothing is damaged and no stray
// bytes are left, 1 otherwise; raises EInOutError when the catalogue cannot be read.
int RunCheck(const std::string& catalogue, TOutput& out, TDiagnostics& diagnostics);

} // namespace catalog::tool
