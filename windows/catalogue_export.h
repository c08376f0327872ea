// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#pragma once

#include "formats/export_formats.h"

#include <string>
#include <vector>

namespace catalog {

// Exports the catalogue into file_name as `catalog-tool export -o` does: written beside
// it, synced and renamed into place, so that the file is the old one or the new one
// whole; the catalogue itself is refused. Returns the export's warnings. Failures raise
// with the messages the tool gives.
std::vector<std::string> ExportCatalogueInto(const std::string& file_name, TExportForm form);

} // namespace catalog
