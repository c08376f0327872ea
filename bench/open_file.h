#pragma once

#include <fcntl.h>
#include <filesystem>
#include <stdexcept>
#include <unistd.h>

namespace catalog::bench {

// A file opened with the system's flags, closed when the object goes; a file that
// cannot be opened raises.
class TOpenFile {
  public:
    explicit TOpenFile(const std::filesystem::path& file, int flags = O_RDONLY, mode_t mode = 0)
        : handle_(::open(file.c_str(), flags | O_CLOEXEC, mode)) {
        if (handle_ < 0)
            throw std::runtime_error("cannot open " + file.string());
    }
    ~TOpenFile() { ::close(handle_); }
    TOpenFile(const TOpenFile&) = delete;
    TOpenFile& operator=(const TOpenFile&) = delete;

    int Handle() const { return handle_; }

  private:
    int handle_;
};

} // namespace catalog::bench
