// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

// The command line: help, version and usage errors with status 64, each named with the
// usage line of the command it concerns.
#include "tool_process.h"

#include <gtest/gtest.h>

namespace catalog::tool {
namespace {

using testing::RunTool;

TEST(CommandLine, HelpListsTheSubcommands) {
    const auto result = RunTool({"--help"});
    EXPECT_EQ(result.Status, 0);
    EXPECT_EQ(result.Err, "");
    // The name is looked for after a line start and two spaces and before a space, so a command
    // merely mentioned in running text does not count as listed.
    for (const char* subcommand : {"export", "import", "check", "find", "small", "developer"})
        EXPECT_NE(result.Out.find("\n  " + std::string(subcommand) + " "), std::string::npos)
            << subcommand;
    // import without its FILE.csv is a usage error of status 64, but with --help the missing
    // argument does not matter and the status is 0.
    const auto import_help = RunTool({"import", "--help"});
    EXPECT_EQ(import_help.Status, 0);
    EXPECT_NE(import_help.Out.find("FILE.csv"), std::string::npos) << import_help.Out;
}

TEST(CommandLine, VersionIsTheProjects) {
    const auto result = RunTool({"--version"});
    EXPECT_EQ(result.Status, 0);
    // CATALOG_VERSION has to be a macro that expands to a string literal, since it is joined to
    // its neighbours at compile time.
    EXPECT_EQ(result.Out, "catalog-tool " CATALOG_VERSION "\n");
}

class UsageError : public ::testing::TestWithParam<std::vector<std::string>> {};

// Checks only the frame these errors share: the prefix, the usage line and the closing hint. The
// exact words are left to UsageMessage.
TEST_P(UsageError, GivesStatus64AndAMessageOnStandardError) {
    const auto result = RunTool(GetParam());
    EXPECT_EQ(result.Status, 64);
    EXPECT_EQ(result.Out, "");
    EXPECT_TRUE(result.Err.starts_with("catalog-tool: ")) << result.Err;
    EXPECT_NE(result.Err.find("\nUsage: catalog-tool [--file PATH] "), std::string::npos)
        << result.Err;
    EXPECT_TRUE(result.Err.ends_with(" --help' for more.\n")) << result.Err;
}

// The first case is the tool run with no arguments at all. The others give an unknown command or
// option, too few or too many arguments, a value that is not accepted, an option without its
// value, or a date that lacks its year or has four parts.
INSTANTIATE_TEST_SUITE_P(
    Arguments, UsageError,
    ::testing::Values(std::vector<std::string>{}, std::vector<std::string>{"bogus"},
                      std::vector<std::string>{"--nope", "check"}, std::vector<std::string>{"find"},
                      std::vector<std::string>{"find", "a", "b"},
                      std::vector<std::string>{"import"},
                      std::vector<std::string>{"export", "--format", "xml"},
                      std::vector<std::string>{"check", "--file"},
                      std::vector<std::string>{"developer", "Soft", "1.1.2000"},
                      std::vector<std::string>{"developer", "Soft", "1.1.2000", "31.12"},
                      std::vector<std::string>{"developer", "Soft", "1.1.1.2000", "1.1.2000"}));

struct TMessageCase {
    std::vector<std::string> Arguments;
    // The first line of standard error, and the command whose usage follows.
    std::string Message;
    // The usage text that follows "[--file PATH] ", starting with the command's name; empty when
    // the general usage is expected.
    std::string Command;
};

// Each mistake named, with what to do, and the usage of the command it concerns.
class UsageMessage : public ::testing::TestWithParam<TMessageCase> {};

TEST_P(UsageMessage, NamesTheMistake) {
    const TMessageCase& message = GetParam();
    const auto result = RunTool(message.Arguments);
    EXPECT_EQ(result.Status, 64);
    // The hint needs the bare command, so the text is cut at the first space: "import [OPTIONS]
    // FILE.csv" gives "import". In "check" there is no space; find returns npos and substr then
    // takes the whole.
    const std::string usage =
        message.Command.empty()
            ? "Usage: catalog-tool [--file PATH] COMMAND [OPTIONS] [ARGUMENTS]\n"
              "Run 'catalog-tool --help' for more.\n"
            : "Usage: catalog-tool [--file PATH] " + message.Command + "\nRun 'catalog-tool " +
                  message.Command.substr(0, message.Command.find(' ')) + " --help' for more.\n";
    // Compared whole, so an extra line on standard error fails the case too.
    EXPECT_EQ(result.Err, "catalog-tool: " + message.Message + "\n" + usage);
}

// A near miss such as 'exprot' gets a suggestion, while 'frobnicate' gets the full list. The place
// of the mistake decides which usage follows: --file given twice before check brings the general
// one, given twice after check that of check. 'products.csv import' gets the usage of import,
// though its first word is wrong.
INSTANTIATE_TEST_SUITE_P(
    Mistakes, UsageMessage,
    ::testing::Values(
        TMessageCase{{"exprot"}, "unknown command 'exprot'; did you mean 'export'?", ""},
        TMessageCase{{"frobnicate"},
                     "unknown command 'frobnicate'; the commands are export, import, replace, "
                     "list, edit, delete, check, find, small and developer",
                     ""},
        TMessageCase{{"products.csv", "import"},
                     "'products.csv' is not a command; the command comes first",
                     "import [OPTIONS] FILE.csv"},
        TMessageCase{{"export", "--format", "jsonl"},
                     "--format is 'csv' or 'json', not 'jsonl'",
                     "export [OPTIONS]"},
        TMessageCase{{"export", "--format", "1"},
                     "--format is 'csv' or 'json', not '1'",
                     "export [OPTIONS]"},
        TMessageCase{{"--file", "a", "--file", "b", "check"}, "--file given twice", ""},
        TMessageCase{{"check", "--file", "a", "--file=b"}, "--file given twice", "check"},
        TMessageCase{{"import"}, "import needs FILE.csv", "import [OPTIONS] FILE.csv"},
        TMessageCase{{"find", "a", "b"}, "unexpected 'b' after NAME", "find [OPTIONS] NAME"},
        TMessageCase{{"check", "--format", "csv"}, "check has no option '--format'", "check"},
        TMessageCase{{"export", "--format", "json", "--bom"},
                     "--bom is for CSV; JSON lines are always UTF-8 with ISO dates",
                     "export [OPTIONS]"},
        TMessageCase{{"developer", "Soft", "1.1.2000", "31.12"},
                     "'31.12' is not a date of the form D.M.YYYY",
                     "developer [OPTIONS] NAME START END"}));

// A command's help lists its own options, --file among them, and no other command's.
TEST(CommandLine, CommandHelpIsTheCommandsOwn) {
    const auto help = RunTool({"small", "--help"});
    EXPECT_EQ(help.Status, 0);
    EXPECT_TRUE(help.Out.starts_with("Usage: catalog-tool [--file PATH] small [OPTIONS] YEAR\n"))
        << help.Out;
    for (const char* own : {"--format FORMAT", "--file PATH", "-h, --help", "Exit status:"})
        EXPECT_NE(help.Out.find(own), std::string::npos) << own;
    // The word developer must not occur at all, so even a mention of that column in the help of
    // small would fail here.
    for (const char* other : {"--delimiter", "FILE.csv", "developer"})
        EXPECT_EQ(help.Out.find(other), std::string::npos) << other;
}

} // namespace
} // namespace catalog::tool
