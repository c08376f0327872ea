#pragma once

#include "diagnostics.h"
#include "output.h"

#include <functional>
#include <string>

namespace catalog::tool {

// Runs pass, a front-to-back read of the catalogue that writes to out, and returns the
// exit status it gives. When the catalogue cannot be read, what was read so far is
// written out and the failure is reported with the file's name, as the error box words
// it; when out cannot be written, the system's message is reported. Either gives
// exit_status::Failure.
int RunReadingPass(const std::string& catalogue, TOutput& out, TDiagnostics& diagnostics,
                   const std::function<int()>& pass);

} // namespace catalog::tool
