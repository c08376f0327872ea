// catalog-tool: export, import, check and the three searches of the catalogue from a
// shell.
#include "command_line.h"
#include "process_start.h"

#include <unistd.h>

int main(int argc, char** argv) {
    catalog::PrepareProcess();
    catalog::tool::TOutput out(STDOUT_FILENO);
    catalog::tool::TDiagnostics diagnostics(STDERR_FILENO);
    if (diagnostics.IsTerminal() && ::isatty(STDOUT_FILENO) == 1)
        out.ShareTerminalWith(diagnostics);
    return catalog::tool::RunTool(argc, argv, out, diagnostics);
}
