// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

// A program short of file descriptors fails with "Too many open files" or does its work,
// but never shows wrong text or reports a fault it does not have, and once descriptors
// are free again everything works as before.
#include "conversions/release_date.h"
#include "operations/appending.h"
#include "operations/searches.h"
#include "support/catalogue_bytes.h"
#include "support/raised_error.h"
#include "support/recording_output.h"
#include "support/temp_folder.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace catalog::hardening {
namespace {

using testing::Product;

// Takes every free descriptor but spare ones under a lowered limit; gives them back when
// it goes.
class TDescriptorShortage {
  public:
    explicit TDescriptorShortage(int spare) {
        rlimit limit{};
        ::getrlimit(RLIMIT_NOFILE, &limit);
        limit.rlim_cur = std::min<rlim_t>(limit.rlim_cur, 64);
        if (::setrlimit(RLIMIT_NOFILE, &limit) != 0)
            return;
        for (int taken = ::open("/dev/null", O_RDONLY | O_CLOEXEC); taken >= 0;
             taken = ::fcntl(taken, F_DUPFD_CLOEXEC, 0))
            taken_.push_back(taken);
        arranged_ = errno == EMFILE && static_cast<int>(taken_.size()) > spare;
        for (; spare > 0 && !taken_.empty(); --spare) {
            ::close(taken_.back());
            taken_.pop_back();
        }
    }
    ~TDescriptorShortage() { End(); }
    TDescriptorShortage(const TDescriptorShortage&) = delete;
    TDescriptorShortage& operator=(const TDescriptorShortage&) = delete;

    bool Arranged() const { return arranged_; }
    void End() {
        for (const int taken : taken_)
            ::close(taken);
        taken_.clear();
    }

  private:
    std::vector<int> taken_;
    bool arranged_ = false;
};

// "Редактор" by "Фирма", 15 June 2005, 48 KB, made from its Windows-1251 bytes: the
// tests below must not convert any text before the shortage begins.
TProductRecord CyrillicProduct() {
    TProductRecord record;
    record.Name = TShortText::FromBytes("\xD0\xE5\xE4\xE0\xEA\xF2\xEE\xF0");
    record.ReleaseDate = MakeReleaseDate(2005, 6, 15);
    record.Developer = TShortText::FromBytes("\xD4\xE8\xF0\xEC\xE0");
    record.MemoryKB = 48;
    return record;
}

const std::string CyrillicLine = "Редактор - Фирма - 15.6.2005 - 48";

// The first list search of the program, with one descriptor free (which the catalogue
// itself takes), then a search with descriptors free again.
std::string ListFirstWithOneDescriptorFree() {
    testing::TTempWorkingFolder folder;
    testing::WriteAllBytes("baza.dat", testing::CatalogueBytes({CyrillicProduct()}));
    TCatalogueFile file;
    const auto list = [&](const char* year) {
        return testing::OutcomeOf([&](testing::TRecordingOutput& output) {
            ListSmallProgramsOfYear(file, year, output);
        });
    };
    // Lists no line, so converts no text, but makes UndefinedBehaviorSanitizer check the
    // output's type now: the first check of a type needs a pipe.
    static_cast<void>(list("1999"));

    TDescriptorShortage shortage(1);
    if (!shortage.Arranged())
        return "cannot leave exactly one descriptor free";
    const testing::TOutcome first = list("2005");
    shortage.End();
    const testing::TOutcome fails{{"clear"}, "code 4: Too many open files"};
    const testing::TOutcome lists{{"clear", "line '" + CyrillicLine + "'"}, ""};
    if (first != fails && first != lists)
        return "short of descriptors: " + testing::Describe(first);
    if (const testing::TOutcome later = list("2005"); later != lists)
        return "with descriptors free again: " + testing::Describe(later);
    return {};
}

// The first product added by the program, with no descriptor free, then again with
// descriptors free if the first was refused.
std::string AddFirstWithNoDescriptorFree() {
    testing::TTempWorkingFolder folder;
    TCatalogueFile file;
    BeginAppending(file);
    const auto add = [&] { AddProduct(file, "Editor", "15", "6", "2005", "Soft", "48"); };
    TDescriptorShortage shortage(0);
    if (!shortage.Arranged())
        return "cannot use up the descriptors";
    const std::string error = testing::ErrorOf(add);
    shortage.End();
    if (!error.empty() && error != "code 4: Too many open files")
        return "with no descriptor free: " + error;
    if (!error.empty())
        add();
    EndAppending(file);
    const std::vector<TProductRecord> expected{Product("Editor", 15, 6, 2005, "Soft", 48)};
    return testing::ReadCatalogue() == expected ? "" : "the catalogue is not one Editor";
}

[[noreturn]] void ExitWithVerdict(const std::string& verdict) {
    static_cast<void>(std::fputs(verdict.c_str(), stderr));
    static_cast<void>(std::fflush(stderr));
    ::_exit(verdict.empty() ? 0 : 1);
}

// Each case runs in a program of its own, started afresh: what this test program has
// converted before must not help it.
TEST(DescriptorShortage, FirstListSearchShortOfDescriptorsNeverGarblesText) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(ExitWithVerdict(ListFirstWithOneDescriptorFree()), ::testing::ExitedWithCode(0),
                "");
}

TEST(DescriptorShortage, AddingWithNoDescriptorFreeAddsOrSaysSoNeverBlamesTheText) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(ExitWithVerdict(AddFirstWithNoDescriptorFree()), ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace catalog::hardening
