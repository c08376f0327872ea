// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "storage/catalogue_file.h"
#include "storage/in_out_error.h"
#include "support/catalogue_bytes.h"
#include "support/raised_error.h"
#include "support/temp_folder.h"

#include <cerrno>
#include <filesystem>
#include <gtest/gtest.h>

namespace catalog {
namespace {

using testing::CatalogueBytes;
using testing::CodeOf;
using testing::ErrorOf;
using testing::ReadAllBytes;
using testing::TTempWorkingFolder;
using testing::WriteAllBytes;

// A record of 1 January 2000 by "Dev"; name and memory size tell records apart.
TProductRecord Record(std::string_view name, std::int32_t memory = 0) {
    return testing::Product(name, 1, 1, 2000, "Dev", memory);
}

std::vector<unsigned char> EncodedBytes(const TProductRecord& record) {
    return CatalogueBytes({record});
}

// The iterator holds a descriptor of its own while it lists the folder, so the count is one above
// what the rest of the process holds. The extra one is there on every call, so only differences
// between two counts mean anything.
std::size_t OpenDescriptorCount() {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
        ++count;
    return count;
}

// GoogleTest builds a new fixture for each test, so no test sees another's files or open handle.
// Members are destroyed in reverse order, so file_ must stay below folder_: its handle is then
// released before the folder object goes away.
class CatalogueFileTest : public ::testing::Test {
  protected:
    TTempWorkingFolder folder_;
    TCatalogueFile file_;
};

TEST_F(CatalogueFileTest, MissingFileGivesCodeTwoAndStaysClosed) {
    file_.Bind("baza.dat");
    // TryOpenExisting hands the code back as its result, while OpenExisting below raises it, so
    // both ways of telling the same failure are checked.
    EXPECT_EQ(file_.TryOpenExisting(), 2);
    EXPECT_FALSE(file_.IsOpen());
    EXPECT_EQ(ErrorOf([&] { file_.OpenExisting(); }), "code 2: File not found");
    EXPECT_FALSE(file_.IsOpen());
    EXPECT_FALSE(std::filesystem::exists("baza.dat"));
}

TEST_F(CatalogueFileTest, MissingFolderGivesCodeThree) {
    file_.Bind("no-such-folder/baza.dat");
    // POSIX gives ENOENT for a missing folder as well as for a missing file, and CodeFromErrno
    // turns ENOENT into 2. Getting 3 here therefore takes more than the error number: the folder
    // has to be told apart from the file.
    EXPECT_EQ(file_.TryOpenExisting(), 3);
    EXPECT_EQ(CodeOf([&] { file_.CreateEmpty(); }), 3);
    EXPECT_FALSE(file_.IsOpen());
}

TEST_F(CatalogueFileTest, FolderInPlaceOfTheFileGivesCodeFive) {
    std::filesystem::create_directory("baza.dat");
    file_.Bind("baza.dat");
    EXPECT_EQ(file_.TryOpenExisting(), 5);
    EXPECT_EQ(CodeOf([&] { file_.CreateEmpty(); }), 5);
}

TEST_F(CatalogueFileTest, EmptyFileIsAtEndAtOnce) {
    WriteAllBytes("baza.dat", {});
    file_.Bind("baza.dat");
    file_.OpenExisting();
    // Zero bytes make a valid catalogue of zero records: opening succeeds, and the end is reached
    // before anything is read.
    EXPECT_EQ(file_.RecordCount(), 0);
    EXPECT_TRUE(file_.AtEnd());
}

TEST_F(CatalogueFileTest, StrayBytesAfterTheLastRecordAreNeitherCountedNorRead) {
    auto bytes = EncodedBytes(Record("one"));
    const auto second = EncodedBytes(Record("two"));
    bytes.insert(bytes.end(), second.begin(), second.end());
    // Two records take 48 + 48 = 96 bytes, so these four cannot form a third one: 100 / 48 gives 2
    // whole records.
    bytes.insert(bytes.end(), 4, 0xAB); // 100 bytes in all
    WriteAllBytes("baza.dat", bytes);

    file_.Bind("baza.dat");
    file_.OpenExisting();
    EXPECT_EQ(file_.RecordCount(), 2);
    EXPECT_EQ(file_.ReadRecord().Name.View(), "one");
    EXPECT_FALSE(file_.AtEnd());
    EXPECT_EQ(file_.ReadRecord().Name.View(), "two");
    EXPECT_TRUE(file_.AtEnd());

    // Record 2 starts at byte 96, exactly where the stray bytes lie. The write covers those four
    // and extends the file to 96 + 48 = 144 bytes, leaving no stray byte behind.
    file_.SeekRecord(2);
    file_.WriteRecord(Record("three"));
    file_.Close();

    const auto after = ReadAllBytes("baza.dat");
    ASSERT_EQ(after.size(), 144u);
    EXPECT_EQ(std::vector<unsigned char>(after.begin() + 96, after.end()),
              EncodedBytes(Record("three")));
}

TEST_F(CatalogueFileTest, ReadingPastTheEndGivesCodeHundredAndKeepsThePosition) {
    // Sixty bytes are one whole record and 12 stray bytes. Record 1 would start at byte 48 and
    // need bytes up to 96, so the read fails although some bytes are there.
    WriteAllBytes("baza.dat", std::vector<unsigned char>(60, 0));
    file_.Bind("baza.dat");
    file_.OpenExisting();
    file_.SeekRecord(1);
    EXPECT_EQ(CodeOf([&] { file_.ReadRecord(); }), 100);
    EXPECT_TRUE(file_.IsOpen());
    // The failed read must leave the object usable: after a seek back, record 0 is read without
    // opening the file again.
    file_.SeekRecord(0);
    EXPECT_NO_THROW(file_.ReadRecord());
}

TEST_F(CatalogueFileTest, ClosedObjectGivesCode103ButWritingGivesFive) {
    file_.Bind("baza.dat");
    // A bound name alone opens nothing. Calls that read, seek or close then give 103, while the
    // two writing calls give 5, the code also given when a file is open only for reading.
    EXPECT_EQ(CodeOf([&] { file_.RecordCount(); }), 103);
    EXPECT_EQ(CodeOf([&] { file_.SeekRecord(0); }), 103);
    EXPECT_EQ(CodeOf([&] { file_.AtEnd(); }), 103);
    EXPECT_EQ(CodeOf([&] { file_.ReadRecord(); }), 103);
    EXPECT_EQ(CodeOf([&] { file_.Close(); }), 103);
    std::byte buffer[48];
    EXPECT_EQ(CodeOf([&] { static_cast<void>(file_.ReadRecords(buffer)); }), 103);
    EXPECT_EQ(CodeOf([&] { file_.WriteRecord(Record("x")); }), 5);
    EXPECT_EQ(CodeOf([&] { file_.AppendRecord(Record("x")); }), 5);
    // Neither refused write may create the bound file as a side effect.
    EXPECT_FALSE(std::filesystem::exists("baza.dat"));
}

TEST_F(CatalogueFileTest, CloseTwiceFailsTheSecondTime) {
    file_.Bind("baza.dat");
    file_.CreateEmpty();
    EXPECT_NO_THROW(file_.Close());
    EXPECT_EQ(CodeOf([&] { file_.Close(); }), 103);
}

TEST_F(CatalogueFileTest, CreateEmptyCutsAnExistingFile) {
    WriteAllBytes("baza.dat", EncodedBytes(Record("old")));
    file_.Bind("baza.dat");
    file_.CreateEmpty();
    EXPECT_EQ(file_.RecordCount(), 0);
    EXPECT_EQ(std::filesystem::file_size("baza.dat"), 0u);
}

TEST_F(CatalogueFileTest, OpenOrCreateMakesAMissingFileAndNeverCutsOne) {
    file_.Bind("baza.dat");
    file_.OpenOrCreate();
    EXPECT_TRUE(file_.IsOpen());
    EXPECT_EQ(std::filesystem::file_size("baza.dat"), 0u);

    const auto bytes = EncodedBytes(Record("kept"));
    // The file is refilled by name while file_ still holds it open from the first half. The Bind
    // that follows drops that handle, so OpenOrCreate is tried afresh on a file that already has
    // content.
    WriteAllBytes("baza.dat", bytes);
    file_.Bind("baza.dat");
    file_.OpenOrCreate();
    EXPECT_EQ(file_.RecordCount(), 1);
    EXPECT_EQ(ReadAllBytes("baza.dat"), bytes);
}

TEST_F(CatalogueFileTest, OpenForReadingReadsButRefusesWriting) {
    const auto bytes = EncodedBytes(Record("kept"));
    WriteAllBytes("baza.dat", bytes);
    file_.Bind("baza.dat");
    file_.OpenForReading();
    EXPECT_EQ(file_.ReadRecord().Name.View(), "kept");
    // All three writing calls are tried, because a single record and a batch may reach the file by
    // different routes. The byte comparison at the end shows that a refusal comes before any
    // change.
    EXPECT_EQ(CodeOf([&] { file_.WriteRecord(Record("x")); }), 5);
    EXPECT_EQ(CodeOf([&] { file_.AppendRecord(Record("x")); }), 5);
    EXPECT_EQ(CodeOf([&] { file_.AppendRecords(std::vector{Record("x")}); }), 5);
    EXPECT_EQ(ReadAllBytes("baza.dat"), bytes);
}

// Every way of opening gives the same codes for the same faults.
TEST_F(CatalogueFileTest, EveryOpeningGivesTheSameCodes) {
    std::filesystem::create_directory("folder");
    const std::pair<const char*, int> cases[] = {
        {"missing.dat", 2}, {"no-such-folder/baza.dat", 3}, {"folder", 5}};
    for (const auto& [name, code] : cases) {
        file_.Bind(name);
        EXPECT_EQ(CodeOf([&] { file_.OpenExisting(); }), code) << name;
        // POSIX lets a folder be opened for reading, so the "folder" case gives 5 here only if the
        // kind of file is checked as well as the result of the open.
        EXPECT_EQ(CodeOf([&] { file_.OpenForReading(); }), code) << name;
        // For a file that is merely missing, OpenOrCreate succeeds by making it, so only codes 3
        // and 5 apply to it.
        if (code != 2) {
            EXPECT_EQ(CodeOf([&] { file_.OpenOrCreate(); }), code) << name;
        }
        EXPECT_FALSE(file_.IsOpen()) << name;
    }
}

TEST_F(CatalogueFileTest, WrittenRecordIsInTheFileBeforeClosing) {
    file_.Bind("baza.dat");
    file_.CreateEmpty();
    file_.WriteRecord(Record("kept"));
    // The file is read through a separate opening while file_ is still open, so a record kept back
    // in a buffer of the writing object would be missed here.
    EXPECT_EQ(ReadAllBytes("baza.dat"), EncodedBytes(Record("kept")));
}

TEST_F(CatalogueFileTest, BindAndReopeningReleaseTheHeldHandle) {
#ifdef _WIN32
    // Windows has no /proc/self/fd: under wine it lists wine's own descriptors, which
    // come and go with its threads.
    GTEST_SKIP() << "counts the process's descriptors through /proc";
#endif
    file_.Bind("baza.dat");
    file_.CreateEmpty();
    // The baseline is taken with one handle held, the state each turn of the loop must end in.
    const std::size_t open_now = OpenDescriptorCount();
    for (int i = 0; i < 50; ++i) {
        file_.Bind("baza.dat");
        file_.OpenExisting();
        // The second opening has no Bind before it, so it must release the handle of the first by
        // itself. One handle lost per turn would raise the count by 50.
        file_.OpenExisting();
    }
    EXPECT_EQ(OpenDescriptorCount(), open_now);
    file_.Bind("baza.dat");
    EXPECT_FALSE(file_.IsOpen());
    // Bind without a new opening leaves nothing held, hence one descriptor fewer than the
    // baseline.
    EXPECT_EQ(OpenDescriptorCount(), open_now - 1);
}

TEST_F(CatalogueFileTest, ReadRecordsReadsWholeRecordsAndSeesLaterAppends) {
    auto bytes = EncodedBytes(Record("a"));
    bytes.push_back(0x11); // stray byte
    WriteAllBytes("baza.dat", bytes);
    file_.Bind("baza.dat");
    file_.OpenExisting();

    // There is room for eight records, but the file has 49 bytes: the first call returns one
    // record, and the second returns 0 instead of the stray byte.
    std::vector<std::byte> buffer(std::size_t{48} * 8);
    EXPECT_EQ(file_.ReadRecords(buffer), 1u);
    EXPECT_EQ(file_.ReadRecords(buffer), 0u);

    TCatalogueFile writer;
    writer.Bind("baza.dat");
    writer.OpenExisting();
    // The record goes to byte 48, over the stray byte. The reader already stands at record 1, so
    // its next call finds the new record without reopening.
    writer.AppendRecord(Record("b"));
    EXPECT_EQ(file_.ReadRecords(buffer), 1u);
    EXPECT_EQ(DecodeRecord(std::span<const std::byte, 48>(buffer.data(), 48)).Name.View(), "b");
}

TEST_F(CatalogueFileTest, AppendRecordsWritesABatchInOrderAfterTheLastWholeRecord) {
    std::vector<unsigned char> bytes = EncodedBytes(Record("first"));
    bytes.insert(bytes.end(), 10, 0xEE);
    WriteAllBytes("baza.dat", bytes);
    file_.Bind("baza.dat");
    file_.OpenExisting();
    // More than one chunk of writing, so the chunks must follow each other exactly.
    std::vector<TProductRecord> batch;
    batch.reserve(5000);
    for (int i = 0; i < 5000; ++i)
        batch.push_back(Record(std::to_string(i)));
    file_.AppendRecords(batch);
    // An empty batch must add nothing; the size check below would show any extra byte.
    file_.AppendRecords({});

    const auto after = ReadAllBytes("baza.dat");
    ASSERT_EQ(after.size(), 48u * 5001);
    // Record i of the batch lies at 48 * (i + 1), since "first" takes the first 48 bytes; number
    // 4096 starts at 196656. The ends of the batch and two neighbours inside it are compared.
    for (const int i : {0, 4095, 4096, 4999}) {
        const auto at = after.begin() + std::ptrdiff_t{48} * (i + 1);
        EXPECT_EQ(std::vector<unsigned char>(at, at + 48), EncodedBytes(Record(std::to_string(i))))
            << "record " << i;
    }
}

TEST_F(CatalogueFileTest, AppendRecordWritesAfterTheLastWholeRecordWhereverThePositionIs) {
    std::vector<unsigned char> bytes = EncodedBytes(Record("first"));
    bytes.insert(bytes.end(), 10, 0xEE);
    WriteAllBytes("baza.dat", bytes);
    file_.Bind("baza.dat");
    file_.OpenExisting(); // position 0, over the first record
    // The file has 58 bytes, one of them whole records' worth up to byte 48. "second" must start
    // at 48, over the stray bytes, and "third" at 96, which gives 144 in all; appending at the
    // plain end would start at 58.
    file_.AppendRecord(Record("second"));
    file_.AppendRecord(Record("third"));

    const auto after = ReadAllBytes("baza.dat");
    ASSERT_EQ(after.size(), 144u);
    EXPECT_EQ(std::vector<unsigned char>(after.begin(), after.begin() + 48),
              EncodedBytes(Record("first")));
    EXPECT_EQ(std::vector<unsigned char>(after.begin() + 48, after.begin() + 96),
              EncodedBytes(Record("second")));
}

struct TMessageCase {
    int code;
    const char* message;
};

// GoogleTest prints a parameter through this operator, found because it shares the type's
// namespace. Without it a failing case would be shown as raw bytes, pointer included.
std::ostream& operator<<(std::ostream& out, const TMessageCase& c) {
    return out << "code " << c.code;
}

class InOutMessageTest : public ::testing::TestWithParam<TMessageCase> {};

TEST_P(InOutMessageTest, MessageIsChosenByCode) {
    EXPECT_EQ(InOutErrorMessage(GetParam().code), GetParam().message);
    EXPECT_STREQ(EInOutError(GetParam().code).what(), GetParam().message);
}

// Codes 103, 32 and 1005 have no wording of their own and fall back to "I/O error" with the
// number.
INSTANTIATE_TEST_SUITE_P(
    Codes, InOutMessageTest,
    ::testing::Values(TMessageCase{2, "File not found"}, TMessageCase{3, "Invalid filename"},
                      TMessageCase{4, "Too many open files"}, TMessageCase{5, "File access denied"},
                      TMessageCase{100, "Read beyond end of file"}, TMessageCase{101, "Disk full"},
                      TMessageCase{103, "I/O error 103"}, TMessageCase{32, "I/O error 32"},
                      TMessageCase{1005, "I/O error 1005"}));

// Several system errors share one code, and those without a code become 1000 plus their number. On
// Linux EIO is 5, so it gives 1005 and cannot be mistaken for code 5, access denied.
TEST(CodeFromErrnoTest, SystemErrorsBecomeTheirCodes) {
    const std::vector<std::pair<int, int>> cases{
        {ENOENT, 2},  {ENOTDIR, 3},      {ENAMETOOLONG, 3},
        {ELOOP, 3},   {EMFILE, 4},       {ENFILE, 4},
        {EACCES, 5},  {EPERM, 5},        {EROFS, 5},
        {EISDIR, 5},  {ENOSPC, 101},     {EDQUOT, 101},
        {EFBIG, 101}, {EIO, 1000 + EIO}, {EINVAL, 1000 + EINVAL}};
    for (const auto& [error_number, code] : cases)
        EXPECT_EQ(CodeFromErrno(error_number), code) << "errno " << error_number;
}

} // namespace
} // namespace catalog
