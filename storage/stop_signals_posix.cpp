// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#include "storage/stop_signals.h"

#include <array>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace catalog {
namespace {

// Turns a stop signal into an exception thrown where the writing code asks for it: the handler
// only stores the signal's number, and ThrowIfStopped reads it later. This state belongs to the
// whole process, so two catchers must not overlap: the second would clear the noted signal and
// save NoteStop as the former action.
constexpr std::array StopSignals{SIGINT, SIGTERM, SIGHUP};

// 0 means none came, as no signal has that number; a later signal overwrites an earlier one.
volatile std::sig_atomic_t stop_signal = 0;

void NoteStop(int signal_number) {
    stop_signal = signal_number;
}

// The actions the catcher replaced, and whether it replaced each.
std::array<struct sigaction, StopSignals.size()> former_actions{};
std::array<bool, StopSignals.size()> replaced{};

} // namespace

EStopped::EStopped(int signal_number)
    : std::runtime_error(std::string("stopped (") + ::strsignal(signal_number) + ")"),
      signal_(signal_number) {}

TStopSignalCatcher::TStopSignalCatcher() {
    stop_signal = 0;
    struct sigaction noting {};
    noting.sa_handler = NoteStop;
    ::sigemptyset(&noting.sa_mask);
    // Restartable system calls resume after the handler, so a stop surfaces at the next
    // ThrowIfStopped.
    noting.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < StopSignals.size(); ++i) {
        // Cleared first, so the destructor skips ignored signals even if an earlier catcher
        // replaced them.
        replaced[i] = false;
        if (::sigaction(StopSignals[i], nullptr, &former_actions[i]) != 0 ||
            former_actions[i].sa_handler == SIG_IGN)
            continue;
        replaced[i] = ::sigaction(StopSignals[i], &noting, nullptr) == 0;
    }
}

TStopSignalCatcher::~TStopSignalCatcher() {
    for (std::size_t i = 0; i < StopSignals.size(); ++i) {
        if (replaced[i])
            ::sigaction(StopSignals[i], &former_actions[i], nullptr);
    }
}

void TStopSignalCatcher::ThrowIfStopped() const {
    if (const int signal_number = stop_signal; signal_number != 0)
        throw EStopped(signal_number);
}

void IgnoreBrokenPipe() noexcept {
    static_cast<void>(::signal(SIGPIPE, SIG_IGN));
}

void EndBySignal(int signal_number) {
    // Set before unblocking, which may deliver a pending signal at once.
    static_cast<void>(::signal(signal_number, SIG_DFL));
    sigset_t only{};
    ::sigemptyset(&only);
    ::sigaddset(&only, signal_number);
    ::sigprocmask(SIG_UNBLOCK, &only, nullptr);
    static_cast<void>(::raise(signal_number));
    // A signal whose default action does not end the program: end it anyway.
    std::_Exit(128 + signal_number);
}

} // namespace catalog
