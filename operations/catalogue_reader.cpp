// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "operations/catalogue_reader.h"

namespace catalog {

TCatalogueReader::TCatalogueReader(const std::string& file_name) {
    file_.Bind(file_name);
    file_.OpenForReading();
    bytes_at_opening_ = file_.Length();
}

} // namespace catalog
