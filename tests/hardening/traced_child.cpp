// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "traced_child.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

namespace catalog::hardening {
namespace {

bool IsReadCall(std::uint64_t number) {
    static const std::uint64_t Reads[] = {SYS_read, SYS_pread64, SYS_readv, SYS_preadv,
                                          SYS_preadv2};
    return std::find(std::begin(Reads), std::end(Reads), number) != std::end(Reads);
}

} // namespace

THoldRule HoldAfterFirstReadOf(const std::string& file) {
    return [file, reading = false, read_returned = false](pid_t child,
                                                          const TSystemCallStop& stop) mutable {
        if (!stop.Entry) {
            read_returned = read_returned || reading;
            return false;
        }
        if (read_returned)
            return true;
        reading =
            IsReadCall(stop.Number) && ChildDescriptorTarget(child, stop.Arguments[0]) == file;
        return false;
    };
}
namespace {

[[noreturn]] void RunTracee(int report, const std::function<std::string()>& body) {
    if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0)
        ReportAndExit(report,
                      std::string("skip: cannot be traced here (") + std::strerror(errno) + ")");
    // Waits for the tracer to set its options before doing anything it must see.
    static_cast<void>(::raise(SIGSTOP));
    ReportAndExit(report, VerdictOf(body));
}

// ptrace takes numbers where its declaration has pointers.
void* AsArgument(std::uintptr_t number) {
    return reinterpret_cast<void*>(number); // NOLINT(performance-no-int-to-ptr)
}

#ifdef PTRACE_GET_SYSCALL_INFO
// The kernel's answer to PTRACE_GET_SYSCALL_INFO, laid out as in <linux/ptrace.h>, which
// cannot be included beside <sys/ptrace.h>; the kernel fills no more than is asked for.
struct TSyscallInfo {
    static constexpr std::uint8_t AtEntry = 1;
    static constexpr std::uint8_t AtExit = 2;
    struct TEntry {
        std::uint64_t Number;
        std::uint64_t Arguments[6];
    };
    struct TExit {
        std::int64_t Result;
        std::uint8_t IsError;
    };

    std::uint8_t Op;
    std::uint8_t Padding[3];
    std::uint32_t Architecture;
    std::uint64_t InstructionPointer;
    std::uint64_t StackPointer;
    union {
        TEntry Entry;
        TExit Exit;
    };
};

// Reads the system call the child is stopped at; false where the kernel cannot tell.
bool ReadStop(pid_t child, TSystemCallStop& stop) {
    TSyscallInfo info{};
    if (::ptrace(PTRACE_GET_SYSCALL_INFO, child, AsArgument(sizeof info), &info) <= 0)
        return false;
    stop = {};
    if (info.Op == TSyscallInfo::AtEntry) {
        stop.Entry = true;
        stop.Number = info.Entry.Number;
        for (std::size_t i = 0; i < stop.Arguments.size(); ++i)
            stop.Arguments[i] = info.Entry.Arguments[i];
    } else if (info.Op == TSyscallInfo::AtExit) {
        stop.Result = info.Exit.Result;
    } else {
        return false;
    }
    return true;
}

// Follows the stopped child to its end or to the stop the rule holds. Returns the
// child's status when it ended, or -1 once it was held and let go; "skip: ..." in
// problem when it cannot be followed.
int Follow(pid_t child, THeldChildResult& result, const THoldRule& hold_here,
           const std::function<std::string()>& while_held, std::string& problem) {
    // The child may start another program (the tool): its start is an event, not a
    // signal to pass on.
    const std::uintptr_t options = PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL | PTRACE_O_TRACEEXEC;
    if (::ptrace(PTRACE_SETOPTIONS, child, nullptr, AsArgument(options)) != 0) {
        problem = std::string("skip: cannot follow the child (") + std::strerror(errno) + ")";
        return -1;
    }
    std::uintptr_t signal_to_pass = 0;
    for (;;) {
        if (::ptrace(PTRACE_SYSCALL, child, nullptr, AsArgument(signal_to_pass)) != 0)
            return WaitForChild(child);
        signal_to_pass = 0;
        const int status = WaitForChild(child);
        if (WIFEXITED(status) || WIFSIGNALED(status))
            return status;
        if (!WIFSTOPPED(status) || status >> 16 != 0)
            continue;
        if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
            signal_to_pass = static_cast<std::uintptr_t>(WSTOPSIG(status));
            continue;
        }
        TSystemCallStop stop;
        if (!ReadStop(child, stop)) {
            problem = "skip: this kernel does not tell which system call a process makes";
            return -1;
        }
        if (hold_here(child, stop)) {
            result.Held = true;
            result.WhileHeld = VerdictOf(while_held);
            ::ptrace(PTRACE_DETACH, child, nullptr, nullptr);
            return -1;
        }
    }
}
#endif

} // namespace

THeldChildResult RunHeldChild(const std::function<std::string()>& body, const THoldRule& hold_here,
                              const std::function<std::string()>& while_held) {
    THeldChildResult result;
    int pipe_ends[2];
    if (::pipe(pipe_ends) != 0) {
        result.Child = {false, false, "cannot make a pipe"};
        return result;
    }
    const pid_t child = ::fork();
    if (child < 0) {
        result.Child = {false, false, "cannot fork"};
        return result;
    }
    if (child == 0) {
        ::close(pipe_ends[0]);
        RunTracee(pipe_ends[1], body);
    }
    ::close(pipe_ends[1]);
    std::string problem;
    int status = WaitForChild(child);
    if (WIFSTOPPED(status)) {
#ifdef PTRACE_GET_SYSCALL_INFO
        status = Follow(child, result, hold_here, while_held, problem);
#else
        problem = "skip: this system does not tell which system call a process makes";
#endif
        if (!problem.empty())
            ::kill(child, SIGKILL);
        if (status == -1)
            status = WaitForChild(child);
    }
    const std::string verdict = ReadReport(pipe_ends[0]);
    ::close(pipe_ends[0]);
    result.Status = status;
    result.Child = problem.empty() ? ResultOf(status, verdict) : ResultOf(0, problem);
    return result;
}

std::string ChildDescriptorTarget(pid_t child, std::uint64_t descriptor) {
    const std::string link =
        "/proc/" + std::to_string(child) + "/fd/" + std::to_string(static_cast<int>(descriptor));
    char target[4096];
    const ssize_t length = ::readlink(link.c_str(), target, sizeof target);
    return length > 0 ? std::string(target, static_cast<std::size_t>(length)) : std::string();
}

std::string ChildText(pid_t child, std::uint64_t address) {
    char text[4096];
    // No further than the end of the address's page, which may be the last one mapped.
    const std::uint64_t to_page_end = 4096 - address % 4096;
    const iovec local{text, to_page_end};
    // NOLINTNEXTLINE(performance-no-int-to-ptr): an address in the child's memory
    const iovec remote{reinterpret_cast<void*>(address), to_page_end};
    const ssize_t got = ::process_vm_readv(child, &local, 1, &remote, 1, 0);
    if (got <= 0)
        return {};
    return std::string(text, ::strnlen(text, static_cast<std::size_t>(got)));
}

} // namespace catalog::hardening
