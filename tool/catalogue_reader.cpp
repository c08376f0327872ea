#include "catalogue_reader.h"

#include "catalogue_file.h"
#include "in_out_error.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace catalog::tool {
namespace {

// The code the program gives a catalogue that cannot be opened. A missing one is
// asked of the catalogue file object, which tells a missing file (2) from a missing
// folder (3).
int OpeningCode(const std::string& file_name, int error_number) {
    if (error_number != ENOENT)
        return CodeFromErrno(error_number);
    TCatalogueFile probe;
    probe.Bind(file_name);
    const int code = probe.TryOpenExisting();
    return code == 0 ? io_code::FileNotFound : code;
}

} // namespace

TCatalogueReader::TCatalogueReader(const std::string& file_name) {
    do {
        handle_ = ::open(file_name.c_str(), O_RDONLY | O_CLOEXEC);
    } while (handle_ < 0 && errno == EINTR);
    if (handle_ < 0)
        throw EInOutError(OpeningCode(file_name, errno));
    struct stat info {};
    if (::fstat(handle_, &info) != 0 || S_ISDIR(info.st_mode)) {
        const int error_number = S_ISDIR(info.st_mode) ? EISDIR : errno;
        ::close(handle_);
        throw EInOutError(CodeFromErrno(error_number));
    }
    records_at_opening_ =
        static_cast<std::int64_t>(info.st_size) / static_cast<std::int64_t>(record_layout::Size);
    block_ = std::make_unique_for_overwrite<std::byte[]>(BlockBytes);
}

TCatalogueReader::~TCatalogueReader() {
    ::close(handle_);
}

std::size_t TCatalogueReader::ReadBlock() {
    std::size_t filled = carried_;
    while (filled < BlockBytes) {
        const ssize_t got = ::read(handle_, block_.get() + filled, BlockBytes - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw EInOutError(CodeFromErrno(errno));
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    const std::size_t records = filled / record_layout::Size;
    carried_ = filled - records * record_layout::Size;
    if (records > 0 && carried_ > 0)
        std::memmove(block_.get(), block_.get() + records * record_layout::Size, carried_);
    return records;
}

} // namespace catalog::tool
