// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#pragma once

#include <stdexcept>

namespace catalog {

// A change given up because the user asked the program to stop (Ctrl-C, SIGTERM, a
// closed terminal's SIGHUP) while it was written; nothing of it is in the catalogue.
class EStopped : public std::runtime_error {
  public:
    explicit EStopped(int signal_number);

    int Signal() const noexcept { return signal_; }

  private:
    int signal_;
};

// While one lives, SIGINT, SIGTERM and SIGHUP are noted instead of ending the program, so
// that a change being written can be given up cleanly; signals the program was started
// ignoring stay ignored. The former actions come back when it goes. On Windows, Ctrl-C
// and Ctrl-Break in the console are noted as SIGINT.
class TStopSignalCatcher {
  public:
    TStopSignalCatcher();
    ~TStopSignalCatcher();
    TStopSignalCatcher(const TStopSignalCatcher&) = delete;
    TStopSignalCatcher& operator=(const TStopSignalCatcher&) = delete;

    // Raises EStopped when one of the signals came since the catcher was made.
    void ThrowIfStopped() const;
};

// The signal that ends a program whose output's reader went away (SIGPIPE, 13 on every
// system that has it); named here for the systems that have none.
inline constexpr int BrokenPipeSignal = 13;

// A reader of the program's output that went away makes a write fail (EPIPE) instead of
// ending the program.
void IgnoreBrokenPipe() noexcept;

// Ends the program by the signal, with its default action, as if it had never been
// caught: the shell then shows the status it shows for that signal (130 for Ctrl-C).
[[noreturn]] void EndBySignal(int signal_number);

} // namespace catalog
