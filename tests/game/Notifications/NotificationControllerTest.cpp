/*
 * Checks which local notifications are queued when the app is paused and which are withdrawn on
 * return. Each test starts with both fake clocks at noon and three needs that began ten minutes
 * earlier, creates the controller and sends pause events through the engine loop. What was
 * scheduled is then read from the fake notification list. The controller numbers its channels from
 * a static counter, OTHER, which goes back to zero on return.
 */
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/platform/FakeDeviceClock.h"
#include "engine/platform/FakeNotifications.h"
#include "engine/platform/FakeTrustedClock.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"

#include "game/Notifications/NotificationController.h"
#include "game/Text/LanguageWizard.h"
#include "game/Time/DateEvents.h"

#include "support/HeadlessFixture.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace game {
namespace {

using engine::DateTime;
using engine::PlayerPrefs;

// Collects the English texts of several rows, so a test can accept whichever of them was picked.
std::set<std::string> Texts(std::initializer_list<Game::rowIds> rows) {
    std::set<std::string> out;
    for (auto r : rows) out.insert(Game::Instance().GetRow(r)->_EN);
    return out;
}

// Gives each test a fixed noon and needs that are far from running out. Tests that want a reminder
// move a start time further back before they pause.
class NotificationTest : public engine::test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        now = DateTime(2026, 3, 4, 12, 0, 0, engine::DateTimeKind::Local);
        fakes().deviceClock->Set(now);
        fakes().trustedClock->Set(now);
        for (const char* name : {"LoveTimerStart", "HungerTimeStart", "CleanTimerStart"})
            DateEvents::UpdateDatePair(name, now.AddMinutes(-10));
    }

    // Writes the mark by which the first tutorial counts as done; without it nothing is scheduled.
    void FinishTutorial() { PlayerPrefs::SetString("FIRST_TUTORIAL_", "DONE"); }

    NotificationController* Make() {
        auto* go = engine::GameObject::Create("Notifications");
        auto* c = go->AddComponent<NotificationController>();
        Step();
        return c;
    }

    void Pause(bool paused) {
        engine::Loop::NotifyPause(paused);
        Step();
    }

    std::vector<engine::platform::LocalNotification>& pending() { return fakes().notifications->pending; }

    DateTime now;
};

TEST_F(NotificationTest, PauseWithEveryNeedAboveZeroSchedulesFive) {
    FinishTutorial();
    Make();
    Pause(true);
    ASSERT_EQ(pending().size(), 5u);
    // Hours after the pause. The first message comes from the attention texts and the other four
    // from the comeback texts.
    const double hours[] = {1, 23, 48, 120, 168};
    const auto attention = Texts({Game::rowIds::Notification_Attention_0, Game::rowIds::Notification_Attention_1,
                                  Game::rowIds::Notification_Attention_2, Game::rowIds::Notification_Attention_3,
                                  Game::rowIds::Notification_Attention_4});
    const auto comeback = Texts({Game::rowIds::Notification_Comeback_0, Game::rowIds::Notification_Comeback_1,
                                 Game::rowIds::Notification_Comeback_2, Game::rowIds::Notification_Comeback_3,
                                 Game::rowIds::Notification_Comeback_4});
    for (std::size_t i = 0; i < 5; ++i) {
        const auto& n = pending()[i];
        EXPECT_EQ(n.fireTime, now.AddHours(hours[i])) << i;
        EXPECT_EQ(n.channelId, "OTHER_" + std::to_string(i));
        EXPECT_EQ(n.title, "Mirelot!");
        EXPECT_EQ(n.smallIcon, "notifications_box");
        EXPECT_TRUE(n.color == engine::Color::white());
        EXPECT_EQ((i == 0 ? attention : comeback).count(n.text), 1u) << n.text;
    }
    // The counter stands at the number of channels used, one for each message.
    EXPECT_EQ(NotificationController::OTHER, 5);
}

TEST_F(NotificationTest, TextsFollowTheCurrentLanguage) {
    FinishTutorial();
    LanguageWizard::SetLanguage(engine::SystemLanguage::Spanish);
    // Three hours are enough for this need to run out, which puts the reminder at the front of the
    // list.
    DateEvents::UpdateDatePair("HungerTimeStart", now.AddHours(-3));
    Make();
    Pause(true);
    ASSERT_EQ(pending().size(), 6u);
    EXPECT_EQ(pending()[0].text, Game::Instance().GetRow(Game::rowIds::Notification_Forgot)->_SP);
}

TEST_F(NotificationTest, NeedRunOutAddsTheReminderFirst) {
    FinishTutorial();
    DateEvents::UpdateDatePair("LoveTimerStart", now.AddHours(-2));
    Make();
    Pause(true);
    ASSERT_EQ(pending().size(), 6u);
    // The reminder fires 300 seconds after the pause, at 12:05. It takes OTHER_0 and moves the
    // five usual messages up to OTHER_1 through OTHER_5.
    EXPECT_EQ(pending()[0].fireTime, now.AddSeconds(300));
    EXPECT_EQ(pending()[0].text, Game::Instance().GetRow(Game::rowIds::Notification_Forgot)->_EN);
    EXPECT_EQ(pending()[0].channelId, "OTHER_0");
    EXPECT_EQ(pending()[5].channelId, "OTHER_5");
    EXPECT_EQ(pending()[5].fireTime, now.AddHours(168));
}

