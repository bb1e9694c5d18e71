// The program loads libraries only when it needs them: SDL through the window module next to
// the executable for a window, curl on the first request. Checked on the real program through the dynamic
// loader's own account of the files it maps (LD_DEBUG=files).
#include "engine/prefs/PlayerPrefs.h"

#include "game/Tutorial/TutorialManager.h"

#include "support/ScratchDir.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct ProgramRun {
    int status = -1;
    std::string errors; // what the program and the loader wrote to stderr
};

// `env`: more variables for the program ("NAME=value ...").
ProgramRun RunProgram(const std::string& program, const std::string& args, const fs::path& scratch,
                      const std::string& env = "") {
    const fs::path errors = scratch / "stderr.txt";
    const std::string cmd = "LD_DEBUG=files SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + env + " " + program + " " +
                            args + " --data-dir " + (scratch / "data").string() + " >/dev/null 2>" + errors.string();
    fs::create_directories(scratch / "data");
    ProgramRun run;
    const int status = std::system(cmd.c_str());
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(errors);
    run.errors.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return run;
}

// The loader mapped a file whose name holds `name` ("file=<name> [0];  needed by ...").
bool Loaded(const ProgramRun& run, const std::string& name) {
    for (std::size_t at = run.errors.find("file="); at != std::string::npos; at = run.errors.find("file=", at + 1)) {
        const std::size_t from = at + 5;
        const std::string file = run.errors.substr(from, run.errors.find(' ', from) - from);
        if (file.find(name) != std::string::npos) return true;
    }
    return false;
}

TEST(WindowModule, OnlyAWindowRunLoadsSdlAndNeitherLoadsCurlUnasked) {
    struct Case {
        const char* name;
        const char* args;
        bool window;
    };
    const Case cases[] = {
        {"headless", "--headless --frames 30 --seed 1", false},
        {"window", "--frames 30 --seed 1", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::test::ScratchDir dir;
        const ProgramRun run = RunProgram(MIRELOT_BINARY, c.args, dir.path());
        ASSERT_EQ(run.status, 0) << run.errors;
        EXPECT_EQ(Loaded(run, "mirelot-sdl.so"), c.window);
        EXPECT_EQ(Loaded(run, "libSDL2-2.0.so"), c.window);
        EXPECT_EQ(Loaded(run, "libSDL2_mixer"), c.window);
        EXPECT_EQ(Loaded(run, "libSDL2_ttf"), c.window);
        EXPECT_FALSE(Loaded(run, "libcurl")); // nothing went online
        EXPECT_TRUE(fs::exists(dir.path() / "data" / "prefs.sqlite3"));
    }
}

// A program whose module went missing says so once, names the file and how to play anyway.
TEST(WindowModule, AMissingModuleFailsWithOneClearMessage) {
    engine::test::ScratchDir dir;
    const fs::path lonely = dir.path() / "mirelot";
    fs::copy_file(MIRELOT_BINARY, lonely);
    fs::permissions(lonely, fs::perms::owner_exec, fs::perm_options::add);
    ProgramRun run = RunProgram(lonely.string(), "--frames 5", dir.path());
    EXPECT_EQ(run.status, 1);
    // Only the program's own lines: the loader's start with a process id and a colon.
    std::vector<std::string> said;
    std::size_t from = 0;
    while (from < run.errors.size()) {
        std::size_t end = run.errors.find('\n', from);
        if (end == std::string::npos) end = run.errors.size();
        std::string line = run.errors.substr(from, end - from);
        if (line.rfind("Mirelot:", 0) == 0) said.push_back(line);
        from = end + 1;
    }
    ASSERT_EQ(said.size(), 1u) << run.errors;
    EXPECT_NE(said[0].find((dir.path() / "mirelot-sdl.so").string()), std::string::npos) << said[0];
    EXPECT_NE(said[0].find("--headless"), std::string::npos) << said[0];
    // The headless game needs no module.
    EXPECT_EQ(RunProgram(lonely.string(), "--headless --frames 5", dir.path()).status, 0);
}

// How often `part` stands in `text`.
int Occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// The first request loads curl. Where curl cannot be loaded, the game plays on offline: the
// request fails as a lost connection and the reason is logged once.
TEST(NetworkLibrary, TheFirstRequestLoadsCurlAndAMissingCurlLeavesTheGameOffline) {
    struct Case {
        const char* name;
        bool brokenCurl;
    };
    for (const Case c : {Case{"curl present", false}, Case{"curl broken", true}}) {
        SCOPED_TRACE(c.name);
        engine::test::ScratchDir dir;
        // A returning player, so the cross-promotion asks its service for its settings at once.
        fs::create_directories(dir / "data");
        ASSERT_TRUE(engine::PlayerPrefs::OpenSqlite(dir / "data" / "prefs.sqlite3"));
        engine::PlayerPrefs::SetInt(game::TutorialManager::playerAgeKey, 30);
        engine::PlayerPrefs::SetInt(game::TutorialManager::shownNoticeKey, 1);
        engine::PlayerPrefs::SetString(game::TutorialManager::firstTutorialKey, "DONE");
        engine::PlayerPrefs::Save();
        engine::PlayerPrefs::UseMemory();
        // Port 9 (discard) on this machine: refused at once, nothing leaves it.
        std::ofstream(dir / "settings.json") << R"({"crossPromoServiceUrl": "http://127.0.0.1:9/promo"})";
        std::string env = "MIRELOT_SETTINGS=" + (dir / "settings.json").string();
        if (c.brokenCurl) {
            fs::create_directories(dir / "lib");
            std::ofstream(dir / "lib" / "libcurl.so.4") << "not a library";
            env += " LD_LIBRARY_PATH=" + (dir / "lib").string();
        }
        const ProgramRun run = RunProgram(MIRELOT_BINARY, "--headless --frames 400 --seed 1", dir.path(), env);
        ASSERT_EQ(run.status, 0) << run.errors;
        EXPECT_TRUE(Loaded(run, "libcurl"));
        EXPECT_EQ(Occurrences(run.errors, "HttpClient: cannot load"), c.brokenCurl ? 1 : 0) << run.errors;
    }
}

} // namespace
