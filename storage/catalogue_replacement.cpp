// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#include "storage/catalogue_replacement.h"

#include "storage/in_out_error.h"
#include "storage/stop_signals.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace catalog {
namespace {

// Builds a new catalogue file out of byte ranges copied from the old one and freshly encoded
// records, then renames it over the old. The constructor creates the file, CopyOld and Write
// append to it in the order they are called, and PutInPlace ends the work by giving the handle
// away, so appending comes before it. The appending methods share length_, which is both the size
// so far and the next write position. Long work is cut into steps, with a look at the stop signal
// before each.
constexpr std::int64_t CopyStep = 16 << 20;
constexpr std::size_t RecordsPerWrite = 4096;

[[noreturn]] void ThrowErrno() {
    throw InOutErrorFromErrno(errno);
}

// The file a name ends at, links followed, as an absolute name.
std::string TargetOf(const std::string& file_name) {
    std::string target = RealPathOf(file_name);
    if (target.empty())
        ThrowErrno();
    return target;
}

// Copies with pread and pwrite, where the file system cannot copy by itself.
void CopyByBuffer(int from, std::int64_t offset, int to, std::int64_t at, std::int64_t length) {
    // At most 1 MiB is held at once, so a full 16 MiB step from CopyFrom takes sixteen rounds.
    std::vector<std::byte> buffer(
        static_cast<std::size_t>(std::min<std::int64_t>(length, 1 << 20)));
    while (length > 0) {
        const auto step = static_cast<std::size_t>(
            std::min<std::int64_t>(length, static_cast<std::int64_t>(buffer.size())));
        const std::int64_t got = ReadWhole(from, buffer.data(), step, offset);
        if (got < 0)
            ThrowErrno();
        // A short read means the source ends before the range asked for; raising here keeps a
        // truncated piece from passing as a whole copy.
        if (got < static_cast<std::int64_t>(step))
            throw EInOutError(io_code::ReadBeyondEnd);
        if (const TWriteResult written = WriteWhole(to, buffer.data(), step, at);
            written.Error != 0)
            throw InOutErrorFromErrno(written.Error);
        offset += got;
        at += got;
        length -= got;
    }
}

constexpr const char* UnfinishedEnding = ".unfinished";

} // namespace

// Uses the same ending as the constructor, so both arrive at the same name, but reports an
// unresolvable name as an empty string instead of raising.
std::string UnfinishedFileOf(const std::string& file_name) {
    const std::string target = RealPathOf(file_name);
    return target.empty() ? target : target + UnfinishedEnding;
}

TCatalogueReplacement::TCatalogueReplacement(const std::string& file_name, int old_handle,
                                             const TStopSignalCatcher& stop)
    : old_handle_(old_handle), stop_(stop) {
    if (const int error = new_file_.CreateBeside(TargetOf(file_name), UnfinishedEnding); error != 0)
        throw InOutErrorFromErrno(error);
}

TCatalogueReplacement::~TCatalogueReplacement() = default;

void TCatalogueReplacement::ReadOld(std::int64_t offset, std::span<std::byte> bytes) const {
    const std::int64_t got = ReadWhole(old_handle_, bytes.data(), bytes.size(), offset);
    if (got < 0)
        ThrowErrno();
    if (got < static_cast<std::int64_t>(bytes.size()))
        throw EInOutError(io_code::ReadBeyondEnd);
}

void TCatalogueReplacement::CopyOld(std::int64_t offset, std::int64_t length) {
    CopyFrom(old_handle_, offset, length);
}

// Tries the system's own copy first and turns to CopyByBuffer when that is not supported. The
// choice lasts for the rest of this call; the next call tries the system's copy again.
void TCatalogueReplacement::CopyFrom(int handle, std::int64_t offset, std::int64_t length) {
    bool by_buffer = false;
    while (length > 0) {
        stop_.ThrowIfStopped();
        const std::int64_t step = std::min(length, CopyStep);
        if (by_buffer) {
            CopyByBuffer(handle, offset, new_file_.Handle(), length_, step);
            offset += step;
            length_ += step;
            length -= step;
            continue;
        }
        // Copies of the positions are handed over; offset and length_ themselves move only by the
        // count returned, which may be less than step.
        std::int64_t from = offset;
        std::int64_t to = length_;
        const std::int64_t copied =
            CopyInside(handle, from, new_file_.Handle(), to, static_cast<std::size_t>(step));
        if (copied < 0 &&
            (errno == EXDEV || errno == ENOSYS || errno == EOPNOTSUPP || errno == EINVAL)) {
            // Nothing has been advanced yet, so the next round does this same step again through
            // the buffer.
            by_buffer = true;
            continue;
        }
        if (copied < 0)
            ThrowErrno();
        // Zero bytes copied means the source has ended with length still above zero; without this
        // check the loop would never finish.
        if (copied == 0)
            throw EInOutError(io_code::ReadBeyondEnd);
        offset += copied;
        length_ += copied;
        length -= copied;
    }
}

// Encodes and writes in blocks of 4096 records: 10000 records go out as 4096, 4096 and 1808. An
// empty span writes nothing.
void TCatalogueReplacement::Write(std::span<const TProductRecord> records) {
    std::vector<std::byte> block;
    block.reserve(std::min(records.size(), RecordsPerWrite) * record_layout::Size);
    for (std::size_t first = 0; first < records.size(); first += RecordsPerWrite) {
        stop_.ThrowIfStopped();
        block.clear();
        for (const TProductRecord& record :
             records.subspan(first, std::min(RecordsPerWrite, records.size() - first))) {
            const TRecordBytes bytes = EncodeRecord(record);
            block.insert(block.end(), bytes.begin(), bytes.end());
        }
        if (const TWriteResult written =
                WriteWhole(new_file_.Handle(), block.data(), block.size(), length_);
            written.Error != 0)
            throw InOutErrorFromErrno(written.Error);
        // Moved only once the whole block is written, so after a failure length_ still ends at the
        // last complete block.
        length_ += static_cast<std::int64_t>(block.size());
    }
}

TFileHandle TCatalogueReplacement::PutInPlace(bool keep_backup, int& folder_error) {
    TFileInfo old_info;
    if (const int error = InfoOf(old_handle_, old_info); error != 0)
        throw InOutErrorFromErrno(error);
    // A catalogue that would change hands is refused rather than taken from its owner.
    const TKeptOwnership ownership{.User = old_info.User,
                                   .Group = old_info.Group,
                                   .Mode = old_info.Mode,
                                   .OwnerRequired = true};
    // With a backup, the old file stays as the name with "~" added.
    const std::string backup = keep_backup ? BackupName() : std::string();
    // The handle stays open (close_first is false) because it is locked in the callback and
    // returned to the caller. An exception from the callback passes through before the rename,
    // leaving the new file to be removed by its owner's destructor.
    const int error = new_file_.PutInPlace(ownership, false, backup, [&] {
        // Locked before it has the catalogue's name, so that no writer gets in until the
        // holder of the old file's lock lets go of both.
        if (const int lock_error = LockWhole(new_file_.Handle()); lock_error != 0)
            throw InOutErrorFromErrno(lock_error);
        // The last moment to give up: after the rename the change stands.
        stop_.ThrowIfStopped();
    });
    // The error alone cannot tell whether the change stands, so InPlace decides: not in place, it
    // is raised; in place, it can only come from the folder sync and goes to folder_error, with
    // the handle still returned.
    if (!new_file_.InPlace())
        throw InOutErrorFromErrno(error);
    folder_error = error;
    return new_file_.TakeHandle();
}

} // namespace catalog
