#include "app/AppSession.h"

#include "engine/core/Application.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Random.h"
#include "engine/core/SimulatedFrameClock.h"
#include "engine/core/Time.h"
#include "engine/platform/DesktopTrustedClock.h"
#include "engine/platform/Platform.h"
#include "engine/platform/UiOverlayPresenter.h"
#include "engine/prefs/PlayerPrefs.h"

#include "game/Ads/QuenAds.h"

#include "content/fonts/RegisterFontAssets.h"

#include "app/FrameTimer.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <system_error>

namespace app {

AppSession::AppSession(const CommandLineOptions& options) {
    if (!options.dataDir.empty()) engine::Application::SetDataPath(options.dataDir);
    engine::Application::SetDebugKeys(options.debugKeys);
    engine::Application::SetQuitHandler([] { engine::Loop::RequestQuit(); });
    engine::Application::SetUrlOpener(
        [](const std::string& url) { engine::platform::Platform::urlOpener()->Open(url); });

    auto seed =
        options.seed.value_or(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    engine::Random::InitState(static_cast<int>(seed & 0x7fffffff));

    std::error_code ec;
    const auto& dataDir = engine::Application::persistentDataPath();
    if (!std::filesystem::is_directory(dataDir, ec)) {
        engine::Log::Error("Cannot use the data folder " + dataDir.string());
        return;
    }
    // One message that says what to do; the game then stops rather than play on a store that
    // keeps nothing.
    if (std::string why; !engine::PlayerPrefs::OpenSqlite(dataDir / "prefs.sqlite3", &why)) {
        engine::Log::Error(why);
        return;
    }

    if (!options.headless) {
        // In the window the phone's system screens are panels the player answers.
        engine::platform::Platform::SetOverlays(std::make_shared<engine::platform::UiOverlayPresenter>());
    }
    if (options.headless) {
        // A headless run is a fast simulation: the wall clock starts at the real time and then
        // follows the simulated frames, so an hour of play takes an hour of simulated time.
        engine::Loop::SetClock(std::make_unique<engine::SimulatedFrameClock>());
        const engine::DateTime startUtc = engine::DateTime::UtcNow();
        const std::int64_t startTicks = startUtc.Ticks();
        engine::DateTime::SetClockSource([startTicks] {
            return startTicks +
                   static_cast<std::int64_t>(std::llround(engine::Time::realtimeSinceStartupAsDouble() * 1e7));
        });
        engine::platform::Platform::SetTrustedClock(engine::platform::DesktopTrustedClock::FollowSimulatedTime(
            startUtc, [] { return engine::Time::realtimeSinceStartupAsDouble(); }));
    }
    content::RegisterFontAssets();
    // The engine's analytics stay off until the privacy state allows them.
    game::QuenAds::DisableAnalyticsOnStartup();
    ok_ = true;
}

void AppSession::Run(int frames) {
    FrameTimer timer;
    engine::Loop::Run(frames);
    if (engine::Loop::hasQuit()) return;
    engine::Application::Quit();
    engine::Loop::RequestQuit();
    engine::Loop::Run(1);
}

AppSession::~AppSession() {
    engine::PlayerPrefs::Save();
    // Ends every object and routine still waiting (a splash held for its tap, say), so the run
    // leaves nothing behind.
    engine::ResetProcess();
}

} // namespace app
