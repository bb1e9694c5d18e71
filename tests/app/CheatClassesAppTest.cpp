// The program itself finds every cheat class of its layers (registration survives the static
// link) and starts the cheats manager once.
#include "support/ScratchDir.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace {

TEST(CheatClassesApp, TheLinkedAppRegistersEveryCheatClass) {
    engine::test::ScratchDir dir;
    const auto log = dir / "log.txt";
    std::string cmd = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ") + MIRELOT_BINARY +
                      " --headless --frames 30 --seed 3 --data-dir " + dir.path().string() + " >" + log.string() +
                      " 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    const std::string out = text.str();
    const std::string line =
        "Cheat classes: QuenframeworkCheats, ReplaySystemCheats, TestCheatsDefinition, InGameCheatDefinitions";
    EXPECT_NE(out.find(line), std::string::npos) << out;
    EXPECT_EQ(out.find(line), out.rfind(line)); // once per run
}

} // namespace
