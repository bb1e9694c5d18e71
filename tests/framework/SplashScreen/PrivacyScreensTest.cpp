/*
 * Checks the privacy screens from the player's side: which buttons appear, what an opt-out stores,
 * and when a link opens. The fixture registers small popup templates under the paths the
 * controller looks up, so OpenPrivacyCenter() builds a real popup component on a test hierarchy.
 * Tests set the age, currency and consent status first, then open the centre, press its buttons
 * and read PlayerPrefs, the fakes and the application's recorded state. Several checks run a frame
 * before testing a handle, because a closed popup is expected to be gone by then.
 */
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/FindObjects.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

#include "framework/PopupManager/OutOfAppPopup.h"
#include "framework/SplashScreen/ConsentSettings.h"
#include "framework/SplashScreen/OptOutPopup.h"
#include "framework/SplashScreen/PrivacyCenterController.h"
#include "framework/SplashScreen/PrivacyCenterPopup.h"
#include "framework/SplashScreen/SetPrivacyPreferences.h"
#include "framework/SplashScreen/ShowCCPAOrUMP.h"

#include "support/HeadlessFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::PlayerPrefs;
using engine::platform::ConsentStatus;

engine::Button* MakeButton(const char* name, engine::Transform* parent) {
    return engine::GameObject::Create(name, parent)->AddComponent<engine::Button>();
}

// Serves both orientation templates; the name is the one difference, and tests read it back to
// learn which template was used.
engine::GameObject* BuildCentre(engine::Transform* parent, const char* name) {
    auto* go = engine::GameObject::Create(name, parent);
    go->AddComponent<engine::CanvasGroup>();
    auto* popup = go->AddComponent<fw::PrivacyCenterPopup>();
    popup->doNotSellBtn = MakeButton("DoNotSell", go->transform());
    popup->privacyOptionsBtn = MakeButton("Options", go->transform());
    popup->privacyPolicyBtn = MakeButton("Policy", go->transform());
    popup->termsOfServiceBtn = MakeButton("Terms", go->transform());
    popup->closeBtn = MakeButton("Close", go->transform());
    // The spaces and line break are deliberate: the template is registered as plain
    // "Popups/OutOfApp", so the confirmation in LinksAskMinorsFirst appears only if the path is
    // trimmed before lookup.
    popup->outOfAppPopupPath = "  Popups/OutOfApp \n";
    auto* optOutGo = engine::GameObject::Create("OptOut", go->transform());
    optOutGo->SetActive(false);
    auto* optOut = optOutGo->AddComponent<fw::OptOutPopup>();
    optOut->optOutBtn = MakeButton("OptOutBtn", optOutGo->transform());
    optOut->closeBtn = MakeButton("CloseBtn", optOutGo->transform());
    // The reset message hangs under the centre, not under the opt-out panel, so it can be visible
    // after that panel has been hidden.
    optOut->resetAppMessage = engine::GameObject::Create("ResetMessage", go->transform());
    optOut->resetAppMessage->SetActive(false);
    optOut->optoutResetBtn = MakeButton("Reset", optOut->resetAppMessage->transform());
    popup->optOutPopup = optOut;
    return go;
}

