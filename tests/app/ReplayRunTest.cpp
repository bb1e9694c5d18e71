// Replays from the command line: --replay plays a macro file from the first frame and a headless
// run without --frames ends with it; --record writes what was touched; bad files are refused.
#include "engine/prefs/PlayerPrefs.h"

#include "framework/CheatsSystem/RegisterFrameworkCheats.h"
#include "framework/ReplayInputsSystem/ReplaySystemCheats.h"

#include "app/ReplayLaunch.h"

#include "support/HeadlessFixture.h"
#include "support/ScratchDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

int RunMirelot(const std::string& args) {
    // A fixed time zone: the privacy notice's band depends on it.
    std::string cmd = std::string("TZ=UTC SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 120 ") + MIRELOT_BINARY +
                      " --headless --seed 11 " + args + " >/dev/null 2>&1";
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void Write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The start-up answered by taps: the privacy notice, the age 27, the keypad's OK.
const char* const kStartUp = "Resolution 540 x 960 @ 60Hz\nWait 4.5\nTap 270 310\nWait 2\nTap 270 550\nWait 0.5\n"
                             "Tap 138 342\nWait 0.5\nTap 402 238\nWait 4\n";

class ReplayRunTest : public engine::test::HeadlessTest {
protected:
    int StoredAge(const fs::path& dir) {
        EXPECT_TRUE(engine::PlayerPrefs::OpenSqlite(dir / "prefs.sqlite3"));
        const int age = engine::PlayerPrefs::GetInt("PlayerAge", -1);
        engine::PlayerPrefs::UseMemory();
        return age;
    }
};

TEST_F(ReplayRunTest, TheCommandLineMacroRunsThroughTheExecuteMacroCheat) {
    fw::RegisterFrameworkCheats();
    std::vector<std::string> played;
    fw::ReplaySystemCheats::hooks.startReadingFile = [&](const std::string& macro) { played.push_back(macro); };
    app::CommandLineOptions options;
    options.replayFile = "macro.txt";
    {
        app::ReplayLaunch launch(options, "Wait 1\nTap 10 20\n");
        EXPECT_TRUE(launch.active());
    }
    fw::ReplaySystemCheats::hooks = {};
    EXPECT_EQ(played, (std::vector<std::string>{"Wait 1\nTap 10 20\n"}));
}

TEST_F(ReplayRunTest, AMissingFileIsRefusedWithStatus2) {
    engine::test::ScratchDir dir;
    EXPECT_EQ(RunMirelot("--replay " + (dir.path() / "nothing.txt").string() + " --data-dir " + dir.path().string()),
              2);
}

TEST_F(ReplayRunTest, EmptyAndHostileMacrosEndTheRunCleanly) {
    engine::test::ScratchDir dir;
    for (const char* text :
         {"", "Resolution 0 x 0 @ 60Hz\n", "Tap nan 1e39\n", "While 3\nTap 1 1\n", "\x01\x02\xff\n"}) {
        Write(dir.path() / "macro.txt", text);
        EXPECT_EQ(RunMirelot("--replay " + (dir.path() / "macro.txt").string() + " --data-dir " + dir.path().string()),
                  0)
            << text;
    }
}

TEST_F(ReplayRunTest, AReplayedStartUpRecordedAgainReplaysToTheSameState) {
    engine::test::ScratchDir first, second;
    Write(first.path() / "startup.txt", kStartUp);
    const fs::path recorded = first.path() / "recorded.txt";
    ASSERT_EQ(RunMirelot("--replay " + (first.path() / "startup.txt").string() + " --record " + recorded.string() +
                         " --data-dir " + first.path().string()),
              0);
    EXPECT_EQ(StoredAge(first.path()), 27);
    const std::string macro = Read(recorded);
    ASSERT_EQ(macro.rfind("Resolution 540 x 960 @ 60Hz\n", 0), 0u) << macro;

    // The recording's last tap ends its macro, so give the run the time the original waited.
    Write(second.path() / "again.txt", macro + "Wait 4\n");
    ASSERT_EQ(
        RunMirelot("--replay " + (second.path() / "again.txt").string() + " --data-dir " + second.path().string()), 0);
    EXPECT_EQ(StoredAge(second.path()), 27);
}

} // namespace
