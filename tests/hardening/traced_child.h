// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#pragma once

#include "child_process.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <sys/types.h>

namespace catalog::hardening {

// A traced child stopped at a system call: at its entry, with the call's number and
// arguments, or at its exit, with what it returned.
struct TSystemCallStop {
    bool Entry = false;
    std::uint64_t Number = 0;                 // entry only
    std::array<std::uint64_t, 6> Arguments{}; // entry only
    std::int64_t Result = 0;                  // exit only
};

// Says at each stop whether to hold the child there.
using THoldRule = std::function<bool(pid_t child, const TSystemCallStop& stop)>;

struct THeldChildResult {
    TChildResult Child;
    // Whether the rule ever held the child, and the verdict of what ran meanwhile.
    bool Held = false;
    std::string WhileHeld;
    // How the child ended, as waitpid tells it: for a body that starts another program,
    // which reports no verdict.
    int Status = 0;
};

// Runs body in a forked child that this process follows from one system call to the
// next. At the first stop the rule holds, the child stays stopped until while_held has
// run here, then goes on untraced. The child's verdict is reported as by RunInChild;
// where this system does not let a process follow another's system calls, the result
// is a skip.
THeldChildResult RunHeldChild(const std::function<std::string()>& body, const THoldRule& hold_here,
                              const std::function<std::string()>& while_held);

// Holds the child at its first system call after its first read of file (an absolute
// name) has returned: a pass that has taken its first block and not yet gone on.
THoldRule HoldAfterFirstReadOf(const std::string& file);

// What a descriptor of the child names ("/tmp/x/baza.dat"); empty when it is not open.
std::string ChildDescriptorTarget(pid_t child, std::uint64_t descriptor);

// A text the child holds at address, up to its terminating zero (read no further than the
// end of the 4096-byte block the address lies in).
std::string ChildText(pid_t child, std::uint64_t address);

} // namespace catalog::hardening