class PrivacyScreensTest : public engine::test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        fakes = engine::platform::Platform::UseFakes();
        engine::Templates::Register("Popups/PrivacyCenterStandAlonePortrait Variant",
                                    [](engine::Transform* p) { return BuildCentre(p, "Portrait"); });
        engine::Templates::Register("Popups/PrivacyCenterStandAloneLandscape Variant",
                                    [](engine::Transform* p) { return BuildCentre(p, "Landscape"); });
        engine::Templates::Register("Popups/OutOfApp", [](engine::Transform* p) {
            auto* go = engine::GameObject::Create("OutOfApp", p);
            auto* popup = go->AddComponent<fw::OutOfAppPopup>();
            popup->panel = engine::GameObject::Create("Panel", go->transform());
            popup->panel->SetActive(false);
            return go;
        });
        centre = engine::GameObject::Create("Settings")->AddComponent<fw::PrivacyCenterController>();
        centre->popupParent = engine::GameObject::Create("Parent")->transform();
    }
    // Templates are registered by name outside the fixture object, so they are removed here. One
    // test has already unregistered the portrait template by this point.
    void TearDown() override {
        for (const char* t : {"Popups/PrivacyCenterStandAlonePortrait Variant",
                              "Popups/PrivacyCenterStandAloneLandscape Variant", "Popups/OutOfApp"})
            engine::Templates::Unregister(t);
        HeadlessTest::TearDown();
    }
    // Returns null when no popup was created. Calling it again replaces the current centre, so a
    // pointer from an earlier call must not be used afterwards.
    fw::PrivacyCenterPopup* Open() {
        centre->OpenPrivacyCenter();
        return centre->currentPopup ? centre->currentPopup->GetComponent<fw::PrivacyCenterPopup>() : nullptr;
    }

    engine::platform::Platform::Fakes fakes;
    fw::PrivacyCenterController* centre = nullptr;
};

// Holds one player's situation and the buttons expected on two screens, which can differ for the
// same player.
struct ButtonsCase {
    const char* name;
    int age;
    ConsentStatus status;
    const char* currency; // nullptr: key absent
    int qaPlaying;
    bool settingsOptions, settingsDoNotSell; // the settings screen's buttons
    bool centreOptions, centreDoNotSell;     // the privacy centre's buttons
};

TEST_F(PrivacyScreensTest, WhichPrivacyButtonsShow) {
    // The two screens disagree when consent is still required: the centre offers the privacy
    // options, the settings screen does not. "Do not sell" follows the currency: dollars or an
    // absent key show it, euros hide it unless the tester flag is set. At age 12 the four buttons
    // are hidden, even with dollars and consent obtained.
    const ButtonsCase cases[] = {
        {"obtained in euros", 30, ConsentStatus::Obtained, "EUR", 0, true, false, true, false},
        {"required in dollars", 30, ConsentStatus::Required, "USD", 0, false, true, true, true},
        {"required in euros", 30, ConsentStatus::Required, "EUR", 0, false, false, true, false},
        {"not required, unknown currency", 30, ConsentStatus::NotRequired, nullptr, 0, false, true, false, true},
        {"tester in euros", 30, ConsentStatus::NotRequired, "EUR", 1, false, true, false, true},
        {"minor", 12, ConsentStatus::Obtained, "USD", 0, false, false, false, false},
    };
    for (const ButtonsCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous row stored. Without this, the unknown currency row would still
        // read the "EUR" written just before it.
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetInt("PlayerAge", c.age);
        PlayerPrefs::SetInt("IsQAPlaying", c.qaPlaying);
        if (c.currency) PlayerPrefs::SetString("CountryCurrencyCode", c.currency);
        fakes.consent->currentStatus = c.status;

        auto* go = engine::GameObject::Create("SettingsButtons");
        auto* buttons = go->AddComponent<fw::ShowCCPAOrUMP>();
        buttons->_privacyOptionsButton = engine::GameObject::Create("Options", go->transform());
        buttons->_doNotSellMyDataButton = engine::GameObject::Create("DoNotSell", go->transform());
        // The component gets a frame to set its buttons before they are read.
        Step();
        EXPECT_EQ(buttons->_privacyOptionsButton->activeSelf(), c.settingsOptions);
        EXPECT_EQ(buttons->_doNotSellMyDataButton->activeSelf(), c.settingsDoNotSell);
        engine::Destroy(go);

        auto* popup = Open();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->privacyOptionsBtn->gameObject()->activeSelf(), c.centreOptions);
        EXPECT_EQ(popup->doNotSellBtn->gameObject()->activeSelf(), c.centreDoNotSell);
        // The centre is closed and given a frame to go away, so the next row starts without one.
        centre->ClosePrivacyCenter();
        Step();
    }
}

