// The program itself: a headless run on a fresh data folder exits cleanly and leaves the store.
#include "support/ScratchDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

int RunMirelot(const std::string& args) {
    std::string cmd = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ") + MIRELOT_BINARY + " " + args +
                      " >/dev/null 2>&1";
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(HeadlessRun, RunsFramesAndLeavesThePreferenceStore) {
    engine::test::ScratchDir dir;
    EXPECT_EQ(RunMirelot("--headless --frames 600 --seed 7 --data-dir " + dir.path().string()), 0);
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "prefs.sqlite3"));
}

TEST(HeadlessRun, BadArgumentsFailWithStatus2) {
    EXPECT_EQ(RunMirelot("--frames banana"), 2);
    EXPECT_EQ(RunMirelot("--no-such-option"), 2);
}

} // namespace
