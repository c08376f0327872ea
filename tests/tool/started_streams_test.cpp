// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
//
// The tool as a shell or a launcher may start it: with a standard stream closed, under a
// file-size limit, with its output on a full device or a pipe nobody reads. Its messages
// never land in the catalogue, a limit gives "Disk full." with nothing written, and an
// import whose records are in ends with status 0 whatever became of its report line.
#include "tool_test_support.h"

#include <csignal>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace catalog::tool {
namespace {

namespace fs = std::filesystem;
using namespace catalog::testing;
using testing::WriteText;

const std::string Header = "name,release_date,developer,memory_kb\n";

struct TStarted {
    int WaitStatus = 0;
    std::string Err;
};

// Starts the tool in the working folder: standard input on /dev/null, output into
// "out.txt", errors into "err.txt", signals as a shell leaves them; arrange then changes
// that (closes a stream, sets a limit) just before the tool starts.
TStarted StartTool(const std::vector<std::string>& arguments,
                   const std::function<void()>& arrange) {
    std::vector<char*> argv{const_cast<char*>(CATALOG_TOOL_PATH)};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        const int input = ::open("/dev/null", O_RDONLY);
        const int out = ::open("out.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = ::open("err.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (input < 0 || out < 0 || err < 0 || ::dup2(input, 0) < 0 || ::dup2(out, 1) < 0 ||
            ::dup2(err, 2) < 0)
            ::_exit(126);
        ::close(input);
        ::close(out);
        ::close(err);
        for (const int signal_number : {SIGXFSZ, SIGPIPE})
            static_cast<void>(::signal(signal_number, SIG_DFL));
        arrange();
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    TStarted started;
    if (child < 0 || ::waitpid(child, &started.WaitStatus, 0) != child)
        throw std::runtime_error("cannot run the tool");
    const auto err = ReadAllBytes("err.txt");
    started.Err.assign(err.begin(), err.end());
    return started;
}

std::string Describe(int wait_status) {
    if (WIFSIGNALED(wait_status))
        return "ended by signal " + std::to_string(WTERMSIG(wait_status));
    return "status " + std::to_string(WEXITSTATUS(wait_status));
}

std::vector<TProductRecord> OldProducts() {
    return {Product("Old 1", 1, 1, 1999, "Soft", 1), Product("Old 2", 2, 2, 2005, "Soft", 2)};
}

class StartedTool : public ::testing::Test {
  protected:
    void SetUp() override {
        WriteCatalogue(OldProducts());
        before_ = ReadAllBytes(CatalogueFileName);
        WriteText("bad.csv", Header + "A,2005-02-30,Soft,1\nB,2005-01-01,Soft,12a\n");
        WriteText("good.csv", Header + "New,2005-06-15,Soft,48\n");
    }

    std::vector<TProductRecord> WithNew() const {
        auto records = OldProducts();
        records.push_back(Product("New", 15, 6, 2005, "Soft", 48));
        return records;
    }

    TTempWorkingFolder folder_;
    std::vector<unsigned char> before_;
};

// A closed stream is opened on /dev/null before the catalogue is: the catalogue never
// takes its number, so no message or report line is written into it.
TEST_F(StartedTool, WithAStandardStreamClosedWritesNothingIntoTheCatalogue) {
    for (const int stream : {0, 1, 2}) {
        SCOPED_TRACE("descriptor " + std::to_string(stream) + " closed");
        for (const std::vector<std::string>& arguments :
             {std::vector<std::string>{"import", "bad.csv"},
              {"small", "2005"},
              {"find", "Old 1"}}) {
            const TStarted started = StartTool(arguments, [stream] { ::close(stream); });
            EXPECT_TRUE(WIFEXITED(started.WaitStatus)) << Describe(started.WaitStatus);
            EXPECT_EQ(ReadAllBytes(CatalogueFileName), before_) << arguments.front();
        }
        const TStarted started = StartTool({"import", "good.csv"}, [stream] { ::close(stream); });
        EXPECT_EQ(Describe(started.WaitStatus), "status 0") << started.Err;
        EXPECT_EQ(ReadCatalogue(), WithNew());
        WriteAllBytes(CatalogueFileName, before_);
    }
}

// What a command has to show cannot go to a closed output: it fails as on any output
// that cannot be written, rather than succeed with nothing shown.
TEST_F(StartedTool, ShowingIntoAClosedOutputFails) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"export"}, {"find", "Old 1"}, {"list"}}) {
        const TStarted started = StartTool(arguments, [] { ::close(1); });
        EXPECT_EQ(Describe(started.WaitStatus), "status 2") << arguments.front();
        EXPECT_EQ(started.Err, "catalog-tool: standard output: Bad file descriptor\n");
    }
}

// Under a file-size limit the import is refused as on a full disk, not killed part way.
TEST_F(StartedTool, ImportPastTheFileSizeLimitGivesDiskFullAndWritesNothing) {
    std::string rows = Header;
    for (int n = 0; n < 1000; ++n)
        rows += "Row " + std::to_string(n) + ",2005-06-15,Soft,1\n";
    WriteText("many.csv", rows);
    const auto limit = static_cast<rlim_t>(before_.size() + 100);
    const TStarted started = StartTool({"import", "many.csv"}, [limit] {
        const rlimit file_size{.rlim_cur = limit, .rlim_max = limit};
        ::setrlimit(RLIMIT_FSIZE, &file_size);
    });
    EXPECT_EQ(Describe(started.WaitStatus), "status 2");
    EXPECT_EQ(started.Err, "catalog-tool: baza.dat: Disk full.\n"
                           "catalog-tool: nothing was written to baza.dat\n");
    EXPECT_EQ(ReadAllBytes(CatalogueFileName), before_);
    EXPECT_FALSE(fs::exists("baza.dat.unfinished"));
}

// Once the records are in, an import or a change succeeds even when its report line
// cannot be written, so that a script never makes it twice; the warning says why.
TEST_F(StartedTool, ChangeWhoseReportCannotBeWrittenStillSucceeds) {
    struct TOutputCase {
        const char* Name;
        std::function<void()> Arrange;
        bool Warned;
    };
    const std::vector<TOutputCase> cases{
        {"closed", [] { ::close(1); }, true},
        {"full device", [] { ::dup2(::open("/dev/full", O_WRONLY), 1); }, true},
        {"pipe nobody reads",
         [] {
             int ends[2];
             if (::pipe(ends) == 0) {
                 ::dup2(ends[1], 1);
                 ::close(ends[0]);
             }
         },
         true},
    };
    const struct {
        std::vector<std::string> Arguments;
        std::vector<TProductRecord> After;
    } changes[] = {
        {{"import", "good.csv"}, WithNew()},
        {{"delete", "1"}, {OldProducts()[1]}},
        {{"edit", "2", "--name", "New"}, {OldProducts()[0], Product("New", 2, 2, 2005, "Soft", 2)}},
    };
    for (const auto& change : changes) {
        for (const TOutputCase& output : cases) {
            SCOPED_TRACE(change.Arguments.front() + ", " + output.Name);
            WriteAllBytes(CatalogueFileName, before_);
            const TStarted started = StartTool(change.Arguments, output.Arrange);
            EXPECT_EQ(Describe(started.WaitStatus), "status 0");
            EXPECT_EQ(ReadCatalogue(), change.After);
            EXPECT_EQ(started.Err.find("catalog-tool: warning: standard output: ") == 0,
                      output.Warned)
                << started.Err;
        }
    }
}

} // namespace
} // namespace catalog::tool