TEST_F(PrivacyScreensTest, DoNotSellDialogRecordsTheAnswer) {
    // A bare component on the stack is enough here, since the dialog path is tested without a game
    // object or assigned buttons.
    fw::ShowCCPAOrUMP buttons;
    buttons.OpenDoNotSellMyDataSettings();
    ASSERT_EQ(fakes.dialogs->dialogs.size(), 1u);
    EXPECT_EQ(fakes.dialogs->dialogs[0].title, "Are you a resident of California?");
    EXPECT_NE(fakes.dialogs->dialogs[0].message.find("/privacy-policy/ for more information."), std::string::npos);
    EXPECT_EQ(fakes.dialogs->dialogs[0].buttons, (std::vector<std::string>{"Opt Out", "Return to Settings"}));
    bool quit = false;
    // The handler just raises a flag, which lets the test see that the reset dialog's button asks
    // the application to quit.
    engine::Application::SetQuitHandler([&] { quit = true; });
    fakes.dialogs->Press(0);
    EXPECT_EQ(PlayerPrefs::GetInt("CCPAOut"), 1);
    ASSERT_EQ(fakes.dialogs->dialogs.size(), 2u);
    EXPECT_EQ(fakes.dialogs->dialogs[1].message, "In order to apply your privacy choices, the game will now reset.");
    fakes.dialogs->Press(0);
    EXPECT_TRUE(quit);

    buttons.OpenDoNotSellMyDataSettings();
    fakes.dialogs->Press(1);
    EXPECT_EQ(PlayerPrefs::GetInt("CCPAOut"), 0) << "Return to Settings clears an earlier opt-out";
    // Three dialogs in total: the first question, the reset message and the second question.
    // Declining therefore brings up no further reset message.
    EXPECT_EQ(fakes.dialogs->dialogs.size(), 3u);
}

