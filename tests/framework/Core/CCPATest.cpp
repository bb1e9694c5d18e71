/*
 * Pins down how the stored age and the two opt-out preferences combine into the privacy answers,
 * and how changing an opt-out reaches the analytics switches. The tests write the PlayerPrefs keys
 * directly or through the CCPA setters and then read the static queries. Those preferences carry
 * over from one step to the next, so a table row has to wipe them before it sets its own.
 */
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"

#include "framework/Core/CCPA.h"

#include "support/HeadlessFixture.h"

#include <optional>

using engine::PlayerPrefs;
using fw::CCPA;

namespace {

class CCPATest : public engine::test::HeadlessTest {};

TEST_F(CCPATest, MinorByAgeAndOptOuts) {
    struct Case {
        std::optional<int> age;
        int gdpr, ccpa;
        bool minor;
    };
    const Case cases[] = {
        {std::nullopt, 0, 0, false}, // never asked reads as 99 here
        {17, 0, 0, true},
        {18, 0, 0, false},
        {0, 0, 0, true},
        {999, 0, 0, false},
        {40, 1, 0, true},
        {40, 0, 1, true},
        {40, 0, 2, true}, // any non-zero opt-out
        {std::nullopt, 1, 1, true},
    };
    for (const Case& c : cases) {
        // A row writes only its non-zero values, so leftovers would leak in: without the wipe, the
        // GDPROut of the row {40, 1, 0} would still be set in {40, 0, 1} and make isGDPR true.
        PlayerPrefs::DeleteAll();
        if (c.age) PlayerPrefs::SetInt("PlayerAge", *c.age);
        if (c.gdpr) PlayerPrefs::SetInt("GDPROut", c.gdpr);
        if (c.ccpa) PlayerPrefs::SetInt("CCPAOut", c.ccpa);
        SCOPED_TRACE(::testing::Message() << "age " << c.age.value_or(-1) << " gdpr " << c.gdpr << " ccpa " << c.ccpa);
        EXPECT_EQ(CCPA::isMinor(), c.minor);
        EXPECT_EQ(CCPA::isGDPR(), c.gdpr != 0);
        EXPECT_EQ(CCPA::isCCPA(), c.ccpa != 0);
        EXPECT_EQ(CCPA::isGDPRorCCPAOut(), c.gdpr != 0 || c.ccpa != 0);
    }
}

TEST_F(CCPATest, NotificationsTreatAMissingAgeAsNeverAsked) {
    EXPECT_FALSE(CCPA::isMinor());
    // The same missing age gives two answers: not a minor above, yet no notifications here.
    EXPECT_FALSE(CCPA::CanReceiveNotifications());
    PlayerPrefs::SetInt("PlayerAge", 36);
    EXPECT_TRUE(CCPA::CanReceiveNotifications());
    // 999 counts as an adult in the table above, but for notifications it is refused just like a
    // missing age.
    PlayerPrefs::SetInt("PlayerAge", 999);
    EXPECT_FALSE(CCPA::CanReceiveNotifications());
}

TEST_F(CCPATest, OptOutsSwitchTheAnalytics) {
    auto fakes = engine::platform::Platform::UseFakes();
    auto& a = *fakes.analytics;
    CCPA::GDPROptOut(1);
    EXPECT_EQ(PlayerPrefs::GetInt("GDPROut"), 1);
    EXPECT_FALSE(a.isEnabled);
    EXPECT_FALSE(a.deviceStats);
    EXPECT_FALSE(a.performance);

    // Clearing one opt-out while the other stands keeps them off.
    CCPA::CCPAOptOut(0);
    // Clearing stores a zero instead of removing the key.
    EXPECT_TRUE(PlayerPrefs::HasKey("CCPAOut"));
    EXPECT_FALSE(a.isEnabled);

    CCPA::GDPROptOut(0);
    EXPECT_TRUE(a.isEnabled);
    EXPECT_TRUE(a.deviceStats);
    EXPECT_TRUE(a.performance);
    EXPECT_FALSE(CCPA::isMinor());
}

} // namespace
