// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "storage/catalogue_file.h"

#include "storage/catalogue_replacement.h"
#include "storage/in_out_error.h"
#include "storage/stop_signals.h"
#include "storage/system_calls.h"

#include <algorithm>
#include <cerrno>
#include <limits>

namespace catalog {
namespace {

constexpr std::int64_t RecordSize = record_layout::Size;

// A missing file gives code 2 only when its folder exists; a folder that is missing
// (or was removed while it was the working folder) gives code 3.
int CodeForMissing(const std::string& file_name) {
    const auto slash = LastSeparatorOf(file_name);
    const std::string folder = slash == std::string::npos ? "." : file_name.substr(0, slash + 1);
    TFileInfo info;
    if (InfoOfName(folder, info) != 0 || !info.Folder || info.Links == 0)
        return io_code::PathNotFound;
    return io_code::FileNotFound;
}

// Whether the name names the file the handle holds; a name that names nothing does not.
bool NamesHeldFile(const std::string& file_name, int handle) {
    bool same = false;
    if (const int error = NamesSameFile(file_name, handle, same); error != 0) {
        if (error == ENOENT)
            return false;
        throw InOutErrorFromErrno(error);
    }
    return same;
}

// What the open file is; raises when that cannot be told.
TFileInfo InfoOfOpen(int handle) {
    TFileInfo info;
    if (const int error = InfoOf(handle, info); error != 0)
        throw InOutErrorFromErrno(error);
    return info;
}

} // namespace

// Releases the append lock on whatever file the object holds when it goes: a batch
// leaves it holding the new file, the old one (and its lock) closed.
class TCatalogueFile::THeldLock {
  public:
    explicit THeldLock(TCatalogueFile& file) : file_(file) { file_.LockFileInPlace(); }
    ~THeldLock() {
        if (file_.handle_.IsOpen())
            UnlockWhole(file_.handle_.Get());
    }
    THeldLock(const THeldLock&) = delete;
    THeldLock& operator=(const THeldLock&) = delete;

  private:
    TCatalogueFile& file_;
};

TCatalogueFile::~TCatalogueFile() {
    ReleaseHandle();
}

void TCatalogueFile::Bind(std::string file_name) {
    ReleaseHandle();
    file_name_ = std::move(file_name);
}

int TCatalogueFile::OpenWith(int flags) noexcept {
    ReleaseHandle();
    const int handle = OpenFile(file_name_, flags);
    if (handle < 0) {
        const int error_number = errno;
        if (error_number != ENOENT)
            return CodeFromErrno(error_number);
        // Creating fails this way only when a folder on the way is missing, even one
        // that a link named like the file points into.
        return (flags & O_CREAT) != 0 ? io_code::PathNotFound : CodeForMissing(file_name_);
    }
    TFileHandle opened(handle);
    const bool read_only = (flags & (O_RDONLY | O_WRONLY | O_RDWR)) == O_RDONLY;
    // Only an opening for reading alone succeeds on a folder; it is refused like the others.
    TFileInfo info;
    if (read_only) {
        const int error = InfoOf(handle, info);
        if (error != 0 || info.Folder)
            return CodeFromErrno(info.Folder ? EISDIR : error);
    }
    handle_ = std::move(opened);
    read_only_ = read_only;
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
    if (TryOpenExisting() == 0)
        return;
    if (const int code = OpenWith(O_RDWR | O_CREAT); code != 0)
        throw EInOutError(code);
    // Created here, or by another program since the first try: either way, its name is
    // made durable before anything is written into it.
    const std::string target = RealPathOf(file_name_);
    const int error = target.empty() ? errno : SyncFolder(FolderOf(target));
    if (error != 0) {
        ReleaseHandle();
        throw InOutErrorFromErrno(error);
    }
}

void TCatalogueFile::OpenForReading() {
    // Without waiting for a writer where the name is a pipe; a regular file ignores it.
    if (const int code = OpenWith(O_RDONLY | O_NONBLOCK); code != 0)
        throw EInOutError(code);
}

std::int64_t TCatalogueFile::Length() const {
    RequireOpen();
    const TFileInfo info = InfoOfOpen(handle_.Get());
    // Only a regular file's length counts: a device or a pipe has no records to read.
    return info.Regular ? info.Size : 0;
}

std::int32_t TCatalogueFile::RecordCount() const {
    return static_cast<std::int32_t>(
        std::min<std::int64_t>(Length() / RecordSize, std::numeric_limits<std::int32_t>::max()));
}

void TCatalogueFile::SeekRecord(std::int64_t record_number) {
    RequireOpen();
    if (record_number < 0 || record_number > std::numeric_limits<std::int64_t>::max() / RecordSize)
        throw InOutErrorFromErrno(EINVAL);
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
    const std::int64_t got = ReadAt(handle_.Get(), bytes.data(), bytes.size(), position_);
    if (got < 0)
        throw InOutErrorFromErrno(errno);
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
            AdviseSequential(handle_.Get());
    }
    const std::int64_t whole_left = (known_length_ - position_) / RecordSize * RecordSize;
    const auto wanted = static_cast<std::size_t>(std::min<std::int64_t>(
        whole_left, static_cast<std::int64_t>(buffer.size() / RecordSize * RecordSize)));
    if (wanted == 0)
        return 0;
    const std::int64_t got = ReadAt(handle_.Get(), buffer.data(), wanted, position_);
    if (got < 0)
        throw InOutErrorFromErrno(errno);
    const std::size_t records = static_cast<std::size_t>(got) / RecordSize;
    position_ += static_cast<std::int64_t>(records) * RecordSize;
    read_position_.store(position_, std::memory_order_relaxed);
    return records;
}

