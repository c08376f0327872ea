// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "child_process.h"

#include "storage/system_calls.h"
#include "support/unprivileged_user.h"

#include <cerrno>
#include <exception>
#include <sys/wait.h>
#include <unistd.h>

namespace catalog::hardening {
namespace {

// Runs a test body in a forked child and brings its verdict back to the parent through a pipe. An
// empty verdict is success, one starting with "skip: " is a skip, and other text is a failure. The
// child prepares itself, runs the body only if that gave no verdict, reports and exits; the parent
// reads the report, reaps the child and judges both.
std::string DropPrivileges() {
    const char* failure = catalog::testing::BecomeNobody();
    return failure != nullptr ? failure : std::string();
}

// Privileges go last, since the folder and the hook may need rights the unprivileged user lacks.
// The first step with a verdict ends the preparation.
std::string Prepare(const TChildOptions& options) {
    if (!options.Folder.empty() && ::chdir(options.Folder.c_str()) != 0)
        return "cannot enter " + options.Folder;
    if (options.BeforeDroppingPrivileges) {
        if (std::string verdict = options.BeforeDroppingPrivileges(); !verdict.empty())
            return verdict;
    }
    return options.User == TChildUser::Unprivileged ? DropPrivileges() : std::string();
}

[[noreturn]] void RunChild(int report, const std::function<std::string()>& body,
                           const TChildOptions& options) {
    // VerdictOf keeps an exception from unwinding into the child's copy of the test program.
    std::string verdict = VerdictOf([&] { return Prepare(options); });
    if (verdict.empty())
        verdict = VerdictOf(body);
    ReportAndExit(report, verdict);
}

} // namespace

std::string VerdictOf(const std::function<std::string()>& body) {
    try {
        return body();
    } catch (const std::exception& error) {
        return std::string("unexpected error: ") + error.what();
    } catch (...) {
        return "unexpected error";
    }
}

void ReportAndExit(int report, const std::string& verdict) {
    // A parent that stopped listening gets no verdict: nothing more can be done here.
    static_cast<void>(WriteStream(report, verdict.data(), verdict.size()));
    // No exit handlers: they belong to the test program the child was forked from.
    ::_exit(0);
}

// End of input comes only when no write end is open, so RunInChild closes the parent's copy before
// calling this.
std::string ReadReport(int report) {
    std::string verdict;
    char block[512];
    for (;;) {
        const ssize_t got = RetryOnInterrupt([&] { return ::read(report, block, sizeof block); });
        if (got <= 0)
            break;
        verdict.append(block, static_cast<std::size_t>(got));
    }
    return verdict;
}

// ReportAndExit exits with 0, so another status or a signal means the child ended some other way,
// whatever it had written.
TChildResult ResultOf(int status, const std::string& verdict) {
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {false, false, "the child died (status " + std::to_string(status) + ") " + verdict};
    // "skip: no wine" becomes a skip with the reason "no wine".
    if (verdict.starts_with("skip: "))
        return {false, true, verdict.substr(6)};
    return {verdict.empty(), false, verdict};
}

TChildResult RunInChild(const std::function<std::string()>& body, const TChildOptions& options) {
    int pipe_ends[2];
    if (::pipe(pipe_ends) != 0)
        return {false, false, "cannot make a pipe"};
    const pid_t child = ::fork();
    if (child < 0)
        return {false, false, "cannot fork"};
    if (child == 0) {
        ::close(pipe_ends[0]);
        RunChild(pipe_ends[1], body, options);
    }
    ::close(pipe_ends[1]);
    // Read before waiting: a child blocked on a full pipe would never exit.
    const std::string verdict = ReadReport(pipe_ends[0]);
    ::close(pipe_ends[0]);
    return ResultOf(WaitForChild(child), verdict);
}

int WaitForChild(pid_t child) {
    int status = 0;
    static_cast<void>(RetryOnInterrupt([&] { return ::waitpid(child, &status, 0); }));
    return status;
}

} // namespace catalog::hardening
