// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

// While a change is written, a stop signal is noted rather than ending the program, and
// a signal the program was started ignoring (nohup, a background job's SIGINT) stays
// ignored; the former action comes back afterwards.
#include "storage/stop_signals.h"

#include <csignal>
#include <gtest/gtest.h>
#include <optional>

namespace catalog {
namespace {

// The action the signal has now: SIG_IGN, SIG_DFL or a handler.
void (*ActionOf(int signal_number))(int) {
    struct sigaction action {};
    ::sigaction(signal_number, nullptr, &action);
    return action.sa_handler;
}

TEST(StopSignalCatcher, NotesAStopAndKeepsAnIgnoredSignalIgnored) {
    const struct {
        int Signal;
        void (*Before)(int);
        std::optional<int> Noted;
    } cases[] = {
        {SIGTERM, SIG_DFL, SIGTERM},
        {SIGHUP, SIG_IGN, std::nullopt},
        {SIGINT, SIG_IGN, std::nullopt},
    };
    for (const auto& test_case : cases) {
        SCOPED_TRACE(test_case.Signal);
        static_cast<void>(::signal(test_case.Signal, test_case.Before));
        {
            const TStopSignalCatcher catcher;
            ASSERT_EQ(::raise(test_case.Signal), 0);
            std::optional<int> noted;
            try {
                catcher.ThrowIfStopped();
            } catch (const EStopped& stopped) {
                noted = stopped.Signal();
            }
            EXPECT_EQ(noted, test_case.Noted);
        }
        EXPECT_EQ(ActionOf(test_case.Signal), test_case.Before);
        static_cast<void>(::signal(test_case.Signal, SIG_DFL));
    }
}

} // namespace
} // namespace catalog
