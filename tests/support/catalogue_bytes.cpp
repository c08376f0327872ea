// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "support/catalogue_bytes.h"

#include "operations/appending.h"
#include "support/temp_folder.h"

#include <bit>
#include <stdexcept>
#include <string>

namespace catalog::testing {
namespace {

void AddBytes(std::vector<unsigned char>& bytes, const TRecordBytes& record) {
    // Reading the record through unsigned char is allowed by the aliasing rules, so the bytes are
    // copied without converting each one.
    const auto* first = reinterpret_cast<const unsigned char*>(record.data());
    bytes.insert(bytes.end(), first, first + record.size());
}

} // namespace

TProductRecord Product(std::string_view name, int day, int month, int year,
                       std::string_view developer, std::int32_t memory_kb) {
    // The numbers are passed as decimal text, so a test record goes through the same conversion as
    // typed values: a memory size of -2 arrives as "-2".
    return MakeProductRecord(name, std::to_string(day), std::to_string(month), std::to_string(year),
                             developer, std::to_string(memory_kb));
}

std::vector<unsigned char> CatalogueBytes(const std::vector<TProductRecord>& records) {
    std::vector<unsigned char> bytes;
    for (const TProductRecord& record : records)
        AddBytes(bytes, EncodeRecord(record));
    return bytes;
}

std::vector<unsigned char> CatalogueBytes(const std::vector<TRecordBytes>& records) {
    std::vector<unsigned char> bytes;
    for (const TRecordBytes& record : records)
        AddBytes(bytes, record);
    return bytes;
}

void SetReleaseDate(TRecordBytes& bytes, double day_number) {
    SetReleaseDateBits(bytes, std::bit_cast<std::uint64_t>(day_number));
}

void SetReleaseDateBits(TRecordBytes& bytes, std::uint64_t bits) {
    // Shifting puts the lowest byte first whatever the byte order of the machine; the cast keeps
    // only the low eight bits of each shifted value.
    for (std::size_t i = 0; i < sizeof bits; ++i)
        bytes[record_layout::ReleaseDateOffset + i] = static_cast<std::byte>(bits >> (8 * i));
}

std::vector<TProductRecord> DecodeCatalogue(std::span<const unsigned char> bytes) {
    std::vector<TProductRecord> records;
    // The condition asks for a whole record before decoding. With 100 bytes it decodes at 0 and 48
    // and stops at 96, because 96 + 48 is more than 100.
    for (std::size_t at = 0; at + record_layout::Size <= bytes.size(); at += record_layout::Size)
        records.push_back(DecodeRecord(TRecordView(
            reinterpret_cast<const std::byte*>(bytes.data() + at), record_layout::Size)));
    return records;
}

// A failed opening is not raised here. The stream keeps its failed state until Finish, which needs
// the stored path for its message.
TCatalogueWriter::TCatalogueWriter(const std::filesystem::path& file)
    : file_(file), out_(file, std::ios::binary | std::ios::trunc) {}

void TCatalogueWriter::Add(const TProductRecord& record) {
    const TRecordBytes bytes = EncodeRecord(record);
    out_.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

void TCatalogueWriter::Finish() {
    // Closing comes before the check because it flushes the last buffered bytes, and that can fail
    // too. An earlier failed write also still shows, since close does not clear the stream's
    // state.
    out_.close();
    if (!out_)
        throw std::runtime_error("cannot write " + file_.string());
}

void WriteCatalogue(const std::vector<TProductRecord>& records) {
    WriteAllBytes(CatalogueFileName, CatalogueBytes(records));
}

std::vector<TProductRecord> ReadCatalogue() {
    return DecodeCatalogue(ReadAllBytes(CatalogueFileName));
}

void AppendProducts(const std::vector<TProductRecord>& records) {
    TCatalogueFile file;
    BeginAppending(file);
    // The whole list goes in one call, so it is one batch; AddProductsOneByOne makes a separate
    // append for each record between the same two calls.
    file.AppendRecords(records);
    EndAppending(file);
}

void AddProductsOneByOne(const std::vector<TProductRecord>& records) {
    TCatalogueFile file;
    BeginAppending(file);
    for (const TProductRecord& record : records)
        file.AppendRecord(record);
    EndAppending(file);
}

} // namespace catalog::testing
