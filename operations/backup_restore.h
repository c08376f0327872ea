// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#pragma once

#include "storage/catalogue_file.h"

#include <stdexcept>
#include <string>

namespace catalog {

// An undo asked for where no backup of the catalogue is kept; nothing was written.
class ENoBackup : public std::runtime_error {
  public:
    explicit ENoBackup(const std::string& backup_name);
};

// Takes back the last change: the backup every change keeps (the catalogue's file name
// with "~" added) becomes the catalogue, byte for byte, and the catalogue as it is now
// becomes the backup, so that a second call makes the change again. The file is bound
// and open for writing; the swap is put in place whole under the catalogue's lock, as
// every change is (TCatalogueFile::ChangeWhole), so a program appending meanwhile
// follows to the new file. A missing backup raises ENoBackup, writing nothing.
void RestoreBackup(TCatalogueFile& file);

} // namespace catalog