void TCatalogueFile::WriteRecord(const TProductRecord& record) {
    RequireWritable();
    const TRecordBytes bytes = EncodeRecord(record);
    const std::int64_t size_before = Length();
    const TWriteResult written = WriteWhole(handle_.Get(), bytes.data(), bytes.size(), position_);
    if (written.Error != 0) {
        // Take back the part of a record that made it past the old end, so that the
        // file is as it was and the position stays on its record boundary.
        if (written.Done > 0 && position_ + static_cast<std::int64_t>(written.Done) > size_before) {
            [[maybe_unused]] const int ignored = Truncate(handle_.Get(), size_before);
        }
        throw InOutErrorFromErrno(written.Error);
    }
    position_ += RecordSize;
}

void TCatalogueFile::LockFileInPlace() {
    for (;;) {
        if (const int error = LockWhole(handle_.Get()); error != 0)
            throw InOutErrorFromErrno(error);
        bool in_place = false;
        try {
            in_place = NamesHeldFile(file_name_, handle_.Get());
        } catch (...) {
            UnlockWhole(handle_.Get());
            throw;
        }
        if (in_place)
            return;
        // Replaced by a batch (or removed) while this object held it: the file in place
        // now is the catalogue.
        UnlockWhole(handle_.Get());
        OpenOrCreate();
    }
}

void TCatalogueFile::AppendRecord(const TProductRecord& record) {
    RequireWritable();
    const THeldLock lock(*this);
    SeekPastLastRecord();
    const std::int64_t size_before = Length();
    WriteRecord(record);
    if (const int error = SyncData(handle_.Get()); error != 0) {
        // Not known to be on the disk, so not added: the file goes back to its length.
        [[maybe_unused]] const int ignored = Truncate(handle_.Get(), size_before);
        position_ -= RecordSize;
        throw InOutErrorFromErrno(error);
    }
}

void TCatalogueFile::AppendRecords(std::span<const TProductRecord> records) {
    RequireWritable();
    if (records.empty())
        return;
    if (!InfoOfOpen(handle_.Get()).Regular) {
        const THeldLock lock(*this);
        for (const TProductRecord& record : records)
            WriteRecord(record);
        return;
    }
    ChangeWhole(
        [records](TCatalogueReplacement& replacement, std::int64_t old_records) {
            replacement.CopyOld(0, old_records * RecordSize);
            replacement.Write(records);
            return true;
        },
        false);
}

bool TCatalogueFile::ChangeWhole(const TWholeChange& write, bool keep_backup) {
    RequireWritable();
    const THeldLock lock(*this);
    const TFileInfo info = InfoOfOpen(handle_.Get());
    if (!info.Regular)
        throw EInOutError(io_code::AccessDenied);
    const TStopSignalCatcher stop;
    TCatalogueReplacement replacement(file_name_, handle_.Get(), stop);
    if (!write(replacement, info.Size / RecordSize))
        return false;
    // Both files stay locked until the rename is on the disk: a writer that followed to
    // the new file before would be told its record is saved in a file a power cut could
    // still take back.
    int folder_error = 0;
    TFileHandle new_file = replacement.PutInPlace(keep_backup, folder_error);
    // The old file, and its lock, go; the object holds the catalogue now in place.
    handle_ = std::move(new_file);
    position_ = replacement.Length();
    known_length_ = 0;
    if (folder_error != 0)
        throw EChangeNotDurable(CodeFromErrno(folder_error));
    return true;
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
    handle_.Reset();
    read_only_ = false;
    position_ = 0;
    read_position_.store(0, std::memory_order_relaxed);
    known_length_ = 0;
}

} // namespace catalog
