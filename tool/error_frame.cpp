// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#include "tool/error_frame.h"

#include "conversions/convert_error.h"
#include "conversions/error_text.h"
#include "formats/csv_reader.h"
#include "operations/catalogue_changes.h"
#include "operations/missing_folder.h"
#include "storage/in_out_error.h"
#include "storage/stop_signals.h"
#include "tool/command_table.h"
#include "tool/exit_status.h"
#include "tool/tool_errors.h"

#include <cerrno>
#include <exception>
#include <new>
#include <system_error>

namespace catalog::tool {
namespace {

// A line of zero or less means the failure belongs to no single line: "games.csv" with 12 gives
// "games.csv:12", with 0 just "games.csv".
std::string AtLine(const std::string& file, std::int64_t line) {
    return line > 0 ? file + ":" + std::to_string(line) : file;
}

// The catalogue's failure as the error box words it, with the missing folder named
// where the file's folder is not there.
std::string CatalogueMessage(const std::string& catalogue, const EInOutError& error) {
    std::string message = catalogue + ": ";
    // Either code can also mean that only the file is missing; MissingFolderOf then gives nothing
    // and the usual wording below is used.
    if (error.Code() == io_code::FileNotFound || error.Code() == io_code::PathNotFound) {
        if (const std::optional<std::string> folder = MissingFolderOf(catalogue))
            return message + error.what() + ": there is no folder " + *folder +
                   "/; make it, or name another catalogue with --file";
    }
    return message + ErrorBoxText(error.what());
}

void ReportUsage(const EUsageError& error, TDiagnostics& diagnostics) {
    // Null when the error names no known command; UsageLine and the help hint then speak of the
    // tool as a whole.
    const TCommandEntry* command = FindCommand(error.Command());
    diagnostics.Error(error.what());
    diagnostics.Plain("Usage: " + UsageLine(command));
    const std::string help =
        command == nullptr ? std::string(ToolName) + " --help"
                           : std::string(ToolName) + " " + std::string(command->Name) + " --help";
    diagnostics.Plain("Run '" + help + "' for more.");
}

// Reports the error being handled, the errors nested in it first, and gives its status.
int Report(const TFrameContext& context, TDiagnostics& diagnostics) {
    try {
        // A bare throw raises the exception now being handled, so Report may only be called from
        // inside a catch block; elsewhere it would end the program. The handlers are tried from
        // top to bottom, so a derived type must stand above its base: std::bad_alloc and
        // std::system_error would never be reached below std::exception.
        throw;
    } catch (const EUsageError& error) {
        ReportUsage(error, diagnostics);
        return exit_status::Usage;
    } catch (const ENothingWritten& error) {
        // Kept when no cause is nested, as rethrow_if_nested then does nothing. Otherwise the
        // recursive call reports the cause and its status wins: a nested stop by SIGINT, signal 2,
        // gives 130, and this error's own message follows the cause's.
        int status = exit_status::Failure;
        try {
            std::rethrow_if_nested(error);
        } catch (...) {
            status = Report(context, diagnostics);
        }
        diagnostics.Error(error.what());
        return status;
    } catch (const EStopped& stop) {
        diagnostics.Error(std::string(stop.what()) + "; nothing was written to " +
                          context.Catalogue);
        return exit_status::BySignal(stop.Signal());
    } catch (const EOutputError& error) {
        // A reader that went away (`| head`) wanted no more: no message, as when the
        // signal ends a program.
        if (error.ErrorNumber() == EPIPE)
            return exit_status::BySignal(BrokenPipeSignal);
        // Any other output failure, such as a full disk, gets a message and goes on to the common
        // status at the end.
        diagnostics.Error(error.what());
    } catch (const EChangeNotDurable& error) {
        diagnostics.Error(context.Catalogue + ": " + error.what() +
                          "; the change is made, but a power cut could still take it back");
    } catch (const EInOutError& error) {
        diagnostics.Error(CatalogueMessage(context.Catalogue, error));
    } catch (const ERecordNotFound& error) {
        diagnostics.Error(context.Catalogue + ": " + error.what());
    } catch (const ECsvError& error) {
        diagnostics.Error(AtLine(context.Input, error.Line()) + ": " + error.what());
    } catch (const EFileError& error) {
        diagnostics.Error(AtLine(error.File(), error.Line()) + ": " + error.what());
    } catch (const EConvertError& error) {
        diagnostics.Error(ErrorBoxText(error.what()));
    } catch (const std::bad_alloc&) {
        diagnostics.Error("out of memory; close other programs and try again");
    } catch (const std::system_error& error) {
        diagnostics.Error(std::string("the system refused: ") + error.what());
    } catch (const std::exception& error) {
        diagnostics.Error(error.what());
    } catch (...) {
        diagnostics.Error("an unknown failure");
    }
    // Reached by each handler that did not return a status of its own.
    return exit_status::Failure;
}

} // namespace

int RunInErrorFrame(const TFrameContext& context, TOutput& out, TDiagnostics& diagnostics,
                    const std::function<TCommandEnd()>& command) {
    try {
        const TCommandEnd end = command();
        // The note is printed with the tool's name like an error, but the status stays the one the
        // command chose.
        if (!end.Note.empty())
            diagnostics.Error(end.Note);
        return end.Status;
    } catch (const EOutputError&) {
        // Standard output itself failed: nothing more goes there.
        return Report(context, diagnostics);
    } catch (...) {
        // Flushed before the report, so that on a terminal the message comes after the output it
        // follows. The exception is still being handled here, which is what lets Report raise it
        // again.
        FlushWhatWasRead(out);
        return Report(context, diagnostics);
    }
}

} // namespace catalog::tool
