#include "output.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace catalog::tool {

TOutput::TOutput(int handle) : handle_(handle) {
    buffer_.reserve(BlockSize + 4096);
}

void TOutput::Flush() {
    if (terminal_partner_ != nullptr)
        terminal_partner_->WriteBeside([this] { WriteBuffer(); });
    else
        WriteBuffer();
}

void TOutput::WriteBuffer() {
    std::string_view rest = buffer_;
    while (!rest.empty()) {
        const ssize_t put = ::write(handle_, rest.data(), rest.size());
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0) {
            const int error_number = put < 0 ? errno : ENOSPC;
            buffer_.clear();
            throw EOutputError(std::string("standard output: ") + std::strerror(error_number));
        }
        rest.remove_prefix(static_cast<std::size_t>(put));
    }
    buffer_.clear();
}

void FlushWhatWasRead(TOutput& out) noexcept {
    try {
        out.Flush();
    } catch (const EOutputError&) {
    }
}

} // namespace catalog::tool
