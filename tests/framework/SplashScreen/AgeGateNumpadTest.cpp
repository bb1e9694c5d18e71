/*
 * Drives the numeric age gate by pressing its buttons, then checks what the label shows, what is
 * stored and what the fakes recorded. The fixture installs platform and cross promotion fakes
 * before it builds the gate, so presses made through Type() and the OK key end up in objects the
 * test can read. The last test leaves the gate aside and checks that the privacy notice picks its
 * layout from the screen's shape.
 */
#include "engine/core/Screen.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include "framework/CrossPromo/CrossPromotion.h"
#include "framework/SplashScreen/AgeGateNumpad.h"
#include "framework/SplashScreen/GDPRPopUp.h"

#include "support/HeadlessFixture.h"

#include <gtest/gtest.h>

namespace {

class AgeGroupRecorder : public fw::ICrossPromotion {
public:
    std::vector<fw::AgeGroup> groups;
    bool ShowFullscreen(engine::Transform*) override { return false; }
    void UpdateAgeGroup(fw::AgeGroup group) override { groups.push_back(group); }
};

class AgeGateNumpadTest : public engine::test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        fakes = engine::platform::Platform::UseFakes();
        promo = std::make_shared<AgeGroupRecorder>();
        fw::CrossPromotion::Set(promo);
        auto* go = engine::GameObject::Create("AgeGate");
        // The object stays inactive until the label and buttons are assigned, so whatever the gate
        // does on activation finds them set.
        go->SetActive(false);
        gate = go->AddComponent<fw::AgeGateNumpad>();
        gate->ageText = engine::GameObject::Create("Label", go->transform())->AddComponent<engine::Text>();
        // Keys are added in digit order, so the index in numPadButtons equals the digit; Type()
        // relies on this.
        for (int d = 0; d <= 9; ++d) {
            auto* b = engine::GameObject::Create("Key", go->transform());
            gate->numPadButtons.emplace_back(b->AddComponent<engine::Button>());
            engine::GameObject::Create("Digit", b->transform())->AddComponent<engine::Text>()->text = std::to_string(d);
        }
        gate->backButton = engine::GameObject::Create("Back", go->transform())->AddComponent<engine::Button>();
        gate->okButton = engine::GameObject::Create("Ok", go->transform())->AddComponent<engine::Button>();
        go->SetActive(true);
    }

    // Digits '0'..'9' press the keypad, 'b' the back key.
    void Type(const std::string& keys) {
        // Only digits and 'b' are valid here: '7' - '0' gives index 7, while another character
        // would index outside the ten keys.
        for (char k : keys) {
            if (k == 'b')
                gate->backButton->Press();
            else
                gate->numPadButtons[static_cast<std::size_t>(k - '0')]->Press();
        }
    }

    engine::platform::Platform::Fakes fakes;
    std::shared_ptr<AgeGroupRecorder> promo;
    fw::AgeGateNumpad* gate = nullptr;
};

TEST_F(AgeGateNumpadTest, KeypadSequences) {
    struct Case {
        const char* keys;
        const char* label;
        int age;
    };
    // The gate keeps the last two digits: "123" drops the 1 and leaves 23, and one back press then
    // leaves 2. Zero shows as "- -", so "05" reads as 5.
    const Case cases[] = {
        {"", "- -", 0},  {"1", "1", 1},    {"12", "12", 12}, {"123", "23", 23}, {"123b", "2", 2}, {"123bb", "- -", 0},
        {"0", "- -", 0}, {"00", "- -", 0}, {"b", "- -", 0},  {"05", "5", 5},    {"1b7", "7", 7},  {"99b9", "99", 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        // The rows share one gate, so its number is cleared first. For the empty row,
        // SetAgeButton(0) alone must leave "- -" and a disabled OK key.
        gate->ageInt = 0;
        gate->SetAgeButton(0);
        Type(c.keys);
        EXPECT_EQ(gate->ageText->text, c.label);
        EXPECT_EQ(gate->ageInt, c.age);
        EXPECT_EQ(gate->okButton->interactable(), c.age > 0);
    }
}

TEST_F(AgeGateNumpadTest, AcceptStoresTheAgeAndHidesTheGate) {
    struct Case {
        const char* keys;
        bool limitTracking;
        fw::AgeGroup group;
        const char* tracking;
    };
    // Two separate limits are tested from both sides: ad tracking is limited at 15 but not at 16,
    // while the age group and attribution change between 17 and 18.
    for (Case c : {Case{"15", true, fw::AgeGroup::Kid, "stop"}, Case{"16", false, fw::AgeGroup::Kid, "stop"},
                   Case{"17", false, fw::AgeGroup::Kid, "stop"}, Case{"18", false, fw::AgeGroup::Adult, "resume"}}) {
        SCOPED_TRACE(c.keys);
        // New fakes keep an earlier row's attribution calls out of the exact comparison below; the
        // promo recorder outlives the row, so it is cleared by hand.
        fakes = engine::platform::Platform::UseFakes();
        promo->groups.clear();
        // Accepting the previous row's age hid the gate.
        gate->gameObject()->SetActive(true);
        gate->ageInt = 0;
        Type(c.keys);
        gate->okButton->Press();
        EXPECT_EQ(engine::PlayerPrefs::GetInt("PlayerAge"), std::stoi(c.keys));
        EXPECT_EQ(fakes.analytics->limitUserTracking(), c.limitTracking);
        ASSERT_EQ(promo->groups.size(), 1u);
        EXPECT_EQ(promo->groups[0], c.group);
        EXPECT_EQ(fakes.attribution->calls, (std::vector<std::string>{"initialize", c.tracking}));
        EXPECT_FALSE(gate->gameObject()->activeSelf());
    }
}

TEST_F(AgeGateNumpadTest, AcceptHidesTheNamedInterfaceInstead) {
    auto* ui = engine::GameObject::Create("AgeGateUI");
    gate->agegateUI = ui;
    Type("30");
    gate->okButton->Press();
    EXPECT_FALSE(ui->activeSelf());
    EXPECT_TRUE(gate->gameObject()->activeSelf());
}

TEST_F(AgeGateNumpadTest, PrivacyNoticeShowsTheChildForTheOrientation) {
    auto* go = engine::GameObject::Create("Notice");
    auto* notice = go->AddComponent<fw::GDPRPopUp>();
    notice->GDPRChildPortrait = engine::GameObject::Create("Portrait", go->transform());
    notice->GDPRChildLandscape = engine::GameObject::Create("Landscape", go->transform());
    // Both children start hidden, so the one found active must have been switched on by
    // SetGDPRStatus. 960 by 540 is wider than tall, hence landscape.
    notice->GDPRChildPortrait->SetActive(false);
    notice->GDPRChildLandscape->SetActive(false);
    engine::Screen::SetResolution(960, 540);
    notice->SetGDPRStatus(true);
    EXPECT_TRUE(notice->GDPRChildLandscape->activeSelf());
    EXPECT_FALSE(notice->GDPRChildPortrait->activeSelf());
    EXPECT_TRUE(notice->IsGDPROn());
    notice->AcceptAndKill();
    EXPECT_FALSE(notice->IsGDPROn());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("HasShownGDPR"), 1);
    engine::Screen::SetResolution(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
}

} // namespace