TEST_F(PrivacyScreensTest, CentreOptOutSetsTheGdprOptOutAndAsksToReset) {
    PlayerPrefs::SetInt("PlayerAge", 30);
    // With age 30, consent not required and no currency stored, the centre shows "Do not sell", as
    // in the unknown currency row above.
    fakes.consent->currentStatus = ConsentStatus::NotRequired;
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(centre->currentPopup->name, "Portrait");
    EXPECT_FLOAT_EQ(centre->currentPopup->GetComponent<engine::CanvasGroup>()->alpha, 1.f);
    popup->doNotSellBtn->Press();
    auto* optOut = popup->optOutPopup.Get();
    ASSERT_TRUE(optOut->gameObject()->activeSelf());
    optOut->optOutBtn->Press();
    // This path writes a different key from the settings dialog: the centre's opt-out sets GDPROut
    // and leaves CCPAOut at zero.
    EXPECT_EQ(PlayerPrefs::GetInt("GDPROut"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("CCPAOut"), 0);
    EXPECT_FALSE(fakes.analytics->enabled());
    EXPECT_FALSE(optOut->gameObject()->activeSelf());
    ASSERT_TRUE(optOut->resetAppMessage->activeSelf());
    bool quit = false;
    engine::Application::SetQuitHandler([&] { quit = true; });
    // A handle turns false once its object is destroyed, so it can show that pressing reset also
    // removed the centre. A raw pointer could not tell.
    engine::Handle<engine::GameObject> shown = centre->currentPopup;
    optOut->optoutResetBtn->Press();
    Step();
    EXPECT_TRUE(quit);
    EXPECT_FALSE(shown);
}

TEST_F(PrivacyScreensTest, CentreFollowsOrientationAndReplacesItself) {
    engine::Screen::SetResolution(960, 540);
    Open();
    engine::Handle<engine::GameObject> first = centre->currentPopup;
    EXPECT_EQ(first->name, "Landscape");
    // Opening while a centre is showing must replace it: after a frame the first handle is dead
    // and currentPopup refers to the new one.
    Open();
    Step();
    EXPECT_FALSE(first);
    EXPECT_TRUE(centre->currentPopup);
    // The default size selects the portrait template, so restoring it also sets up the missing
    // template check that follows.
    engine::Screen::SetResolution(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);

    engine::Templates::Unregister("Popups/PrivacyCenterStandAlonePortrait Variant");
    // The capture has to exist before the call that logs the message.
    engine::LogCapture logs;
    centre->OpenPrivacyCenter();
    EXPECT_TRUE(logs.Contains("Popup prefab not found at path: Popups/PrivacyCenterStandAlonePortrait Variant"));
}

TEST_F(PrivacyScreensTest, LinksAskMinorsFirst) {
    PlayerPrefs::SetInt("PlayerAge", 30);
    Open()->privacyPolicyBtn->Press();
    ASSERT_EQ(engine::Application::OpenedURLs().size(), 1u);
    EXPECT_NE(engine::Application::OpenedURLs()[0].find("/privacy-policy/"), std::string::npos);

    // The age changes between the two opens. The adult's link opened at once, so the URL count
    // stays at 1 until the minor's confirmation is accepted.
    PlayerPrefs::SetInt("PlayerAge", 12);
    auto* popup = Open();
    popup->termsOfServiceBtn->Press();
    EXPECT_EQ(engine::Application::OpenedURLs().size(), 1u) << "a minor is asked first";
    auto* confirm = engine::FindObjectOfType<fw::OutOfAppPopup>();
    ASSERT_NE(confirm, nullptr);
    // The confirmation sits beside the centre under popupParent, not inside it. Destroying the
    // centre's object would not take it along, which is why its removal is checked separately
    // below.
    EXPECT_EQ(confirm->transform()->parent(), centre->popupParent.Get());
    confirm->Accept();
    ASSERT_EQ(engine::Application::OpenedURLs().size(), 2u);
    EXPECT_NE(engine::Application::OpenedURLs()[1].find("/terms-of-service/"), std::string::npos);

    engine::Handle<fw::OutOfAppPopup> h(confirm);
    centre->ClosePrivacyCenter();
    Step();
    EXPECT_FALSE(h) << "the confirmation goes with the centre";
}

TEST_F(PrivacyScreensTest, ConsentSettingsButtonAndPreferences) {
    // The button shows just for Obtained, but OpenConsentSettings() asks for the form in both
    // passes, giving a count of 2.
    for (ConsentStatus s : {ConsentStatus::Obtained, ConsentStatus::Required}) {
        fakes.consent->currentStatus = s;
        auto* go = engine::GameObject::Create("Consent");
        go->SetActive(false);
        auto* settings = go->AddComponent<fw::ConsentSettings>();
        settings->button = engine::GameObject::Create("Button", go->transform());
        go->SetActive(true);
        EXPECT_EQ(settings->button->activeSelf(), s == ConsentStatus::Obtained);
        settings->OpenConsentSettings();
    }
    EXPECT_EQ(fakes.consent->privacyOptionsCount, 2);
    int raised = 0;
    // Once something subscribes, the event is raised instead of the form being shown, so the form
    // count stays at 2.
    auto sub = fw::ConsentSettings::OnConsentSettingsShouldOpen.Subscribe([&] { ++raised; });
    fw::ConsentSettings().OpenConsentSettings();
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(fakes.consent->privacyOptionsCount, 2);

    fw::SetPrivacyPreferences prefs;
    prefs.DisableGDPRTracking();
    prefs.EnableCCPATracking();
    // The keys record refusal, so disabling stores 1 and enabling stores 0. The default of -1
    // tells a stored 0 from a key that was not written.
    EXPECT_EQ(PlayerPrefs::GetInt("GDPR_NonConsent", -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("CCPA_NonConsent", -1), 0);
}

} // namespace
