// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cerrno>
#include <stdexcept>
#include <string>

// Windows has no disk quotas of its own and no errno for them: a number no error has
// keeps the table of codes the same on every system.
#ifndef EDQUOT
#define EDQUOT 10122
#endif

namespace catalog {

// A failed file operation. The code is a Windows-style error number (2 file not
// found, 5 access denied, ...) or one of the file object's own codes (100, 101, 103);
// the message is chosen by the code.
class EInOutError : public std::runtime_error {
  public:
    explicit EInOutError(int code);

    int Code() const noexcept { return code_; }

  private:
    int code_;
};

// A change of the catalogue put in place whose folder could not be synced: readers see
// it, but a power cut could still take it back. Not "nothing written": a caller told that
// would make the change a second time.
class EChangeNotDurable : public EInOutError {
  public:
    using EInOutError::EInOutError;
};

// The text shown for a code: "File not found" for 2, "I/O error 103" for 103, ...
std::string InOutErrorMessage(int code);

// The catalogue's own codes and the system codes it produces.
namespace io_code {
inline constexpr int FileNotFound = 2;
inline constexpr int PathNotFound = 3;
inline constexpr int TooManyOpenFiles = 4;
inline constexpr int AccessDenied = 5;
inline constexpr int ReadBeyondEnd = 100;
inline constexpr int DiskFull = 101;
inline constexpr int NotOpen = 103;
} // namespace io_code

// Turns a POSIX errno from a failed system call into the code carried by EInOutError.
int CodeFromErrno(int error_number);

// The EInOutError a failed system call raises, from its errno.
inline EInOutError InOutErrorFromErrno(int error_number) {
    return EInOutError(CodeFromErrno(error_number));
}

} // namespace catalog
