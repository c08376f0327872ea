// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace catalog::tool {

// The command line cannot be understood. Command is the subcommand whose usage applies,
// empty when none was named.
class EUsageError : public std::runtime_error {
  public:
    EUsageError(std::string command, const std::string& message)
        : std::runtime_error(message), command_(std::move(command)) {}
    const std::string& Command() const noexcept { return command_; }

  private:
    std::string command_;
};

// A file the tool reads or writes beside the catalogue (the CSV of an import, the file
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

// The catalogue was left as it was: raised with the failure nested in it
// (std::throw_with_nested), so that the failure is reported first and this after it.
class ENothingWritten : public std::runtime_error {
  public:
    explicit ENothingWritten(const std::string& catalogue)
        : std::runtime_error("nothing was written to " + catalogue) {}
};

} // namespace catalog::tool
