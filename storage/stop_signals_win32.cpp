// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

// Windows has no stop signals: Ctrl-C and Ctrl-Break reach a console program through a
// handler of its own, which notes them as SIGINT.
#include "storage/stop_signals.h"

#include <csignal>
#include <cstdlib>
#include <string>
#include <windows.h>

namespace catalog {
namespace {

volatile std::sig_atomic_t stop_signal = 0;

BOOL WINAPI NoteStop(DWORD event) {
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT)
        return FALSE; // a closed console or a shutdown ends the program as usual
    stop_signal = SIGINT;
    return TRUE;
}

const char* SignalName(int signal_number) {
    switch (signal_number) {
    case SIGINT:
        return "Interrupt";
    case SIGTERM:
        return "Terminated";
    default:
        return "Stopped";
    }
}

} // namespace

EStopped::EStopped(int signal_number)
    : std::runtime_error(std::string("stopped (") + SignalName(signal_number) + ")"),
      signal_(signal_number) {}

TStopSignalCatcher::TStopSignalCatcher() {
    stop_signal = 0;
    ::SetConsoleCtrlHandler(NoteStop, TRUE);
}

TStopSignalCatcher::~TStopSignalCatcher() {
    ::SetConsoleCtrlHandler(NoteStop, FALSE);
}

void TStopSignalCatcher::ThrowIfStopped() const {
    if (const int signal_number = stop_signal; signal_number != 0)
        throw EStopped(signal_number);
}

void IgnoreBrokenPipe() noexcept {}

void EndBySignal(int /*signal_number*/) {
    // The status a console program ended by Ctrl-C has.
    ::ExitProcess(STATUS_CONTROL_C_EXIT);
}

} // namespace catalog
