// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#pragma once

#include "tool/command_request.h"
#include "tool/diagnostics.h"
#include "tool/error_frame.h"
#include "tool/output.h"

namespace catalog::tool {

// Each command's handler, named in the command table: it turns the request's arguments
// and options into the command's own and runs it on the catalogue --file names.
TCommandEnd RunExportRequest(const TCommandRequest& request, TOutput& out,
                             TDiagnostics& diagnostics);
TCommandEnd RunImportRequest(const TCommandRequest& request, TOutput& out,
                             TDiagnostics& diagnostics);
TCommandEnd RunReplaceRequest(const TCommandRequest& request, TOutput& out,
                              TDiagnostics& diagnostics);
TCommandEnd RunListRequest(const TCommandRequest& request, TOutput& out, TDiagnostics& diagnostics);
TCommandEnd RunEditRequest(const TCommandRequest& request, TOutput& out, TDiagnostics& diagnostics);
TCommandEnd RunDeleteRequest(const TCommandRequest& request, TOutput& out,
                             TDiagnostics& diagnostics);
TCommandEnd RunCheckRequest(const TCommandRequest& request, TOutput& out,
                            TDiagnostics& diagnostics);
TCommandEnd RunFindRequest(const TCommandRequest& request, TOutput& out, TDiagnostics& diagnostics);
TCommandEnd RunSmallRequest(const TCommandRequest& request, TOutput& out,
                            TDiagnostics& diagnostics);
TCommandEnd RunDeveloperRequest(const TCommandRequest& request, TOutput& out,
                                TDiagnostics& diagnostics);

} // namespace catalog::tool
