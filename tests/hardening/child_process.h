// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>
#include <string>
#include <sys/types.h>

namespace catalog::hardening {

// Who a child process runs as. Root ignores permission bits, so cases about refused
// access run as the unprivileged user nobody when the tests run as root.
enum class TChildUser { Same, Unprivileged };

// How a child ended. The body's return text is its verdict: empty when all held,
// "skip: why" when the case cannot be arranged here, otherwise what went wrong.
struct TChildResult {
    bool Passed = false;
    bool Skipped = false;
    std::string Message;
};

struct TChildOptions {
    TChildUser User = TChildUser::Same;
    // The child's working folder, entered first, while it still has the test's rights.
    std::string Folder;
    // Runs next, still with the test's rights (to take rights away from the folder the
    // child now stands in, say); its return text is a verdict like the body's.
    std::function<std::string()> BeforeDroppingPrivileges;
};

// Runs body in a forked child process, as options say, and returns its verdict.
TChildResult RunInChild(const std::function<std::string()>& body,
                        const TChildOptions& options = {});

// The pieces of RunInChild, for children started another way. In the child: body run,
// any exception it raises turned into a verdict; the verdict written to report and the
// child ended. In the parent: all a child reported, and the result of a child that ended
// with status after reporting verdict.
std::string VerdictOf(const std::function<std::string()>& body);
[[noreturn]] void ReportAndExit(int report, const std::string& verdict);
std::string ReadReport(int report);
TChildResult ResultOf(int status, const std::string& verdict);
// Waits for the child to end or stop and gives its status.
int WaitForChild(pid_t child);

} // namespace catalog::hardening
