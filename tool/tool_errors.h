// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#pragma once

#include "operations/file_error.h"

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

// The catalogue was left as it was: raised with the failure nested in it
// (std::throw_with_nested), so that the failure is reported first and this after it.
class ENothingWritten : public std::runtime_error {
  public:
    explicit ENothingWritten(const std::string& catalogue)
        : std::runtime_error("nothing was written to " + catalogue) {}
};

} // namespace catalog::tool
