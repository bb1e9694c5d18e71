// Start-up as the player meets it. In process: from the splash to the first main-scene frame
// with an audio output that plays (so the sounds are made), on a first start (empty data
// folder) and on a later one (the data folder kept), with the longest single frame on the
// way. As a whole process: the headless program started on a data folder past the first
// start, run to its first main-scene frame and exited; and for a returning player, run on into
// the aquarium.
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/core/Application.h"
#include "engine/core/Loop.h"
#include "engine/core/ProcessReset.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"

#include "game/Audio/eSoundClips.h"
#include "game/Tutorial/TutorialManager.h"

#include "content/scenes/MainScene.h"
#include "content/scenes/RegisterScenes.h"
#include "content/scenes/SplashScene.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Stands for the window's mixer: it plays (hands out voices) and keeps nothing.
class PlayingOutput : public engine::AudioOutput {
public:
    int Play(const engine::AudioVoiceRequest&) override { return ++next_; }
    void Stop(int) override {}
    void SetVolume(int, float) override {}
    void SetPaused(int, bool) override {}

private:
    int next_ = 0;
};

fs::path TempFolder(const char* name) {
    fs::path dir =
        fs::temp_directory_path() / (std::string("mirelot-bench-") + name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

void ForgetSounds() {
    for (int i = 0; i < game::eSoundClipsCount; ++i) engine::Resources::Unregister("Sounds/" + std::to_string(i));
    for (int t = 0; t < 4; ++t) engine::Resources::Unregister("Music/" + std::to_string(t));
}

bool InMain() {
    auto* active = engine::SceneManager::GetActiveScene();
    return active && active->buildIndex() == content::MainScene::kBuildIndex;
}

// A new process on `dataDir`: nothing made yet in memory.
void NewProcess(const fs::path& dataDir) {
    engine::ResetProcess();
    ForgetSounds();
    engine::Application::SetDataPath(dataDir);
    engine::PlayerPrefs::UseMemory();
    engine::platform::Platform::UseFakes();
    engine::AudioSystem::SetOutput(std::make_unique<PlayingOutput>());
    content::RegisterScenes(content::SplashLoader::Game);
}

// Frames from the splash to the first main-scene frame (the tap comes before the prompt);
// `longest` gets the longest frame in milliseconds.
int StartUp(double& longest) {
    using Clock = std::chrono::steady_clock;
    auto t0 = Clock::now();
    engine::SceneManager::LoadScene(content::SplashScene::kBuildIndex);
    engine::Input::InjectPointerDown(0, {270.f, 120.f});
    int frames = 0;
    longest = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    while (!InMain() && frames < 600) {
        auto f0 = Clock::now();
        engine::Loop::Step();
        longest = std::max(longest, std::chrono::duration<double, std::milli>(Clock::now() - f0).count());
        ++frames;
        if (frames == 2) engine::Input::InjectPointerUp(0, {270.f, 120.f});
    }
    return frames;
}

// Arg 1: a first start, the data folder empty; arg 0: a later start on the same folder.
void StartUpWithSound(benchmark::State& state) {
    const bool first = state.range(0) == 1;
    const fs::path kept = TempFolder("kept");
    double longest = 0, worst = 0;
    int frames = 0;
    if (!first) {
        // One start beforehand fills the data folder, as the player's first start did.
        NewProcess(kept);
        StartUp(longest);
        for (int i = 0; i < 600; ++i) engine::Loop::Step();
    }
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path dir = first ? TempFolder("first") : kept;
        NewProcess(dir);
        state.ResumeTiming();
        frames = StartUp(longest);
        worst = std::max(worst, longest);
    }
    state.counters["frames"] = frames;
    state.counters["longestFrameMs"] = worst;
    engine::ResetProcess();
    engine::AudioSystem::SetOutput(std::make_unique<engine::NullAudioOutput>());
    fs::remove_all(kept);
    if (first) fs::remove_all(TempFolder("first"));
}
BENCHMARK(StartUpWithSound)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Runs the program with its output to `log` (or nowhere) and, with `frameReport`, its debug
// lines on, which end with its frame count and longest frame.
int RunProgram(const std::vector<std::string>& args, const fs::path& log = "/dev/null", bool frameReport = false) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> env;
    for (char** e = environ; *e; ++e) env.push_back(*e);
    std::string debug = "MIRELOT_LOG_DEBUG=1";
    if (frameReport) env.push_back(debug.data());
    env.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), env.data());
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The longest frame the program reported in `log`, in milliseconds (0 when it said nothing).
double LongestFrameMs(const fs::path& log) {
    std::ifstream in(log);
    double longest = 0;
    for (std::string line; std::getline(in, line);)
        if (auto at = line.find("Frames: "); at != std::string::npos)
            if (auto ms = line.find("the longest ", at); ms != std::string::npos)
                longest = std::strtod(line.c_str() + ms + 12, nullptr);
    return longest;
}

// Times the headless program on `dir` for Arg frames: one run beforehand (the first start,
// which also answers nothing, prepares the folder), then one run an iteration.
void TimeProgram(benchmark::State& state, const fs::path& dir) {
    const std::vector<std::string> args{MIRELOT_BINARY, "--headless", "--frames", std::to_string(state.range(0)),
                                        "--data-dir",   dir.string(), "--seed",   "1"};
    if (RunProgram(args) != 0) {
        state.SkipWithError("the program failed");
        return;
    }
    const fs::path log = dir / "run.log";
    double worst = 0;
    for (auto _ : state) {
        if (RunProgram(args, log, true) != 0) state.SkipWithError("the program failed");
        worst = std::max(worst, LongestFrameMs(log));
    }
    state.counters["longestFrameMs"] = worst;
}

// The program, headless, on a data folder past its first start; it runs the frames the splash
// takes to reach the main scene (Arg) and exits.
void WholeProcessStartUp(benchmark::State& state) {
    const fs::path dir = TempFolder("process");
    TimeProgram(state, dir);
    fs::remove_all(dir);
}
BENCHMARK(WholeProcessStartUp)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The program, headless, for a returning player (notice seen, age given, first tutorial done,
// sounds cached): the frames the splash takes to the main scene and a few of the aquarium
// (Arg), then exit.
void WholeProcessToTheAquarium(benchmark::State& state) {
    const fs::path dir = TempFolder("returning");
    if (!engine::PlayerPrefs::OpenSqlite(dir / "prefs.sqlite3")) {
        state.SkipWithError("cannot make the preference store");
        return;
    }
    engine::PlayerPrefs::SetInt(game::TutorialManager::playerAgeKey, 30);
    engine::PlayerPrefs::SetInt(game::TutorialManager::shownNoticeKey, 1);
    engine::PlayerPrefs::SetString(game::TutorialManager::firstTutorialKey, "DONE");
    engine::PlayerPrefs::Save();
    engine::PlayerPrefs::UseMemory();
    TimeProgram(state, dir);
    fs::remove_all(dir);
}
BENCHMARK(WholeProcessToTheAquarium)->Arg(400)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
