// The program itself: a headless run on a fresh data folder exits cleanly and leaves the store.
#include "engine/core/ProcessReset.h"
#include "engine/prefs/PlayerPrefs.h"

#include "framework/SaveManager/SaveManager.h"

#include "game/Time/DateEvents.h"
#include "game/Time/SongOfTime.h"
#include "game/Tutorial/TutorialManager.h"

#include "support/ScratchDir.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

namespace {

int RunMirelot(const std::string& args) {
    std::string cmd =
        std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ") + MIRELOT_BINARY + " " + args + " >/dev/null 2>&1";
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(HeadlessRun, RunsFramesAndLeavesThePreferenceStore) {
    engine::test::ScratchDir dir;
    EXPECT_EQ(RunMirelot("--headless --frames 600 --seed 7 --data-dir " + dir.path().string()), 0);
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "prefs.sqlite3"));
}

// A run that ends by its frame count ends like a closed window: the pause date and the save
// document are in the store afterwards.
TEST(HeadlessRun, RunEndedByItsFrameCountSendsTheQuitNotices) {
    // A first run (its wipe takes the save document too) and a later one.
    for (const bool tutorialDone : {false, true}) {
        SCOPED_TRACE(tutorialDone ? "later run" : "first run");
        engine::test::ScratchDir dir;
        const auto store = dir.path() / "prefs.sqlite3";
        // A player past the privacy notice and the age gate.
        ASSERT_TRUE(engine::PlayerPrefs::OpenSqlite(store));
        engine::PlayerPrefs::SetInt(game::TutorialManager::playerAgeKey, 30);
        engine::PlayerPrefs::SetInt(game::TutorialManager::shownNoticeKey, 1);
        if (tutorialDone) engine::PlayerPrefs::SetString(game::TutorialManager::firstTutorialKey, "DONE");
        engine::PlayerPrefs::Save();
        engine::PlayerPrefs::UseMemory();

        ASSERT_EQ(RunMirelot("--headless --frames 900 --seed 7 --data-dir " + dir.path().string()), 0);
        engine::ResetProcess(); // nothing read before the run is cached
        ASSERT_TRUE(engine::PlayerPrefs::OpenSqlite(store));
        EXPECT_TRUE(engine::PlayerPrefs::HasKey(fw::SaveManager::kSaveKey));
        EXPECT_NE(game::DateEvents::GetDate(game::SongOfTime::pauseKey), game::DateEvents::NeverDate());
        engine::PlayerPrefs::UseMemory();
    }
}

TEST(HeadlessRun, BadArgumentsFailWithStatus2) {
    EXPECT_EQ(RunMirelot("--frames banana"), 2);
    EXPECT_EQ(RunMirelot("--no-such-option"), 2);
    // An unset variable in a script must never mean the player's own data folder.
    EXPECT_EQ(RunMirelot("--headless --frames 1 --data-dir \"\""), 2);
}

// A damaged store: one message naming the file and what to do, the file left as it was.
TEST(HeadlessRun, ADamagedStoreIsNamedAndLeftAsItIs) {
    engine::test::ScratchDir dir;
    const auto store = dir.path() / "prefs.sqlite3";
    const std::string garbage(4096, 'z');
    std::ofstream(store, std::ios::binary) << garbage;
    const auto errors = dir.path() / "stderr.txt";
    std::string cmd = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ") + MIRELOT_BINARY +
                      " --headless --frames 5 --data-dir " + dir.path().string() + " >/dev/null 2>" + errors.string();
    int status = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
    std::ifstream in(errors);
    std::string said((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(said.find(store.string()), std::string::npos) << said;
    EXPECT_NE(said.find("Move it aside to start afresh"), std::string::npos) << said;
    EXPECT_EQ(said.find("nothing will be kept"), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    std::ifstream kept(store, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>()), garbage);
}

} // namespace
