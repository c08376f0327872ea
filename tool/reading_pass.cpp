/*
 * Turns read and write failures of a pass into a reported message and a Failure status.
 */
#include "reading_pass.h"

#include "error_text.h"
#include "exit_status.h"
#include "in_out_error.h"

namespace catalog::tool {

int RunReadingPass(const std::string& catalogue, TOutput& out, TDiagnostics& diagnostics,
                   const std::function<int()>& pass) {
    try {
        return pass();
    } catch (const EInOutError& error) {
        // Flushed before the error is reported, so the output already produced comes first.
        FlushWhatWasRead(out);
        diagnostics.Error(catalogue + ": " + ErrorBoxText(error.what()));
    } catch (const EOutputError& error) {
        diagnostics.Error(error.what());
    }
    return exit_status::Failure;
}

} // namespace catalog::tool
