#include "catalogue_file.h"

#include "in_out_error.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace catalog {
namespace {

constexpr std::int64_t RecordSize = record_layout::Size;

// A missing file gives code 2 only when its folder exists; a folder that is missing
// (or was removed while it was the working folder) gives code 3.
int CodeForMissing(const std::string& file_name) {
    const auto slash = file_name.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : file_name.substr(0, slash + 1);
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_nlink == 0)
        return io_code::PathNotFound;
    return io_code::FileNotFound;
}

// Reads up to size bytes at offset in one read (retried only when a signal interrupted
// it). Returns the count read, or -1 with errno set.
ssize_t ReadOnce(int handle, std::byte* data, std::size_t size, std::int64_t offset) {
    ssize_t got = 0;
    do {
        got = ::pread(handle, data, size, offset);
    } while (got < 0 && errno == EINTR);
    return got;
}

// Reads up to size bytes at offset, going on after short reads; stops at the end. Only
// for bytes that no other program changes meanwhile. Returns the count read, or -1 with
// errno set.
ssize_t ReadFully(int handle, std::byte* data, std::size_t size, std::int64_t offset) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got =
            ReadOnce(handle, data + done, size - done, offset + static_cast<std::int64_t>(done));
        if (got < 0)
            return -1;
        if (got == 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    return static_cast<ssize_t>(done);
}

// How far a write got: the bytes written, and the code of the failure that stopped it
// (0 when all were written).
struct TWriteResult {
    std::size_t Done = 0;
    int Code = 0;
};

// Writes size bytes at offset, going on after short writes. A write that makes no
// progress means the disk is full.
TWriteResult WriteFully(int handle, const std::byte* data, std::size_t size, std::int64_t offset) {
    TWriteResult result;
    while (result.Done < size) {
        const ssize_t put = ::pwrite(handle, data + result.Done, size - result.Done,
                                     offset + static_cast<std::int64_t>(result.Done));
        if (put > 0) {
            result.Done += static_cast<std::size_t>(put);
            continue;
        }
        if (put < 0 && errno == EINTR)
            continue;
        result.Code = put < 0 ? CodeFromErrno(errno) : io_code::DiskFull;
        break;
    }
    return result;
}

// Holds an exclusive advisory lock on an open file for its lifetime.
class TExclusiveLock {
  public:
    explicit TExclusiveLock(int handle) : handle_(handle) {
        while (::flock(handle_, LOCK_EX) != 0) {
            if (errno != EINTR)
                throw EInOutError(CodeFromErrno(errno));
        }
    }
    ~TExclusiveLock() { ::flock(handle_, LOCK_UN); }
    TExclusiveLock(const TExclusiveLock&) = delete;
    TExclusiveLock& operator=(const TExclusiveLock&) = delete;

  private:
    int handle_;
};

} // namespace

TCatalogueFile::~TCatalogueFile() {
    ReleaseHandle();
}

void TCatalogueFile::Bind(std::string file_name) {
    ReleaseHandle();
    file_name_ = std::move(file_name);
}

int TCatalogueFile::OpenWith(int flags) noexcept {
    ReleaseHandle();
    int handle = -1;
    do {
        handle = ::open(file_name_.c_str(), flags | O_CLOEXEC, 0666);
    } while (handle < 0 && errno == EINTR);
    if (handle < 0) {
        const int error_number = errno;
        if (error_number != ENOENT)
            return CodeFromErrno(error_number);
        // Creating fails this way only when a folder on the way is missing, even one
        // that a link named like the file points into.
        return (flags & O_CREAT) != 0 ? io_code::PathNotFound : CodeForMissing(file_name_);
    }
    // Only an opening for reading alone succeeds on a folder; it is refused like the others.
    struct stat info {};
    if ((flags & O_ACCMODE) == O_RDONLY && (::fstat(handle, &info) != 0 || S_ISDIR(info.st_mode))) {
        const int error_number = S_ISDIR(info.st_mode) ? EISDIR : errno;
        ::close(handle);
        return CodeFromErrno(error_number);
    }
    handle_ = handle;
    read_only_ = (flags & O_ACCMODE) == O_RDONLY;
    return 0;
}

int TCatalogueFile::TryOpenExisting() noexcept {
    return OpenWith(O_RDWR);
}

void TCatalogueFile::OpenExisting() {
    if (const int code = TryOpenExisting(); code != 0)
        throw EInOutError(code);
}

void TCatalogueFile::CreateEmpty() {
    if (const int code = OpenWith(O_RDWR | O_CREAT | O_TRUNC); code != 0)
        throw EInOutError(code);
}

void TCatalogueFile::OpenOrCreate() {
    if (const int code = OpenWith(O_RDWR | O_CREAT); code != 0)
        throw EInOutError(code);
}

void TCatalogueFile::OpenForReading() {
    // Without waiting for a writer where the name is a pipe; a regular file ignores it.
    if (const int code = OpenWith(O_RDONLY | O_NONBLOCK); code != 0)
        throw EInOutError(code);
}

std::int64_t TCatalogueFile::Length() const {
    RequireOpen();
    struct stat info {};
    if (::fstat(handle_, &info) != 0)
        throw EInOutError(CodeFromErrno(errno));
    // Only a regular file's length counts: a device or a pipe has no records to read.
    return S_ISREG(info.st_mode) ? info.st_size : 0;
}

std::int32_t TCatalogueFile::RecordCount() const {
    return static_cast<std::int32_t>(
        std::min<std::int64_t>(Length() / RecordSize, std::numeric_limits<std::int32_t>::max()));
}

