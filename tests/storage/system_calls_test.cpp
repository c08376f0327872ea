// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
//
// The system-call helpers the program, the tool, the tests and the benchmarks share: a
// whole write to a stream whatever interrupts it, its failures told by errno, and a
// close whose outcome can be asked for.
#include "storage/system_calls.h"
#include "support/temp_folder.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <string>
#include <thread>
#include <unistd.h>

namespace catalog {
namespace {

TEST(WriteStream, WritesEverythingOrSaysWhyNot) {
    const testing::TTempWorkingFolder folder;
    const std::string text = "Программа,2000-01-01,Разработчик,64\n";
    struct TCase {
        const char* What;
        const char* File;
        int Flags;
        int Error;
    };
    const TCase cases[] = {
        {"a file", "written.csv", O_WRONLY | O_CREAT | O_TRUNC, 0},
        {"a full device", "/dev/full", O_WRONLY, ENOSPC},
        {"a handle open only for reading", "/dev/null", O_RDONLY, EBADF},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        const TFileHandle handle(OpenFile(c.File, c.Flags, 0644));
        ASSERT_TRUE(handle.IsOpen());
        EXPECT_EQ(WriteStream(handle.Get(), text.data(), text.size()), c.Error);
    }
    const auto written = testing::ReadAllBytes("written.csv");
    EXPECT_EQ(std::string(written.begin(), written.end()), text);
}

// A writer blocked on a full pipe is interrupted by a signal after every read of the
// other end, so that its writes end short or fail with EINTR; every byte arrives, in order.
TEST(WriteStream, GoesOnAfterInterruptedAndShortWrites) {
    struct sigaction interrupt {};
    interrupt.sa_handler = [](int) {}; // no SA_RESTART: the write returns
    struct sigaction previous {};
    ASSERT_EQ(::sigaction(SIGUSR1, &interrupt, &previous), 0);
    int ends[2];
    ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
    TFileHandle reading(ends[0]);
    TFileHandle writing(ends[1]);

    std::string sent(std::size_t{4} << 20, '\0');
    for (std::size_t at = 0; at < sent.size(); ++at)
        sent[at] = static_cast<char>(at * 7 % 251);
    int error = -1;
    std::thread writer([&] {
        error = WriteStream(writing.Get(), sent.data(), sent.size());
        writing.Reset();
    });
    const pthread_t writer_thread = writer.native_handle();
    std::string received;
    char block[4096];
    for (;;) {
        const ssize_t got =
            RetryOnInterrupt([&] { return ::read(reading.Get(), block, sizeof block); });
        if (got <= 0)
            break;
        received.append(block, static_cast<std::size_t>(got));
        if (received.size() < sent.size())
            ::pthread_kill(writer_thread, SIGUSR1);
    }
    writer.join();
    ::sigaction(SIGUSR1, &previous, nullptr);
    EXPECT_EQ(error, 0);
    EXPECT_TRUE(received == sent) << received.size() << " of " << sent.size() << " bytes";
}

TEST(FileHandle, CloseSaysHowTheCloseWent) {
    TFileHandle handle(OpenFile("/dev/null", O_RDONLY));
    ASSERT_TRUE(handle.IsOpen());
    EXPECT_EQ(handle.Close(), 0);
    EXPECT_FALSE(handle.IsOpen());
    EXPECT_EQ(handle.Close(), 0); // nothing held, nothing to close

    // A handle closed behind the object's back.
    int ends[2];
    ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
    ::close(ends[1]);
    TFileHandle gone(ends[1]);
    EXPECT_EQ(gone.Close(), EBADF);
    ::close(ends[0]);
}

} // namespace
} // namespace catalog
