#pragma once

#include "diagnostics.h"
#include "output.h"

#include <string>

namespace catalog::tool {

// Appends the rows of a CSV file (as export writes it) to the catalogue, all or nothing:
// every row is converted as the add window converts its boxes before anything is
// written; a failing row is reported with its line number and message, and then nothing
// is written. The records go in with one hold of the program's append lock, after the
// last whole record of the catalogue as it is then, so a running program loses nothing.
// A missing catalogue is created, never cut, and only when there is something to write.
// Returns the exit status. With Replace, the catalogue becomes the rows instead (the
// old one kept as the name with "~" added; nothing written if it holds them already).
enum class TImportMode { Append, Replace };
int RunImport(const std::string& catalogue, const std::string& csv_file, TOutput& out,
              TDiagnostics& diagnostics, TImportMode mode = TImportMode::Append);

} // namespace catalog::tool
