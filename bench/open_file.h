// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#pragma once

#include "storage/system_calls.h"

#include <fcntl.h>
#include <filesystem>
#include <stdexcept>

namespace catalog::bench {

// A file opened with the system's flags, closed when the object goes; a file that
// cannot be opened raises, which ends the benchmark with its name.
class TOpenFile {
  public:
    explicit TOpenFile(const std::filesystem::path& file, int flags = O_RDONLY, unsigned mode = 0)
        : handle_(OpenFile(file.string(), flags, mode)) {
        if (!handle_.IsOpen())
            throw std::runtime_error("cannot open " + file.string());
    }

    int Handle() const { return handle_.Get(); }

  private:
    TFileHandle handle_;
};

} // namespace catalog::bench
