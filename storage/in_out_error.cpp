// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "storage/in_out_error.h"

#include <cerrno>

namespace catalog {

EInOutError::EInOutError(int code) : std::runtime_error(InOutErrorMessage(code)), code_(code) {}

std::string InOutErrorMessage(int code) {
    switch (code) {
    case io_code::FileNotFound:
        return "File not found";
    case io_code::PathNotFound:
        return "Invalid filename";
    case io_code::TooManyOpenFiles:
        return "Too many open files";
    case io_code::AccessDenied:
        return "File access denied";
    case io_code::ReadBeyondEnd:
        return "Read beyond end of file";
    case io_code::DiskFull:
        return "Disk full";
    default:
        return "I/O error " + std::to_string(code);
    }
}

// How system errors become codes on this platform. The program speaks the numbers
// its users know from the catalogue's home platform; everything without such a
// number is carried as 1000 + errno, which never collides with the codes above.
//
//   errno                               code
//   ENOENT                              2    file not found
//   ENOTDIR, ENAMETOOLONG, ELOOP        3    a folder on the way is missing or unusable
//   EMFILE, ENFILE                      4    too many open files
//   EACCES, EPERM, EROFS, EISDIR,
//   ETXTBSY                             5    access denied (a folder where the file should be too)
//   ENOSPC, EDQUOT, EFBIG               101  disk full (EFBIG: a write cut short by the
//                                            file-size limit)
//   anything else                       1000 + errno
int CodeFromErrno(int error_number) {
    switch (error_number) {
    case ENOENT:
        return io_code::FileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return io_code::PathNotFound;
    case EMFILE:
    case ENFILE:
        return io_code::TooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
        return io_code::AccessDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return io_code::DiskFull;
    default:
        return 1000 + error_number;
    }
}

} // namespace catalog
