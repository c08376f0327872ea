// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
//
// An import file read into records and put into the catalogue, and the catalogue
// exported into a file handle: what the windows and the tool share.
#include "operations/export_file.h"
#include "operations/exports.h"
#include "operations/file_error.h"
#include "operations/imports.h"
#include "storage/system_calls.h"
#include "support/temp_folder.h"

#include <atomic>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace catalog {
namespace {

// It ends in CR LF as the rows do, because the round-trip test compares an exported file byte for
// byte with text built from this line.
constexpr std::string_view Header = "name,release_date,developer,memory_kb\r\n";

// Binary mode keeps CR LF and the other bytes as given on any platform. The stream is a temporary,
// so the file is flushed and closed before the caller goes on to read it.
void WriteText(const std::string& file, std::string_view text) {
    std::ofstream(file, std::ios::binary) << text;
}

std::string ReadText(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ImportReading, TellsEveryRejectedRowWithItsLineAndThenRefusesTheFile) {
    const testing::TTempWorkingFolder folder;
    WriteText("in.csv", std::string(Header) + "Alpha,2001-02-03,Dev,640\r\n"
                                              "Beta,2001-02-30,Dev,1\r\n"
                                              "Gamma,2001-02-03,Dev,2\r\n"
                                              "Delta,2001-02-03,Dev,many\r\n");
    TImportReader reader("in.csv", {});
    std::vector<std::pair<std::int64_t, std::string>> rejected;
    try {
        reader.ReadRecords([&](std::int64_t line, const std::string& message) {
            rejected.emplace_back(line, message);
        });
        FAIL() << "the file was taken";
    } catch (const EFileError& error) {
        EXPECT_EQ(error.File(), "in.csv");
        EXPECT_STREQ(error.what(), "2 rows rejected");
    }
    // An assertion that ends the test, since the lines below index both elements.
    ASSERT_EQ(rejected.size(), 2U);
    EXPECT_EQ(rejected[0].first, 3);
    EXPECT_EQ(rejected[1].first, 5);
    EXPECT_FALSE(rejected[0].second.empty());
    EXPECT_EQ(RejectedRowMessage(reader.ShownName(), 3, "why"), "in.csv:3: why");
    // A refused file is still read to its end, so the position reaches the total.
    EXPECT_EQ(reader.ReadPosition(), reader.TotalBytes());
}

TEST(ImportReading, StopsWhenAskedAndAMissingFileIsNamed) {
    const testing::TTempWorkingFolder folder;
    WriteText("in.csv", std::string(Header) + "Alpha,2001-02-03,Dev,640\r\n");
    TImportReader reader("in.csv", {});
    // Set before reading starts. The only row is a good one, so nothing but this flag can make
    // ReadRecords throw.
    const std::atomic<bool> stop = true;
    EXPECT_THROW(reader.ReadRecords({}, &stop), EImportCancelled);
    EXPECT_THROW({ const TImportReader missing("missing.csv", {}); }, EFileError);
}

// Records imported and exported again, through a file handle and in more than one of
// its blocks, give back the file they came from; appending or replacing says what it did.
TEST(ImportAndExport, GiveBackTheFileAndSayWhatWasDone) {
    const testing::TTempWorkingFolder folder;
    std::string csv(Header);
    // Names up to P2999 fit the fifteen characters a stored name holds and no field needs quotes,
    // so nothing is changed on the way. The text comes to about 79 KB.
    for (int i = 0; i < 3000; ++i)
        csv += "P" + std::to_string(i) + ",2001-02-03,Dev," + std::to_string(i) + "\r\n";
    WriteText("in.csv", csv);

    std::vector<TProductRecord> records = TImportReader("in.csv", {}).ReadRecords({});
    ASSERT_EQ(records.size(), 3000U);
    TImportDone done = TImportTarget("baza.dat").Apply(records, TImportMode::Append);
    EXPECT_EQ(ImportDoneMessage("baza.dat", done), "Appended 3000 records to baza.dat.");
    // The same records again: Replace compares before it writes, and leaves the catalogue alone.
    done = TImportTarget("baza.dat").Apply(records, TImportMode::Replace);
    EXPECT_EQ(ImportDoneMessage("baza.dat", done),
              "baza.dat already holds these 3000 records; nothing was written.");
    done = TImportTarget("baza.dat").Apply(std::span(records).first(1), TImportMode::Replace);
    EXPECT_EQ(ImportDoneMessage("baza.dat", done),
              "Replaced baza.dat with 1 record; the catalogue as it was is kept as baza.dat~.");
    // Puts all 3000 records back after the one-record replacement, because the export below must
    // equal the whole input.
    EXPECT_EQ(TImportTarget("baza.dat").Apply(records, TImportMode::Replace).Outcome,
              TImportOutcome::Replaced);
    EXPECT_EQ(TImportTarget("baza.dat").Apply({}, TImportMode::Append).Outcome,
              TImportOutcome::NoRows);

    TCatalogueReader catalogue("baza.dat");
    {
        // The inner block ends the handle's life before out.csv is read back.
        const TFileHandle out(OpenFile("out.csv", O_WRONLY | O_CREAT | O_TRUNC));
        const TExportTally tally = ExportRecords(catalogue, {}, out.Get(), "out.csv");
        EXPECT_TRUE(ExportWarnings(tally, {}).empty());
    }
    EXPECT_EQ(ReadText("out.csv"), csv);
    // Two spellings of one file: the export must not overwrite the catalogue it reads, even where
    // the names differ as text.
    EXPECT_THROW(TExportFile("./baza.dat", "baza.dat"), EFileError);
}

} // namespace
} // namespace catalog
