// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

// The progress line: on a terminal, for work that takes more than a second, wiped when
// the work ends; never for quick work. The import reads its rows from a pipe that the
// test holds open, so that the work takes as long as the test wants.
#include "storage/system_calls.h"
#include "tool_test_support.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/stat.h>
#include <unistd.h>

namespace catalog::tool {
namespace {

using namespace catalog::testing;

// A terminal for the tool's standard error; the test reads what appears on it.
class TTerminal {
  public:
    TTerminal() {
        int reading_end = -1;
        int tool_end = -1;
        if (::openpty(&reading_end, &tool_end, nullptr, nullptr, nullptr) != 0)
            throw std::runtime_error("cannot open a terminal");
        reading_end_.Reset(reading_end);
        tool_end_.Reset(tool_end);
    }

    int ToolEnd() const { return tool_end_.Get(); }
    // Once the tool has its copy, the test lets go of its own, so that reading ends
    // when the tool exits.
    void CloseToolEnd() { tool_end_.Reset(); }

    // Reads until text has appeared or the tool has gone, or nothing has come for a
    // minute (so that a tool that never writes cannot hang the tests); returns
    // everything read.
    std::string ReadUntil(std::string_view text) {
        char block[4096];
        while (seen_.find(text) == std::string::npos) {
            pollfd ready{reading_end_.Get(), POLLIN, 0};
            if (::poll(&ready, 1, 60'000) == 0)
                break;
            const ssize_t got =
                RetryOnInterrupt([&] { return ::read(reading_end_.Get(), block, sizeof block); });
            if (got <= 0) // EIO once no process has the terminal open
                break;
            seen_.append(block, static_cast<std::size_t>(got));
        }
        return seen_;
    }
    std::string ReadToEnd() { return ReadUntil(std::string(1, '\0')); }

  private:
    TFileHandle reading_end_;
    TFileHandle tool_end_;
    std::string seen_;
};

TEST(ProgressLine, AppearsOnATerminalWhenWorkIsSlowAndIsWipedAtTheEnd) {
    TTempFolder folder;
    const std::filesystem::path pipe = folder.Path() / "in.csv";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    TTerminal terminal;
    testing::TToolProcess import({"import", "in.csv"},
                                 {.Folder = folder.Path(), .ErrorHandle = terminal.ToolEnd()});
    terminal.CloseToolEnd();
    const int csv = testing::OpenPipeForWriting(pipe);
    ASSERT_GE(csv, 0);
    const std::string first = "name,release_date,developer,memory_kb\nA,2000-01-01,S,1\n";
    ASSERT_EQ(::write(csv, first.data(), first.size()), static_cast<ssize_t>(first.size()));

    // The tool waits for more rows; after a second it says how far it has read.
    EXPECT_NE(terminal.ReadUntil("MB read").find("import: 0.0 MB read"), std::string::npos);
    const std::string last = "B,2000-01-02,S,2\n";
    ASSERT_EQ(::write(csv, last.data(), last.size()), static_cast<ssize_t>(last.size()));
    ::close(csv);

    const auto result = import.Wait();
    EXPECT_EQ(result.Status, 0);
    EXPECT_EQ(result.Out, "Appended 2 records to baza.dat.\n");
    const std::string shown = terminal.ReadToEnd();
    EXPECT_TRUE(shown.ends_with("\r\x1b[K")) << shown;
}

TEST(ProgressLine, NeverAppearsForQuickWork) {
    TTempFolder folder;
    WriteAllBytes(folder.Path() / CatalogueFileName,
                  CatalogueBytes(std::vector<TProductRecord>{Product("A", 1, 1, 2000, "S", 1)}));
    TTerminal terminal;
    testing::TToolProcess check({"check"},
                                {.Folder = folder.Path(), .ErrorHandle = terminal.ToolEnd()});
    terminal.CloseToolEnd();
    EXPECT_EQ(check.Wait().Status, 0);
    EXPECT_EQ(terminal.ReadToEnd(), "");
}

} // namespace
} // namespace catalog::tool
