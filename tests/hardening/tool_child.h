// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#pragma once

#include "traced_child.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace catalog::hardening {

// In a child process: becomes the built catalog-tool with these arguments, standard
// input on /dev/null, standard output and error into the files "out.txt" and "err.txt"
// of the working folder, and every signal's action the default, as a shell starts it.
// Returns only when the tool cannot be started, with the reason.
std::string BecomeTool(const std::vector<std::string>& arguments);

// Starts the tool, untraced, and waits for it; its exit status, or -1 when a signal
// ended it.
int RunToolToEnd(const std::vector<std::string>& arguments);

// One step of the tool's work on the catalogue or on the file of export -o, as a system
// call the child makes shows it: "lock", "unlock", "write catalogue", "sync catalogue",
// "create new", "copy to new", "write new", "chmod new", "sync new", "rename",
// "open folder", "sync folder"; empty for any other call. folder is the catalogue's
// folder (absolute, links followed); "new" is the catalogue's new file or the hidden file
// export -o writes beside "out.csv".
std::string StepOf(pid_t child, const TSystemCallStop& stop, const std::string& folder);

// Makes the first system call of the step fail with error_number: at its entry the call
// is made one the kernel skips, at its exit its result is set to the error. The child is
// then let go untraced. Only on x86-64; elsewhere the call runs as it is.
THoldRule FailStep(const std::string& folder, const std::string& step, int error_number);

// Expects the working folder to hold only files of these names (besides the tool's
// "out.txt" and "err.txt"), naming each other one as left behind.
void ExpectOnlyFilesNamed(std::initializer_list<std::string_view> names);

} // namespace catalog::hardening
