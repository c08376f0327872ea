// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#pragma once

#include "storage/file_replacement.h"

#include <string>

namespace catalog {

// The file an export is saved into, written beside it under a name of its own and put
// in its place only when complete, so that a failure leaves neither an empty nor a half
// file and a file already there stays as it was. A link is followed to the file it
// names, which keeps its permissions and owner; a device or a pipe is written as it is.
// Failures raise EFileError naming the file and what failed.
class TExportFile {
  public:
    // Refuses the catalogue itself, which the export put in place would end.
    TExportFile(const std::string& output_file, const std::string& catalogue);

    int Handle() const noexcept { return file_.Handle(); }

    // Syncs what was written and puts it in the file's place.
    void PutInPlace();

  private:
    std::string name_;
    TFileReplacement file_;
};

} // namespace catalog