TEST_F(NotificationTest, ExactlyFullLengthElapsedCountsAsRunOut) {
    FinishTutorial();
    DateEvents::UpdateDatePair("CleanTimerStart", now.AddSeconds(-3600));
    auto* c = Make();
    c->ScheduleNotifications();
    ASSERT_EQ(pending().size(), 6u);
    // Scheduling adds to the list without emptying it, so the first call's six are removed by
    // hand.
    pending().clear();
    DateEvents::UpdateDatePair("CleanTimerStart", now.AddSeconds(-3599.5));
    c->ScheduleNotifications();
    EXPECT_EQ(pending().size(), 5u); // 3599 whole seconds: one second left
}

TEST_F(NotificationTest, DuringTheFirstTutorialNothingIsScheduledNorAsked) {
    Make();
    StepSeconds(3);
    Pause(true);
    EXPECT_TRUE(pending().empty());
    EXPECT_TRUE(fakes().notifications->permissionRequests.empty());
    // The ten channels are registered even so; only the permission request and the messages wait
    // for the tutorial.
    EXPECT_EQ(fakes().notifications->channels.size(), 10u);
}

TEST_F(NotificationTest, LockOnSchedulesNothingButReturnStillCancels) {
    FinishTutorial();
    PlayerPrefs::SetInt("NOTIFLOCK", 1);
    DateEvents::UpdateDatePair("LoveTimerStart", now.AddHours(-2));
    Make();
    engine::LogCapture log;
    Pause(true);
    EXPECT_TRUE(pending().empty());
    Pause(false);
    // Returning cancels regardless of the lock, so messages queued before it was switched on are
    // withdrawn too.
    EXPECT_EQ(fakes().notifications->cancelAllCount, 1);
    EXPECT_TRUE(log.Contains("Cancel Notifications"));
    // Any other value means on.
    PlayerPrefs::SetInt("NOTIFLOCK", 0);
    Pause(true);
    // Six, because the need that began two hours ago adds its reminder to the usual five.
    EXPECT_EQ(pending().size(), 6u);
}

TEST_F(NotificationTest, EveryPauseStartsAgainAtChannelZero) {
    FinishTutorial();
    Make();
    Pause(true);
    Pause(false);
    EXPECT_TRUE(pending().empty());
    EXPECT_EQ(NotificationController::OTHER, 0);
    // Only the device clock moves. Fire times follow it, so one hour after the second pause is
    // noon plus four, but the needs do not run out by it and the count stays at five.
    fakes().deviceClock->Advance(engine::TimeSpan::FromHours(3));
    Pause(true);
    ASSERT_EQ(pending().size(), 5u);
    EXPECT_EQ(pending()[0].channelId, "OTHER_0");
    EXPECT_EQ(pending()[0].fireTime, now.AddHours(4));
}

TEST_F(NotificationTest, PastFireTimesAreSkippedUnlessTheIdSaysAnyTime) {
    const DateTime past = now.AddSeconds(-1);
    NotificationController::CreateNotification(past, "late", 2);
    EXPECT_TRUE(pending().empty());
    // An id of -2 lets a past time through, where the same time with id 2 was dropped. The dropped
    // call used up no channel, so this one gets OTHER_0.
    NotificationController::CreateNotification(past, "late", -2);
    ASSERT_EQ(pending().size(), 1u);
    EXPECT_EQ(pending()[0].channelId, "OTHER_0");
}

TEST_F(NotificationTest, AfterTheTutorialStartAsksPermissionAndRegistersTenChannels) {
    FinishTutorial();
    engine::LogCapture log;
    auto* go = engine::GameObject::Create("Notifications");
    go->AddComponent<NotificationController>();
    Step(2); // start runs, one frame waited
    EXPECT_TRUE(fakes().notifications->channels.empty());
    Step();
    ASSERT_EQ(fakes().notifications->channels.size(), 10u);
    const auto& ch = fakes().notifications->channels[9];
    EXPECT_EQ(ch.id, "OTHER_9");
    EXPECT_EQ(ch.name, "OTHER_9");
    EXPECT_EQ(ch.description, "Other notifications");
    EXPECT_EQ(ch.importance, 3);
    EXPECT_TRUE(fakes().notifications->permissionRequests.empty());
    // Permission is asked for some time after the channels are registered, within these two
    // seconds.
    StepSeconds(2);
    ASSERT_EQ(fakes().notifications->permissionRequests.size(), 1u);
    // With no answer yet, nothing may be logged, however many frames pass.
    Step(5);
    EXPECT_FALSE(log.Contains("Permission"));
    fakes().notifications->AnswerPermission(true);
    // The answer is noticed on a later frame, not inside the call that gives it.
    Step();
    EXPECT_TRUE(log.Contains("Permission granted"));
}

TEST_F(NotificationTest, RegisterWithoutAComponentDoesNothing) {
    NotificationController::RegisterNotifications();
    // Three seconds is longer than the request took in the test above, so a request made without a
    // controller would have shown up.
    StepSeconds(3);
    EXPECT_TRUE(fakes().notifications->permissionRequests.empty());
}

} // namespace
} // namespace game
