// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

namespace catalog {

// A file read or written beside the catalogue (the CSV of an import, the file
// of export -o) cannot be used. Line is 0 when no line is to blame.
class EFileError : public std::runtime_error {
  public:
    EFileError(std::string file, std::int64_t line, const std::string& message)
        : std::runtime_error(message), file_(std::move(file)), line_(line) {}
    const std::string& File() const noexcept { return file_; }
    std::int64_t Line() const noexcept { return line_; }

  private:
    std::string file_;
    std::int64_t line_;
};

} // namespace catalog
