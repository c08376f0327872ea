// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#include "operations/backup_restore.h"

#include "storage/catalogue_replacement.h"
#include "storage/in_out_error.h"
#include "storage/system_calls.h"

#include <cerrno>

namespace catalog {

ENoBackup::ENoBackup(const std::string& backup_name)
    : std::runtime_error("There is no earlier catalogue to go back to: " + backup_name +
                         " is missing; one is kept from the first change of the catalogue on") {}

void RestoreBackup(TCatalogueFile& file) {
    file.ChangeWhole(
        [](TCatalogueReplacement& replacement, std::int64_t /*old_records*/) {
            // Opened before the change is put in place, which gives the name to the
            // catalogue as it is now.
            const std::string backup_name = replacement.BackupName();
            const TFileHandle backup(OpenFile(backup_name, O_RDONLY));
            if (!backup.IsOpen()) {
                if (errno == ENOENT)
                    throw ENoBackup(backup_name);
                throw EInOutError(CodeFromErrno(errno));
            }
            TFileInfo info;
            if (const int error = InfoOf(backup.Get(), info); error != 0)
                throw EInOutError(CodeFromErrno(error));
            if (!info.Regular)
                throw ENoBackup(backup_name);
            replacement.CopyFrom(backup.Get(), 0, info.Size);
            return true;
        },
        true);
}

} // namespace catalog
