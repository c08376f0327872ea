// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#pragma once

#include "storage/product_record.h"
#include "storage/system_calls.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace catalog {

class TCatalogueReplacement;

// The catalogue's file name, resolved against the working folder when it is opened.
inline constexpr const char* CatalogueFileName = "baza.dat";

// The catalogue file: a headerless run of 48-byte records, read and appended through
// one object. Failures raise EInOutError; only TryOpenExisting returns its code.
class TCatalogueFile {
  public:
    TCatalogueFile() = default;
    ~TCatalogueFile();
    TCatalogueFile(const TCatalogueFile&) = delete;
    TCatalogueFile& operator=(const TCatalogueFile&) = delete;

    // Record at a time: appending binds, opens or creates the file and seeks past its
    // last record with these, and every search binds, opens and closes it with them;
    // reading and writing one record at the position is the file's plain contract,
    // through which AppendRecord writes.

    // Sets the file name and leaves the object closed, releasing any handle it held.
    void Bind(std::string file_name);
    // Opens the existing file for reading and writing at position 0; 0 or the code.
    [[nodiscard]] int TryOpenExisting() noexcept;
    void OpenExisting();
    // Creates the file (cutting an existing one to zero length), open at position 0.
    void CreateEmpty();
    // Opens the file for reading and writing at position 0, creating it empty only if it
    // does not exist. An existing file is never cut, so a catalogue that another program
    // created and appended to since this one found it missing keeps its records. A file
    // it creates has its folder synced, so that its name survives a power cut.
    void OpenOrCreate();
    // Opens the existing file for reading only, at position 0, so that a catalogue on
    // read-only media can be read; a folder in its place gives code 5, like the other
    // openings. Writing to it then gives code 5.
    void OpenForReading();
    // File length divided by 48, rounded down, and at most 2^31 - 1.
    std::int32_t RecordCount() const;
    // The file's length in bytes as it is now; 0 for a device or a pipe.
    std::int64_t Length() const;
    void SeekRecord(std::int64_t record_number);
    // Positions after the last whole record by the file's length, however many records
    // it holds.
    void SeekPastLastRecord();
    bool AtEnd() const;
    // Reads the 48 bytes at the position in one read and advances past them; a read that
    // gets fewer gives code 100 and leaves the position where it was.
    TProductRecord ReadRecord();
    void WriteRecord(const TProductRecord& record);
    void Close();

    bool IsOpen() const noexcept { return handle_.IsOpen(); }
    const std::string& FileName() const noexcept { return file_name_; }

    // Block read, used by the searches: their one pass over a large catalogue reads it
    // in big blocks rather than with a system call per record.

    // Reads as many whole records as fit in buffer from the position on, in one read,
    // and advances past them. Returns how many were read: 0 once the position has
    // reached the last whole record of the file's length, which is asked of the file
    // again at that point, so that records appended meanwhile are read too. A read
    // that ends inside a record is never continued: the next call reads that record
    // again from its first byte, so a record is only ever taken from bytes read
    // together. A device or a pipe has length 0, and so no records.
    [[nodiscard]] std::size_t ReadRecords(std::span<std::byte> buffer);

    // The position the last block read left, in bytes: how far a pass has come. Safe to
    // read from another thread (a progress line).
    std::int64_t ReadPosition() const noexcept {
        return read_position_.load(std::memory_order_relaxed);
    }

    // Locked appends, used by the add window (one record a press) and by the
    // command-line import (a batch): several programs may append to one catalogue at
    // once, so each append finds the end and writes under an advisory lock on the file.
    // Having the lock, an append first makes sure that the name still names the file
    // held: a change that put a new catalogue in place (a batch) is followed by opening
    // the name again, so nothing is ever written into a file no longer in place.

    // For the add window: writes the record after the last whole record of the file as
    // it is now and syncs its data before returning, holding the lock throughout, so
    // that programs appending together never overwrite each other's records and a
    // record reported added survives a power cut. A failed write or sync takes the
    // record back and raises.
    void AppendRecord(const TProductRecord& record);

    // For a batch, such as an import: the catalogue's whole records and then these, in
    // order, written to a new file beside the catalogue and put in its place by rename,
    // under one hold of the same lock (see TCatalogueReplacement). All or nothing at
    // any instant, a kill or a power cut included; the object then holds the new file.
    // Stray bytes after the last whole record are dropped. SIGINT, SIGTERM and SIGHUP
    // during the batch give it up and raise EStopped. A catalogue that is not a regular
    // file (a device) is written in place.
    void AppendRecords(std::span<const TProductRecord> records);

    // For any change of the catalogue as a whole (an edit, a deletion, a replacement):
    // under one hold of the lock, write is given the new catalogue being written beside
    // the old one and the old one's count of whole records, and fills it; the new file
    // is then put in place as for a batch, the old one kept as the name with "~" added
    // when keep_backup. When write returns false (the change would alter nothing),
    // nothing is written. Returns whether the change was made. A catalogue that is not
    // a regular file is refused with code 5.
    using TWholeChange =
        std::function<bool(TCatalogueReplacement& replacement, std::int64_t old_records)>;
    bool ChangeWhole(const TWholeChange& write, bool keep_backup);

  private:
    class THeldLock;

    [[nodiscard]] int OpenWith(int flags) noexcept;
    // Takes the lock on the file the name names now, opening the name again (creating
    // it if it went) as long as the file held is no longer the one in place.
    void LockFileInPlace();
    void RequireOpen() const;
    void RequireWritable() const;
    void ReleaseHandle() noexcept;

    std::string file_name_;
    TFileHandle handle_;
    bool read_only_ = false;
    std::int64_t position_ = 0;
    // The file's length when it was last asked; a block read goes no further.
    std::int64_t known_length_ = 0;
    std::atomic<std::int64_t> read_position_ = 0;
};

} // namespace catalog
