#include "tool_process.h"

#include "unprivileged_user.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace catalog::tool::testing {
namespace {

void MakePipe(int ends[2]) {
    if (::pipe2(ends, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe");
}

// In the child, between fork and exec: only calls that are safe there.
[[noreturn]] void BecomeTool(int tool, const std::vector<const char*>& argv,
                             const TToolOptions& options, int out, int err) {
    const int null_input = ::open("/dev/null", O_RDONLY);
    if (null_input < 0 || ::dup2(null_input, STDIN_FILENO) < 0 || ::dup2(out, STDOUT_FILENO) < 0 ||
        ::dup2(err, STDERR_FILENO) < 0)
        ::_exit(126);
    if (!options.Folder.empty() && ::chdir(options.Folder.c_str()) != 0)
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
    const int tool = ::open(tool_path.c_str(), O_RDONLY | O_CLOEXEC);
    if (tool < 0)
        throw std::runtime_error("cannot open " + tool_path.string());
    std::vector<const char*> argv{tool_path.c_str()};
    for (const std::string& argument : arguments)
        argv.push_back(argument.c_str());
    argv.push_back(nullptr);
    int out[2];
    int err[2] = {-1, -1};
    MakePipe(out);
    if (options.ErrorHandle < 0)
        MakePipe(err);
    child_ = ::fork();
    if (child_ < 0)
        throw std::runtime_error("cannot fork");
    if (child_ == 0)
        BecomeTool(tool, argv, options, out[1],
                   options.ErrorHandle < 0 ? err[1] : options.ErrorHandle);
    ::close(tool);
    ::close(out[1]);
    out_ = out[0];
    if (err[1] >= 0) {
        ::close(err[1]);
        err_ = err[0];
    }
}

TToolProcess::~TToolProcess() {
    if (child_ > 0)
        Wait();
}

TToolResult TToolProcess::Wait() {
    TToolResult result;
    std::vector<pollfd> streams;
    if (out_ >= 0)
        streams.push_back({out_, POLLIN, 0});
    if (err_ >= 0)
        streams.push_back({err_, POLLIN, 0});
    char block[65536];
    while (!streams.empty()) {
        if (::poll(streams.data(), streams.size(), -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        for (auto stream = streams.begin(); stream != streams.end();) {
            if (stream->revents == 0) {
                ++stream;
                continue;
            }
            const ssize_t got = ::read(stream->fd, block, sizeof block);
            if (got > 0) {
                (stream->fd == out_ ? result.Out : result.Err).append(block, got);
                ++stream;
            } else if (got < 0 && errno == EINTR) {
                ++stream;
            } else {
                ::close(stream->fd);
                stream = streams.erase(stream);
            }
        }
    }
    out_ = err_ = -1;
    int status = 0;
    while (::waitpid(child_, &status, 0) < 0 && errno == EINTR) {
    }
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
