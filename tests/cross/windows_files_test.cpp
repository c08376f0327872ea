// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

// What Windows does its own way, run on Windows or under wine: a change puts a new
// catalogue in place while a search holds the old one open, programs appending at once
// exclude each other by a lock, and names are UTF-16.
#include "conversions/text_field.h"
#include "operations/appending.h"
#include "operations/catalogue_changes.h"
#include "storage/catalogue_replacement.h"
#include "storage/file_replacement.h"
#include "storage/in_out_error.h"
#include "storage/system_calls.h"
#include "support/catalogue_bytes.h"
#include "support/temp_folder.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>
#include <windows.h>

namespace catalog {
namespace {

using testing::CatalogueBytes;
using testing::Product;
using testing::ReadAllBytes;
using testing::TTempWorkingFolder;
using testing::WriteAllBytes;

const std::vector<TProductRecord> OldRecords = {
    Product("Editor", 15, 6, 2005, "Soft", 48),
    Product("Base", 1, 1, 2001, "Soft", 12),
    Product("Редактор", 31, 12, 2005, "Фирма", 640),
};

// Replaces the whole catalogue with records, keeping the old one as baza.dat~.
void Replace(const std::vector<TProductRecord>& records) {
    TCatalogueFile file;
    file.Bind(CatalogueFileName);
    file.OpenExisting();
    ASSERT_TRUE(ReplaceRecords(file, records));
}

TEST(WindowsReplacementTest, ASearchHoldingTheCatalogueReadsTheOldOneWhole) {
    const TTempWorkingFolder folder;
    WriteAllBytes(CatalogueFileName, CatalogueBytes(OldRecords));
    TCatalogueFile search;
    search.Bind(CatalogueFileName);
    search.OpenForReading();
    EXPECT_EQ(FieldText(search.ReadRecord().Name), "Editor");

    const std::vector<TProductRecord> first = {Product("First", 1, 1, 2010, "Soft", 1)};
    Replace(first);
    // A second change while the search still holds what is now the backup.
    const std::vector<TProductRecord> second = {Product("Second", 2, 2, 2012, "Soft", 2)};
    Replace(second);

    EXPECT_EQ(FieldText(search.ReadRecord().Name), "Base");
    EXPECT_EQ(FieldText(search.ReadRecord().Name), "Редактор");
    EXPECT_TRUE(search.AtEnd());
    EXPECT_EQ(ReadAllBytes(CatalogueFileName), CatalogueBytes(second));
    EXPECT_EQ(ReadAllBytes("baza.dat~"), CatalogueBytes(first));
    // Nothing else is left beside the catalogue once the search lets go of the old one.
    search.Close();
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator("."))
        names.insert(entry.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{"baza.dat", "baza.dat~"}));
}

// A change stopped between moving the old catalogue aside and giving the new one its
// name: the complete new file is found by the next opening and takes the name.
TEST(WindowsReplacementTest, AChangeCutBetweenItsRenamesLeavesTheNewCatalogue) {
    const TTempWorkingFolder folder;
    const std::vector<TProductRecord> made = {Product("Made", 1, 1, 2010, "Soft", 1)};
    WriteAllBytes("baza.dat.replacing", CatalogueBytes(made));
    WriteAllBytes("baza.dat~", CatalogueBytes(OldRecords));
    TCatalogueFile search;
    search.Bind(CatalogueFileName);
    search.OpenForReading();
    EXPECT_EQ(search.RecordCount(), 1);
    EXPECT_EQ(FieldText(search.ReadRecord().Name), "Made");
    EXPECT_FALSE(std::filesystem::exists("baza.dat.replacing"));
}

// Stopped before the old catalogue moved: the change was not made, and the next change
// clears what it left.
TEST(WindowsReplacementTest, AChangeCutBeforeItsRenamesLeavesTheOldCatalogue) {
    const TTempWorkingFolder folder;
    WriteAllBytes(CatalogueFileName, CatalogueBytes(OldRecords));
    WriteAllBytes("baza.dat.replacing", CatalogueBytes({Product("Lost", 1, 1, 2010, "S", 1)}));
    TCatalogueFile search;
    search.Bind(CatalogueFileName);
    search.OpenForReading();
    EXPECT_EQ(search.RecordCount(), 3);
    search.Close();
    const std::vector<TProductRecord> next = {Product("Next", 1, 1, 2011, "Soft", 1)};
    Replace(next);
    EXPECT_EQ(ReadAllBytes(CatalogueFileName), CatalogueBytes(next));
    EXPECT_FALSE(std::filesystem::exists("baza.dat.replacing"));
}

