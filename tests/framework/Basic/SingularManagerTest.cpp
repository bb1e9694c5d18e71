/*
 * Checks how the attribution manager starts, which keys it passes on and how it reports events,
 * using fake platform services instead of a real SDK. Each test sets shared state first (player
 * prefs, settings, the registered setup asset, the editor flag), calls the manager, then reads
 * what the fake attribution service recorded. Because that state is global, the fixture prepares
 * it before each test and clears the setup asset and editor flag afterwards. The rules for
 * starting take no arguments, so audience, age and opt-out have to be in place before they run.
 */
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/Resources.h"

#include "framework/Basic/SingularManager.h"
#include "framework/Core/Settings.h"
#include "framework/SplashScreen/BasicSetupData.h"

#include "support/HeadlessFixture.h"

#include <gtest/gtest.h>

namespace {

using Calls = std::vector<std::string>;

class SingularManagerTest : public engine::test::HeadlessTest {
protected:
    // The two settings texts are recognisable markers: one test expects them to arrive at the fake
    // service unchanged and then searches the log for them.
    void SetUp() override {
        HeadlessTest::SetUp();
        fakes = engine::platform::Platform::UseFakes();
        fw::Settings::Set(fw::Settings::kAttributionKey, "key-from-settings");
        fw::Settings::Set(fw::Settings::kAttributionSecret, "secret-from-settings");
    }
    // Undoes the global changes a test may have made, so a registered setup or the editor flag
    // can't leak into the next test.
    void TearDown() override {
        engine::Resources::Unregister(fw::BasicSetupData::assetPath);
        engine::Application::SetIsEditor(false);
        HeadlessTest::TearDown();
    }
    // Loads the setup asset's text, changes only the audience flag and registers the result under
    // the same path, so the other fields keep their loaded values. A failed ASSERT_TRUE leaves
    // only this helper; the calling test goes on.
    void UseSetup(bool generalAudience) {
        auto text = engine::Resources::LoadText(fw::BasicSetupData::assetPath);
        ASSERT_TRUE(text);
        auto data = fw::BasicSetupData::FromJson(*text);
        data->isGlobalAudience = generalAudience;
        engine::Resources::Register<fw::BasicSetupData>(fw::BasicSetupData::assetPath, data);
    }

    engine::platform::Platform::Fakes fakes;
};

TEST_F(SingularManagerTest, EnablerRulesByAudienceAndAge) {
    struct Case {
        const char* name;
        bool generalAudience;
        int age; // -1: no key
        int gdprOut;
        Calls calls;
    };
    // Age 12 gives "stop" for a restricted audience but "resume" for a general one. With no age
    // stored, the restricted case initializes and then neither resumes nor stops.
    const Case cases[] = {
        {"adult", false, 30, 0, {"initialize", "resume"}},
        {"minor", false, 12, 0, {"initialize", "stop"}},
        {"opted out", false, 30, 1, {"initialize", "stop"}},
        {"no age asked yet", false, -1, 0, {"initialize"}},
        {"general audience minor", true, 12, 0, {"initialize", "resume"}},
        {"general audience no age", true, -1, 0, {"initialize", "resume"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // New fakes give each case an empty call list, and clearing the prefs makes age -1 mean a
        // missing key instead of the previous case's age.
        fakes = engine::platform::Platform::UseFakes();
        engine::PlayerPrefs::DeleteAll();
        if (c.age >= 0) engine::PlayerPrefs::SetInt("PlayerAge", c.age);
        engine::PlayerPrefs::SetInt("GDPROut", c.gdprOut);
        UseSetup(c.generalAudience);
        fw::SingularManager::RunEnablerRules();
        EXPECT_EQ(fakes.attribution->calls, c.calls);
        fw::SingularManager::RunEnablerRules();
        EXPECT_EQ(fakes.attribution->calls, c.calls) << "started once";
    }
}

TEST_F(SingularManagerTest, NotStartedInTheEditor) {
    engine::Application::SetIsEditor(true);
    engine::LogCapture logs;
    fw::SingularManager::RunEnablerRules();
    EXPECT_TRUE(fakes.attribution->calls.empty());
    EXPECT_TRUE(logs.Contains("Singular. Not Initializing in editor"));
}

TEST_F(SingularManagerTest, FirstManagerWinsAndUsesTheSettingsKeys) {
    engine::LogCapture logs;
    auto* first = engine::GameObject::Create("Singular")->AddComponent<fw::SingularManager>();
    // Held through a handle because the duplicate object is destroyed during the step; the handle
    // then tests false, where a raw pointer would dangle.
    engine::Handle<engine::GameObject> copy = engine::GameObject::Create("Singular2");
    copy->AddComponent<fw::SingularManager>();
    Step();
    EXPECT_FALSE(copy);
    EXPECT_EQ(fw::SingularManager::Instance.Get(), first);
    EXPECT_EQ(fakes.attribution->apiKey, "key-from-settings");
    EXPECT_EQ(fakes.attribution->secret, "secret-from-settings");
    for (const auto& [level, line] : logs.Lines()) {
        EXPECT_EQ(line.find("key-from-settings"), std::string::npos);
        EXPECT_EQ(line.find("secret-from-settings"), std::string::npos);
    }
}

TEST_F(SingularManagerTest, EventsAndAdRevenue) {
    fw::SingularManager::TutorialCompleteEvent();
    fw::SingularManager::LevelUpEvent(7);
    ASSERT_EQ(fakes.attribution->events.size(), 2u);
    EXPECT_EQ(fakes.attribution->events[0].first, "sng_tutorial_complete");
    EXPECT_EQ(fakes.attribution->events[0].second, (engine::Json{{"sng_attr_success", "true"}}));
    EXPECT_EQ(fakes.attribution->events[1].second, (engine::Json{{"sng_attr_level", "7"}}));

    engine::platform::ImpressionData impression;
    impression.instanceId = "unit";
    impression.auctionId = "auction";
    impression.adFormat = "rewarded_video";
    fw::SingularManager::IronSourceAdRevenue(impression);
    // The first report leaves the revenue unset and must arrive as 0.0. In the second, 0.1 is
    // narrowed to float and widened again, giving about 0.1000000015, so an exact comparison with
    // the double 0.1 would fail.
    impression.revenue = 0.1;
    fw::SingularManager::IronSourceAdRevenue(impression);
    ASSERT_EQ(fakes.attribution->adRevenues.size(), 2u);
    const auto& none = fakes.attribution->adRevenues[0];
    EXPECT_EQ(none.revenue, 0.0);
    EXPECT_EQ(none.adPlatform, "IronSource");
    EXPECT_EQ(none.currency, "USD");
    EXPECT_EQ(none.adUnitId, "unit");
    EXPECT_EQ(none.impressionId, "auction");
    EXPECT_EQ(none.adType, "rewarded_video");
    EXPECT_EQ(fakes.attribution->adRevenues[1].revenue, static_cast<double>(0.1f)) << "through single precision";

    engine::LogCapture logs;
    fw::SingularManager::InAppPurchaseEvent(std::nullopt);
    EXPECT_TRUE(logs.Contains("Singular. InAppPurchaseEvent: order is null"));
    EXPECT_TRUE(fakes.attribution->purchases.empty());
}

} // namespace
