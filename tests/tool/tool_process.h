// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#pragma once

#include "storage/system_calls.h"

#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

namespace catalog::tool::testing {

// How the tool ended: its exit status (-1 when a signal ended it) and what it wrote.
struct TToolResult {
    int Status = -1;
    std::string Out;
    std::string Err;
};

struct TToolOptions {
    // The tool's working folder; the test's own when empty.
    std::filesystem::path Folder;
    // Run as the user nobody, as root ignores permission bits.
    bool Unprivileged = false;
    // The tool to start; the built one when empty.
    std::filesystem::path Tool = {};
    // A handle to give the tool as its standard error instead of a pipe (a terminal, say).
    int ErrorHandle = -1;
    // A file to give the tool as its standard input, relative to Folder; /dev/null when
    // empty.
    std::filesystem::path Input = {};
};

// The built tool started as a process with these arguments (after its name), standard
// input /dev/null or the given file and its two output streams captured.
class TToolProcess {
  public:
    explicit TToolProcess(const std::vector<std::string>& arguments,
                          const TToolOptions& options = {});
    ~TToolProcess();
    TToolProcess(const TToolProcess&) = delete;
    TToolProcess& operator=(const TToolProcess&) = delete;

    // Reads both streams to their end and waits for the tool to exit.
    TToolResult Wait();

  private:
    pid_t child_ = -1;
    TFileHandle out_;
    TFileHandle err_;
};

// Starts the tool and waits for it.
TToolResult RunTool(const std::vector<std::string>& arguments, const TToolOptions& options = {});

// Opens a named pipe for writing, which waits until a reader (the tool) opens it. So
// that a tool that never does cannot hang the tests, the wait ends after a minute with
// -1.
int OpenPipeForWriting(const std::filesystem::path& pipe);

} // namespace catalog::tool::testing
