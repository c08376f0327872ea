// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
//
// export -o stopped part way, by Ctrl-C or by kill -9, while it writes the file: the file
// it saves into stays as it was, and nothing of the stopped export is left beside it,
// which no later run could tell from a file of its own.
#include "sample_catalogue.h"
#include "support/catalogue_bytes.h"
#include "support/temp_folder.h"
#include "tool_child.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/wait.h>

namespace catalog::hardening {
namespace {

namespace fs = std::filesystem;

class KilledExport : public ::testing::TestWithParam<int> {
  protected:
    testing::TTempWorkingFolder folder_;
    const std::string path_ = fs::canonical(folder_.Path()).string();
};

TEST_P(KilledExport, LeavesTheOldFileAndNothingBesideIt) {
    const int signal_number = GetParam();
    AppendNumberedProducts(0, 3);
    const std::vector<unsigned char> old_file{'o', 'l', 'd', '\n'};
    testing::WriteAllBytes("out.csv", old_file);
    for (const char* step : {"write new", "sync new"}) {
        SCOPED_TRACE(step);
        pid_t child = 0;
        const THeldChildResult result = RunHeldChild(
            [] {
                return BecomeTool({"export", "-o", "out.csv"});
            },
            [&, step = std::string(step)](pid_t traced, const TSystemCallStop& stop) {
                child = traced;
                return StepOf(traced, stop, path_) == step;
            },
            [&] {
                ::kill(child, signal_number);
                return std::string();
            });
        if (result.Child.Skipped)
            GTEST_SKIP() << result.Child.Message;
        ASSERT_TRUE(result.Held) << "the export never reached the step";
        // Ctrl-C ends the export as the signal would: the shell sees it stopped.
        EXPECT_TRUE(WIFSIGNALED(result.Status) && WTERMSIG(result.Status) == signal_number)
            << "status " << result.Status;
        EXPECT_EQ(testing::ReadAllBytes("out.csv"), old_file);
        ExpectOnlyFilesNamed({"baza.dat", "out.csv"});
    }
}

INSTANTIATE_TEST_SUITE_P(Signals, KilledExport, ::testing::Values(SIGINT, SIGKILL),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == SIGINT ? "Interrupt" : "Kill");
                         });

} // namespace
} // namespace catalog::hardening
