// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "tool_process.h"

#include "support/unprivileged_user.h"

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace catalog::tool::testing {
namespace {

// The two ends of a pipe, each closed when it goes.
struct TPipe {
    TFileHandle Reading;
    TFileHandle Writing;
};

TPipe MakePipe() {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe");
    return {TFileHandle(ends[0]), TFileHandle(ends[1])};
}

// In the child, between fork and exec: only calls that are safe there.
[[noreturn]] void BecomeTool(int tool, const std::vector<const char*>& argv,
                             const TToolOptions& options, int out, int err) {
    if (!options.Folder.empty() && ::chdir(options.Folder.c_str()) != 0)
        ::_exit(126);
    const int input = ::open(options.Input.empty() ? "/dev/null" : options.Input.c_str(), O_RDONLY);
    if (input < 0 || ::dup2(input, STDIN_FILENO) < 0 || ::dup2(out, STDOUT_FILENO) < 0 ||
        ::dup2(err, STDERR_FILENO) < 0)
        ::_exit(126);
    if (options.Unprivileged && catalog::testing::BecomeNobody() != nullptr)
        ::_exit(126);
    // Through the handle opened before the user changed, so that the folders above the
    // tool need not let nobody in (a clone in root's home, say).
    ::fexecve(tool, const_cast<char* const*>(argv.data()), environ);
    ::_exit(127);
}

} // namespace

TToolProcess::TToolProcess(const std::vector<std::string>& arguments, const TToolOptions& options) {
    const std::filesystem::path tool_path =
        options.Tool.empty() ? std::filesystem::path(CATALOG_TOOL_PATH) : options.Tool;
    const TFileHandle tool(OpenFile(tool_path.string(), O_RDONLY));
    if (!tool.IsOpen())
        throw std::runtime_error("cannot open " + tool_path.string());
    std::vector<const char*> argv{tool_path.c_str()};
    for (const std::string& argument : arguments)
        argv.push_back(argument.c_str());
    argv.push_back(nullptr);
    TPipe out = MakePipe();
    TPipe err;
    if (options.ErrorHandle < 0)
        err = MakePipe();
    child_ = ::fork();
    if (child_ < 0)
        throw std::runtime_error("cannot fork");
    if (child_ == 0)
        BecomeTool(tool.Get(), argv, options, out.Writing.Get(),
                   options.ErrorHandle < 0 ? err.Writing.Get() : options.ErrorHandle);
    // The tool and the pipes' writing ends are closed here: the child has its own.
    out_ = std::move(out.Reading);
    err_ = std::move(err.Reading);
}

TToolProcess::~TToolProcess() {
    if (child_ > 0)
        Wait();
}

TToolResult TToolProcess::Wait() {
    TToolResult result;
    std::vector<pollfd> streams;
    if (out_.IsOpen())
        streams.push_back({out_.Get(), POLLIN, 0});
    if (err_.IsOpen())
        streams.push_back({err_.Get(), POLLIN, 0});
    char block[65536];
    while (!streams.empty()) {
        if (RetryOnInterrupt([&] { return ::poll(streams.data(), streams.size(), -1); }) < 0)
            break;
        for (auto stream = streams.begin(); stream != streams.end();) {
            if (stream->revents == 0) {
                ++stream;
                continue;
            }
            const ssize_t got =
                RetryOnInterrupt([&] { return ::read(stream->fd, block, sizeof block); });
            if (got > 0) {
                (stream->fd == out_.Get() ? result.Out : result.Err).append(block, got);
                ++stream;
            } else {
                (stream->fd == out_.Get() ? out_ : err_).Reset();
                stream = streams.erase(stream);
            }
        }
    }
    out_.Reset();
    err_.Reset();
    int status = 0;
    RetryOnInterrupt([&] { return ::waitpid(child_, &status, 0); });
    child_ = -1;
    result.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

int OpenPipeForWriting(const std::filesystem::path& pipe) {
    // The alarm's only work is to interrupt the open: no SA_RESTART.
    struct sigaction interrupt {};
    interrupt.sa_handler = [](int) {};
    struct sigaction previous {};
    ::sigaction(SIGALRM, &interrupt, &previous);
    ::alarm(60);
    const int handle = ::open(pipe.c_str(), O_WRONLY | O_CLOEXEC);
    ::alarm(0);
    ::sigaction(SIGALRM, &previous, nullptr);
    return handle;
}

TToolResult RunTool(const std::vector<std::string>& arguments, const TToolOptions& options) {
    TToolProcess process(arguments, options);
    return process.Wait();
}

} // namespace catalog::tool::testing
