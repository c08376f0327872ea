// The command line: help, version and usage errors with status 2.
#include "tool_process.h"

#include <gtest/gtest.h>

namespace catalog::tool {
namespace {

using testing::RunTool;

TEST(CommandLine, HelpListsTheSubcommands) {
    const auto result = RunTool({"--help"});
    EXPECT_EQ(result.Status, 0);
    EXPECT_EQ(result.Err, "");
    for (const char* subcommand : {"export", "import", "check", "find", "small", "developer"})
        EXPECT_NE(result.Out.find("\n  " + std::string(subcommand) + " "), std::string::npos)
            << subcommand;
    const auto import_help = RunTool({"import", "--help"});
    EXPECT_EQ(import_help.Status, 0);
    EXPECT_NE(import_help.Out.find("FILE.csv"), std::string::npos) << import_help.Out;
}

TEST(CommandLine, VersionIsTheProjects) {
    const auto result = RunTool({"--version"});
    EXPECT_EQ(result.Status, 0);
    EXPECT_EQ(result.Out, "catalog-tool " CATALOG_VERSION "\n");
}

class UsageError : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(UsageError, GivesStatus2AndAMessageOnStandardError) {
    const auto result = RunTool(GetParam());
    EXPECT_EQ(result.Status, 2);
    EXPECT_EQ(result.Out, "");
    EXPECT_TRUE(result.Err.starts_with("catalog-tool: ")) << result.Err;
    EXPECT_TRUE(
        result.Err.ends_with("\ncatalog-tool: run 'catalog-tool --help' for how to use it\n"))
        << result.Err;
}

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

TEST(CommandLine, DateOfTheWrongShapeIsNamed) {
    EXPECT_EQ(RunTool({"developer", "Soft", "1.1.2000", "31.12"}).Err,
              "catalog-tool: developer: '31.12' is not a date of the form D.M.YYYY\n"
              "catalog-tool: run 'catalog-tool --help' for how to use it\n");
}

} // namespace
} // namespace catalog::tool
