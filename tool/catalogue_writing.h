// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#pragma once

#include "storage/in_out_error.h"
#include "storage/stop_signals.h"
#include "tool/diagnostics.h"
#include "tool/output.h"
#include "tool/tool_errors.h"

#include <exception>
#include <string>

namespace catalog::tool {

// Runs write, a command's change of the catalogue, and gives back what it returns. A
// failure leaves the catalogue as it was and says so: a stop signal ends the tool by that
// signal after a message; anything else is raised as ENothingWritten, the cause nested,
// for the error frame. The one failure after the change is in place, its folder's sync,
// is raised as it is. A reader of the tool's output that went away ends no change part
// way or after it is made, so a broken pipe is an error of the write, not a signal.
template <typename Write>
auto WriteOrLeaveAsItWas(const std::string& catalogue, TDiagnostics& diagnostics, Write&& write)
    -> decltype(write()) {
    IgnoreBrokenPipe();
    try {
        return write();
    } catch (const EChangeNotDurable&) {
        throw;
    } catch (const EStopped& stop) {
        diagnostics.Error(std::string(stop.what()) + "; nothing was written to " + catalogue);
        EndBySignal(stop.Signal());
    } catch (...) {
        std::throw_with_nested(ENothingWritten(catalogue));
    }
}

// Prints the line that says what a change did. The change is on the disk by then: a
// failure to print is only a warning that says so (made), for a script that saw a
// failure would make the change again.
void ReportMade(TOutput& out, TDiagnostics& diagnostics, const std::string& line,
                const std::string& made);

} // namespace catalog::tool
