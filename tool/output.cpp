#include "output.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace catalog::tool {

TOutput::TOutput(int handle, std::string name)
    : handle_(handle), name_(std::move(name)),
      buffer_(std::make_unique_for_overwrite<char[]>(Capacity)) {}

void TOutput::Write(std::string_view text) {
    while (!text.empty()) {
        const std::size_t part = std::min(text.size(), MaxRoom);
        char* at = Room(part);
        std::memcpy(at, text.data(), part);
        Commit(at + part);
        text.remove_prefix(part);
    }
}

void TOutput::Flush() {
    if (terminal_partner_ != nullptr)
        terminal_partner_->WriteBeside([this] { WriteBuffer(); });
    else
        WriteBuffer();
}

void TOutput::WriteBuffer() {
    std::string_view rest(buffer_.get(), used_);
    used_ = 0;
    while (!rest.empty()) {
        const ssize_t put = ::write(handle_, rest.data(), rest.size());
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0) {
            const int error_number = put < 0 ? errno : ENOSPC;
            throw EOutputError(name_ + ": " + std::strerror(error_number));
        }
        rest.remove_prefix(static_cast<std::size_t>(put));
    }
}

void FlushWhatWasRead(TOutput& out) noexcept {
    try {
        out.Flush();
    } catch (const EOutputError&) {
    }
}

} // namespace catalog::tool
