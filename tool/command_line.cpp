// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "tool/command_line.h"

#include "storage/catalogue_file.h"
#include "tool/command_request.h"
#include "tool/error_frame.h"
#include "tool/exit_status.h"

namespace catalog::tool {

int RunTool(int argc, const char* const* argv, TOutput& out, TDiagnostics& diagnostics) {
    TFrameContext context{.Catalogue = CatalogueFileName, .Input = {}};
    return RunInErrorFrame(context, out, diagnostics, [&] {
        const std::vector<std::string_view> words(argv + std::min(argc, 1), argv + argc);
        const TCommandRequest request = ReadCommandLine(words);
        if (request.Help) {
            out.Write(request.Command != nullptr ? CommandHelp(*request.Command) : ToolHelp());
            out.Flush();
            return TCommandEnd{};
        }
        if (request.Version) {
            out.Write(std::string(ToolName) + " " + CATALOG_VERSION + "\n");
            out.Flush();
            return TCommandEnd{};
        }
        context.Catalogue = request.Catalogue.value_or(CatalogueFileName);
        if (request.Command->ReadsFile)
            context.Input = request.Arguments[0] == "-" ? "standard input" : request.Arguments[0];
        return request.Command->Run(request, out, diagnostics);
    });
}

} // namespace catalog::tool