void TCatalogueFile::SeekRecord(std::int64_t record_number) {
    RequireOpen();
    if (record_number < 0 || record_number > std::numeric_limits<std::int64_t>::max() / RecordSize)
        throw EInOutError(CodeFromErrno(EINVAL));
    position_ = record_number * RecordSize;
}

void TCatalogueFile::SeekPastLastRecord() {
    SeekRecord(Length() / RecordSize);
}

bool TCatalogueFile::AtEnd() const {
    RequireOpen();
    return position_ / RecordSize >= Length() / RecordSize;
}

TProductRecord TCatalogueFile::ReadRecord() {
    RequireOpen();
    TRecordBytes bytes{};
    const ssize_t got = ReadOnce(handle_, bytes.data(), bytes.size(), position_);
    if (got < 0)
        throw EInOutError(CodeFromErrno(errno));
    if (static_cast<std::size_t>(got) < bytes.size())
        throw EInOutError(io_code::ReadBeyondEnd);
    position_ += RecordSize;
    return DecodeRecord(bytes);
}

std::size_t TCatalogueFile::ReadRecords(std::span<std::byte> buffer) {
    RequireOpen();
    if (position_ + RecordSize > known_length_) {
        const bool first_block = position_ == 0 && known_length_ == 0;
        known_length_ = Length();
        // Block reads from the start go on to the end: the system may read further ahead
        // than it would, which spares a pass over a catalogue not yet in memory some of
        // its waits. Only a hint, so whether it is taken does not matter.
        if (first_block && known_length_ > 0)
            static_cast<void>(::posix_fadvise(handle_, 0, 0, POSIX_FADV_SEQUENTIAL));
    }
    const std::int64_t whole_left = (known_length_ - position_) / RecordSize * RecordSize;
    const auto wanted = static_cast<std::size_t>(std::min<std::int64_t>(
        whole_left, static_cast<std::int64_t>(buffer.size() / RecordSize * RecordSize)));
    if (wanted == 0)
        return 0;
    const ssize_t got = ReadOnce(handle_, buffer.data(), wanted, position_);
    if (got < 0)
        throw EInOutError(CodeFromErrno(errno));
    const std::size_t records = static_cast<std::size_t>(got) / RecordSize;
    position_ += static_cast<std::int64_t>(records) * RecordSize;
    return records;
}

void TCatalogueFile::WriteRecord(const TProductRecord& record) {
    RequireWritable();
    const TRecordBytes bytes = EncodeRecord(record);
    const std::int64_t size_before = Length();
    const TWriteResult written = WriteFully(handle_, bytes.data(), bytes.size(), position_);
    if (written.Code != 0) {
        // Take back the part of a record that made it past the old end, so that the
        // file is as it was and the position stays on its record boundary.
        if (written.Done > 0 && position_ + static_cast<std::int64_t>(written.Done) > size_before) {
            [[maybe_unused]] const int ignored = ::ftruncate(handle_, size_before);
        }
        throw EInOutError(written.Code);
    }
    position_ += RecordSize;
}

void TCatalogueFile::AppendRecord(const TProductRecord& record) {
    RequireWritable();
    TExclusiveLock lock(handle_);
    SeekPastLastRecord();
    WriteRecord(record);
}

void TCatalogueFile::AppendRecords(std::span<const TProductRecord> records) {
    RequireWritable();
    constexpr std::size_t ChunkRecords = 4096;
    TExclusiveLock lock(handle_);
    const std::int64_t size_before = Length();
    const std::int64_t start = size_before / RecordSize * RecordSize;
    // The stray bytes after the last whole record, put back if the batch fails.
    std::array<std::byte, RecordSize> stray{};
    const ssize_t stray_size =
        ReadFully(handle_, stray.data(), static_cast<std::size_t>(size_before - start), start);
    if (stray_size < 0)
        throw EInOutError(CodeFromErrno(errno));
    std::vector<std::byte> chunk;
    chunk.reserve(std::min(records.size(), ChunkRecords) * RecordSize);
    std::int64_t at = start;
    for (std::size_t first = 0; first < records.size(); first += ChunkRecords) {
        const auto part = records.subspan(first, std::min(ChunkRecords, records.size() - first));
        chunk.clear();
        for (const TProductRecord& record : part) {
            const TRecordBytes bytes = EncodeRecord(record);
            chunk.insert(chunk.end(), bytes.begin(), bytes.end());
        }
        if (const TWriteResult written = WriteFully(handle_, chunk.data(), chunk.size(), at);
            written.Code != 0) {
            // Nothing of this call may stay: the file goes back to its old bytes.
            [[maybe_unused]] const int cut = ::ftruncate(handle_, size_before);
            [[maybe_unused]] const ssize_t restored =
                ::pwrite(handle_, stray.data(), static_cast<std::size_t>(stray_size), start);
            throw EInOutError(written.Code);
        }
        at += static_cast<std::int64_t>(chunk.size());
    }
    position_ = at;
}

void TCatalogueFile::Close() {
    RequireOpen();
    ReleaseHandle();
}

void TCatalogueFile::RequireOpen() const {
    if (!IsOpen())
        throw EInOutError(io_code::NotOpen);
}

// Writing to a closed object, or to one opened for reading only, is refused access.
void TCatalogueFile::RequireWritable() const {
    if (!IsOpen() || read_only_)
        throw EInOutError(io_code::AccessDenied);
}

void TCatalogueFile::ReleaseHandle() noexcept {
    if (handle_ >= 0) {
        ::close(handle_);
        handle_ = -1;
    }
    read_only_ = false;
    position_ = 0;
    known_length_ = 0;
}

} // namespace catalog