// The folder the test program lies in, where the build puts the appender too.
std::wstring ProgramFolder() {
    wchar_t name[MAX_PATH];
    const DWORD length = ::GetModuleFileNameW(nullptr, name, MAX_PATH);
    std::wstring path(name, length);
    return path.substr(0, path.find_last_of(L"\\/") + 1);
}

HANDLE Start(const std::wstring& command_line) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    std::wstring line = command_line;
    if (!::CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                          &startup, &process))
        return nullptr;
    ::CloseHandle(process.hThread);
    return process.hProcess;
}

DWORD WaitFor(HANDLE process) {
    ::WaitForSingleObject(process, INFINITE);
    DWORD status = 1;
    ::GetExitCodeProcess(process, &status);
    ::CloseHandle(process);
    return status;
}

// Two programs adding records one at a time, and a third replacing the catalogue as
// they go: no record is written over another or into a catalogue no longer in place.
TEST(WindowsLockTest, ProgramsAppendingAndChangingAtOnceLoseNothing) {
    const TTempWorkingFolder folder;
    WriteAllBytes(CatalogueFileName, CatalogueBytes(OldRecords));
    constexpr int Count = 150;
    const std::wstring appender = L"\"" + ProgramFolder() + L"appender.exe\" ";
    HANDLE first = Start(appender + std::to_wstring(Count) + L" A");
    HANDLE second = Start(appender + std::to_wstring(Count) + L" B");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Changes that keep every record, made while the appenders run.
    for (int round = 0; round < 5; ++round) {
        TCatalogueFile file;
        file.Bind(CatalogueFileName);
        file.OpenExisting();
        file.AppendRecords(std::vector<TProductRecord>{
            Product("C" + std::to_string(round), 1, 1, 2001, "Maker", 1)});
    }
    EXPECT_EQ(WaitFor(first), 0U);
    EXPECT_EQ(WaitFor(second), 0U);

    TCatalogueFile file;
    file.Bind(CatalogueFileName);
    file.OpenForReading();
    std::multiset<std::string> names;
    while (!file.AtEnd())
        names.insert(FieldText(file.ReadRecord().Name));
    EXPECT_EQ(names.size(), OldRecords.size() + 2 * Count + 5);
    for (const char* tag : {"A", "B"}) {
        for (int k = 1; k <= Count; ++k)
            EXPECT_EQ(names.count(tag + std::to_string(k)), 1U) << tag << k;
    }
    for (int round = 0; round < 5; ++round)
        EXPECT_EQ(names.count("C" + std::to_string(round)), 1U);
}

TEST(WindowsNamesTest, CyrillicNamesAreTheFilesOfThoseNames) {
    const TTempWorkingFolder folder;
    // UTF-8 as the program has it: a std::filesystem::path would take a narrow name in
    // the code page.
    const std::string name = "каталог.dat";
    const std::vector<unsigned char> bytes = CatalogueBytes(OldRecords);
    TFileHandle made(OpenFile(name, O_WRONLY | O_CREAT | O_TRUNC));
    ASSERT_TRUE(made.IsOpen());
    ASSERT_EQ(WriteStream(made.Get(), bytes.data(), bytes.size()), 0);
    made.Reset();
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(u8"каталог.dat")));
    TCatalogueFile file;
    file.Bind(name);
    file.OpenForReading();
    EXPECT_EQ(file.RecordCount(), 3);
    const std::string real = RealPathOf(name);
    EXPECT_NE(real.find("/каталог.dat"), std::string::npos) << real;
}

// A file saved by a name with Windows' own separator is written beside its target, in
// the target's folder, and put in its place.
TEST(WindowsNamesTest, ASavedFileNamedWithBackslashesLandsInItsFolder) {
    const TTempWorkingFolder folder;
    std::filesystem::create_directory("sub");
    TFileReplacement file;
    ASSERT_EQ(file.OpenForSaving("sub\\saved.csv"), 0);
    ASSERT_EQ(WriteStream(file.Handle(), "a,b\r\n", 5), 0);
    ASSERT_EQ(file.PutInPlace(file.FoundOwnership(), true), 0);
    EXPECT_EQ(ReadAllBytes("sub/saved.csv"),
              (std::vector<unsigned char>{'a', ',', 'b', '\r', '\n'}));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("sub"),
                            std::filesystem::directory_iterator()),
              1);
}

} // namespace
} // namespace catalog
