/*
 * Checks the argument parser directly, then through the built program. A parse gives either
 * options to run with or an exit code and a text: 2 for bad arguments, 0 for help and version. The
 * last test runs the executable in a shell to see that these codes become its exit status.
 */
#include "app/CommandLine.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

using app::ParseCommandLine;

TEST(CommandLineTest, AcceptsEveryOption) {
    auto r =
        ParseCommandLine({"--headless", "--frames", "120", "--data-dir", "/tmp/m", "--seed", "42", "--debug-keys"});
    // Ends the test when parsing failed, since the lines below read through options.
    ASSERT_TRUE(r.options);
    EXPECT_TRUE(r.options->headless);
    EXPECT_EQ(r.options->frames, 120);
    EXPECT_EQ(r.options->dataDir, "/tmp/m");
    ASSERT_TRUE(r.options->seed);
    EXPECT_EQ(*r.options->seed, 42u);
    EXPECT_TRUE(r.options->debugKeys);
}

TEST(CommandLineTest, DefaultsWhenNothingGiven) {
    auto r = ParseCommandLine(std::vector<std::string>{});
    ASSERT_TRUE(r.options);
    EXPECT_FALSE(r.options->headless);
    // -1 stands for no frame count given; a typed negative such as -5 is refused.
    EXPECT_EQ(r.options->frames, -1);
    EXPECT_FALSE(r.options->seed);
}

TEST(CommandLineTest, BadArgumentsExitWithTwoAndSayWhy) {
    struct Case {
        std::vector<std::string> args;
        const char* mentions;
    };
    std::vector<Case> cases = {
        {{"--frames", "many"}, "frames"},
        {{"--frames", "-5"}, "frames"},
        {{"--no-such-flag"}, "no-such-flag"},
        {{"--seed"}, "seed"},
        // An unset variable in a script: never the player's own data folder.
        {{"--headless", "--data-dir", ""}, "data-dir"},
    };
    for (auto& c : cases) {
        auto r = ParseCommandLine(c.args);
        EXPECT_FALSE(r.options) << c.mentions;
        EXPECT_EQ(r.exitCode, 2) << c.mentions;
        EXPECT_NE(r.output.find(c.mentions), std::string::npos) << r.output;
    }
}

TEST(CommandLineTest, HelpAndVersionExitZero) {
    auto help = ParseCommandLine({"--help"});
    EXPECT_FALSE(help.options);
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("--headless"), std::string::npos);
    auto version = ParseCommandLine({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_NE(version.output.find(MIRELOT_VERSION), std::string::npos);
}

TEST(CommandLineTest, HeadlessRunOfTheProgramExitsZero) {
    // timeout ends a hung run after 60 seconds with a non-zero status, so the test fails instead
    // of blocking.
    std::string cmd = std::string("timeout 60 ") + MIRELOT_BINARY + " --headless --frames 30 >/dev/null 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
    std::string bad = std::string("timeout 60 ") + MIRELOT_BINARY + " --frames x >/dev/null 2>&1";
    int status = std::system(bad.c_str());
    // std::system gives a wait status, not the exit code itself: on Linux an exit with 2 arrives
    // as 512.
    EXPECT_EQ(WEXITSTATUS(status), 2);
}
