// The game's splash as the player passes it: pending reminders are cancelled through the
// notification controller, which also resets its channel count and says so in the log.
#include "engine/core/Log.h"
#include "engine/platform/FakeNotifications.h"

#include "game/Notifications/NotificationController.h"

#include "support/MainSceneFixture.h"

namespace {

class SplashLoaderTest : public engine::test::MainSceneFixture {};

TEST_F(SplashLoaderTest, SplashCancelsRemindersThroughTheNotificationController) {
    FinishedFirstTutorial();
    game::NotificationController::OTHER = 3;
    int cancelLines = 0;
    const int sink =
        engine::Log::AddSink([&](engine::LogLevel, std::string_view m) { cancelLines += m == "Cancel Notifications"; });
    ThroughTheSplash();
    engine::Log::RemoveSink(sink);
    EXPECT_GE(fakes().notifications->cancelAllCount, 1);
    EXPECT_GE(cancelLines, 1);
    EXPECT_EQ(game::NotificationController::OTHER, 0);
}

} // namespace
