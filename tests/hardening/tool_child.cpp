// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#include "tool_child.h"

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/user.h>
#include <sys/wait.h>
#include <unistd.h>

namespace catalog::hardening {
namespace {

// Runs the catalogue tool in child processes and turns the system calls of a traced one into named
// steps that a test can hold at, list or make fail. StepOf takes a stop, asks ObjectOf what the
// call's descriptor names and joins that to the action; FailStep matches the result against its
// own step and rewrites the child's registers. BecomeTool replaces the calling process, so
// RunToolToEnd forks before it.
bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// What a descriptor of the child names, as a step's object: the catalogue, the new file
// being written, the folder, or "" for anything else.
std::string ObjectOf(pid_t child, std::uint64_t descriptor, const std::string& folder) {
    const std::string target = ChildDescriptorTarget(child, descriptor);
    if (target == folder)
        return "folder";
    if (target == folder + "/baza.dat")
        return "catalogue";
    // A file without a name yet shows as "#<number> (deleted)" in its folder.
    const bool unnamed = target.starts_with(folder + "/#") && EndsWith(target, " (deleted)");
    if (target == folder + "/baza.dat.unfinished" || target.starts_with(folder + "/.out.csv.") ||
        unnamed)
        return "new";
    return {};
}

std::string Step(const std::string& action, const std::string& object) {
    // A call on some other file, such as a write to out.txt, thus gives no step at all.
    return object.empty() ? std::string() : action + " " + object;
}

} // namespace

std::string BecomeTool(const std::vector<std::string>& arguments) {
    std::vector<char*> argv{const_cast<char*>(CATALOG_TOOL_PATH)};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const int input = ::open("/dev/null", O_RDONLY);
    // O_TRUNC empties both files at each start, so they hold the output of the latest run only.
    const int out = ::open("out.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = ::open("err.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (input < 0 || out < 0 || err < 0 || ::dup2(input, 0) < 0 || ::dup2(out, 1) < 0 ||
        ::dup2(err, 2) < 0)
        return "cannot set up the tool's streams";
    // Ignored signals and the signal mask survive execv, so both are reset here. SIGKILL and
    // SIGSTOP refuse a change, hence the dropped result.
    for (int signal_number = 1; signal_number < NSIG; ++signal_number)
        static_cast<void>(::signal(signal_number, SIG_DFL));
    sigset_t none{};
    ::sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    ::execv(argv[0], argv.data());
    return "cannot start the tool";
}

int RunToolToEnd(const std::vector<std::string>& arguments) {
    const pid_t child = ::fork();
    if (child == 0) {
        // Reached past this call only on failure; _exit then keeps the child from running the exit
        // handlers and flushing the buffers it copied from the test.
        BecomeTool(arguments);
        ::_exit(127);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string StepOf(pid_t child, const TSystemCallStop& stop, const std::string& folder) {
    // Counting entries alone reports a call once and before the kernel acts on it: a child held at
    // "sync folder" has not synced it yet.
    if (!stop.Entry)
        return {};
    const auto object = [&](std::size_t argument) {
        return ObjectOf(child, stop.Arguments[argument], folder);
    };
    switch (stop.Number) {
    case SYS_flock:
        return Step((stop.Arguments[1] & LOCK_UN) != 0 ? "unlock" : "lock", object(0));
    case SYS_write:
    case SYS_pwrite64:
        return Step("write", object(0));
    case SYS_copy_file_range:
        // Argument 2 is the descriptor copied into; argument 0 is the source.
        return Step("copy to", object(2));
    case SYS_fdatasync:
    case SYS_fsync:
        return Step("sync", object(0));
    case SYS_fchmod:
        return Step("chmod", object(0));
    case SYS_openat: {
        const std::string name = ChildText(child, stop.Arguments[1]);
        // O_TMPFILE holds O_DIRECTORY's bit: a file without a name made in the folder.
        const bool unnamed_file = (stop.Arguments[2] & O_TMPFILE) == O_TMPFILE;
        // The folder must be opened by exactly this path, while the new file below is matched by
        // its ending, so a relative name counts too.
        if ((stop.Arguments[2] & O_DIRECTORY) != 0 && !unnamed_file && name == folder)
            return "open folder";
        return EndsWith(name, "baza.dat.unfinished") && (stop.Arguments[2] & O_CREAT) != 0
                   ? "create new"
                   : "";
    }
#ifdef SYS_rename
    case SYS_rename:
#endif
    case SYS_renameat:
    case SYS_renameat2:
        // Any rename counts, whatever names it is given.
        return "rename";
    default:
        return {};
    }
}

THoldRule FailStep(const std::string& folder, const std::string& step, int error_number) {
    // The two flags live in the closure and carry over from stop to stop: skipping links a call's
    // entry to its exit, done ends the work.
    return [=, skipping = false, done = false](pid_t child, const TSystemCallStop& stop) mutable {
#if defined(__x86_64__)
        // Once the call has failed the child is let go untraced, as a leak check at its
        // exit cannot run under a tracer.
        if (done)
            return true;
        user_regs_struct registers{};
        if (stop.Entry && StepOf(child, stop, folder) == step &&
            ::ptrace(PTRACE_GETREGS, child, nullptr, &registers) == 0) {
            // No system call has number -1, so the kernel does nothing for it. If the registers
            // cannot be set, skipping stays false and the real result stands.
            registers.orig_rax = static_cast<unsigned long long>(-1);
            skipping = ::ptrace(PTRACE_SETREGS, child, nullptr, &registers) == 0;
        } else if (!stop.Entry && skipping &&
                   ::ptrace(PTRACE_GETREGS, child, nullptr, &registers) == 0) {
            // The kernel reports errors as negative numbers: 28 is stored as -28, which the C
            // library turns into -1 with errno 28.
            registers.rax = static_cast<unsigned long long>(-error_number);
            ::ptrace(PTRACE_SETREGS, child, nullptr, &registers);
            skipping = false;
            done = true;
        }
#else
        static_cast<void>(child);
        static_cast<void>(stop);
        static_cast<void>(error_number);
#endif
        return false;
    };
}

void ExpectOnlyFilesNamed(std::initializer_list<std::string_view> names) {
    // Looks only at what is there: a listed name that is missing passes, and subfolders are not
    // entered.
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(".")) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name == "out.txt" || name == "err.txt" ||
                    std::find(names.begin(), names.end(), name) != names.end())
            << "left behind: " << name;
    }
}

} // namespace catalog::hardening
