#pragma once

#include "product_record.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace catalog {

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
    // File length divided by 48, rounded down.
    std::int32_t RecordCount() const;
    void SeekRecord(std::int64_t record_number);
    bool AtEnd() const;
    TProductRecord ReadRecord();
    void WriteRecord(const TProductRecord& record);
    void Close();

    bool IsOpen() const noexcept { return handle_ >= 0; }
    const std::string& FileName() const noexcept { return file_name_; }

    // Block read, used by the searches: their one pass over a large catalogue reads it
    // in big blocks rather than with a system call per record.

    // Reads as many whole records as fit in buffer from the position on and advances
    // past them. Returns how many were read; 0 once fewer than 48 bytes are left.
    [[nodiscard]] std::size_t ReadRecords(std::span<std::byte> buffer);

    // Locked appends, used by the add window (one record a press) and by the
    // command-line import (a batch): several programs may append to one catalogue at
    // once, so each append finds the end and writes under an advisory lock.

    // For the add window: writes the record after the last whole record of the file as
    // it is now, holding the lock for the seek and the write, so that programs
    // appending together never overwrite each other's records.
    void AppendRecord(const TProductRecord& record);

    // For a batch, such as an import: writes all the records, in order, after the last
    // whole record of the file, under one hold of the same lock. All or nothing: when
    // a write fails, the file is cut back to its length before the call and the error
    // is raised.
    void AppendRecords(std::span<const TProductRecord> records);

  private:
    [[nodiscard]] int OpenWith(int flags) noexcept;
    void RequireOpen() const;
    void ReleaseHandle() noexcept;
    std::int64_t FileSize() const;

    std::string file_name_;
    int handle_ = -1;
    std::int64_t position_ = 0;
};

} // namespace catalog
