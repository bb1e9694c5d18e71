// The settings page's rules, the support mail's text, the rating prompt's answers and the pet's
// name, on a small page of the test's own.
#include "engine/core/Application.h"
#include "engine/net/Url.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Toggle.h"

#include "framework/PopupManager/OutOfAppPopup.h"

#include "game/Audio/AudioManager.h"
#include "game/Notifications/NotificationController.h"
#include "game/Text/LanguageWizard.h"
#include "game/UI/EditInputField.h"
#include "game/UI/RateMe.h"
#include "game/UI/Settings.h"
#include "game/UI/Switchboard/CanvasManager.h"

#include "support/HeadlessFixture.h"

#include <gtest/gtest.h>

using namespace game;
using engine::GameObject;
using engine::PlayerPrefs;

namespace {

class SettingsPageTest : public engine::test::HeadlessTest {
protected:
    // The object is switched off before Settings is added, so the widgets and flags can be wired
    // while the page is still hidden. A test shows the page itself with SetActive(true), after
    // storing whatever values it needs, because that is when the page reads them.
    Settings* MakePage() {
        GameObject* page = GameObject::Create("Settings");
        page->SetActive(false);
        auto* settings = page->AddComponent<Settings>();
        settings->VolumeSlider = GameObject::Create("Volume", page->transform())->AddComponent<engine::Slider>();
        settings->NotificationToggle = GameObject::Create("Toggle", page->transform())->AddComponent<engine::Toggle>();
        settings->languageText = GameObject::Create("Name", page->transform())->AddComponent<engine::TextLabel>();
        settings->flag = GameObject::Create("Flag", page->transform())->AddComponent<engine::Image>();
        settings->englishFlag = engine::Sprite::Create("English", engine::PixelBuffer(4, 4));
        // Id 20 is left out so that a test can pick a language with no entry. The sprites here are
        // null, so a flag equal to englishFlag can't have come from this list.
        settings->allFlags = {{10, nullptr, "English"}, {34, nullptr, "Español"}, {5, nullptr, "Bahasa Melayu"}};
        return settings;
    }
    // A leave-the-app confirmation in the scene, with its panel.
    fw::OutOfAppPopup* Confirmation() {
        GameObject* go = GameObject::Create("OutOfAppPopup");
        auto* popup = go->AddComponent<fw::OutOfAppPopup>();
        popup->panel = GameObject::Create("Panel", go->transform());
        return popup;
    }
};

TEST_F(SettingsPageTest, VolumeStepsDownToTheTwentieth) {
    // The level is cut down to a multiple of 0.05, not rounded to the nearest: 0.737 holds 14
    // whole steps and gives 0.70, 0.999 holds 19 and gives 0.95. An exact step such as 0.05 must
    // not lose a step to float error, and 1.7 is held to 1.
    const std::pair<float, float> cases[] = {{0.737f, 0.7f}, {0.999f, 0.95f}, {1.f, 1.f},
                                             {0.f, 0.f},     {0.05f, 0.05f},  {1.7f, 1.f}};
    for (const auto& [slider, stored] : cases) EXPECT_FLOAT_EQ(Settings::VolumeFor(slider), stored) << slider;

    Settings* settings = MakePage();
    settings->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(settings->VolumeSlider->value(), Settings::kDefaultMusicLevel); // absent reads 0.8
    // Moving the slider without its change event leaves the direct SetVolume call as the source of
    // the stored level checked below.
    settings->VolumeSlider->SetValueWithoutNotify(0.737f);
    settings->SetVolume();
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(AudioManager::musicLevelKey), 0.7f);
}

TEST_F(SettingsPageTest, NotificationSwitchReadsAbsentAsOnAndStoresTheLock) {
    Settings* settings = MakePage();
    settings->gameObject()->SetActive(true);
    EXPECT_TRUE(settings->NotificationToggle->isOn());
    // The toggle says whether notifications are on while the key holds a lock, so the two are
    // inverted: off stores 1 and on stores 0.
    settings->NotificationToggle->SetIsOnWithoutNotify(false);
    settings->ToggleNotification();
    // The fallback of -1 tells a key that was not written from a stored 0 or 1.
    EXPECT_EQ(PlayerPrefs::GetInt(NotificationController::lockKey, -1), 1);
    settings->NotificationToggle->SetIsOnWithoutNotify(true);
    settings->ToggleNotification();
    EXPECT_EQ(PlayerPrefs::GetInt(NotificationController::lockKey, -1), 0);
    // Shown again, the page reads the lock.
    PlayerPrefs::SetInt(NotificationController::lockKey, 1);
    // The toggle was left on above, so reading it as off after the page is hidden and shown proves
    // that it was set again from the stored lock.
    settings->gameObject()->SetActive(false);
    settings->gameObject()->SetActive(true);
    EXPECT_FALSE(settings->NotificationToggle->isOn());
}

TEST_F(SettingsPageTest, LanguageNameFollowsTheLanguageAndAnUnlistedOneShowsTheEnglishFlag) {
    Settings* settings = MakePage();
    settings->gameObject()->SetActive(true);
    Step();
    EXPECT_EQ(settings->languageText->text, "English");
    // No frame runs between SetLanguage and the check, so the page has to update inside the call.
    LanguageWizard::SetLanguage(34);
    EXPECT_EQ(settings->languageText->text, "Español");
    LanguageWizard::SetLanguage(20); // Indonesian has no flag of its own
    // A language without an entry changes the flag but leaves the last name standing, here the one
    // for 34.
    EXPECT_EQ(settings->languageText->text, "Español");
    EXPECT_EQ(settings->flag->sprite, settings->englishFlag);
}

TEST_F(SettingsPageTest, SupportMailCarriesTheDeviceFactsEscaped) {
    Settings::MailFacts facts{"help@example.org", "Mirelot", "0.1.0", "Test Model", "Linux Test",
                              "Spanish",          0.5f,      4096,    false};
    const std::string link = Settings::SupportMailLink(facts);
    // The subject joins the upper-cased game name and the version. The @ of the address and the
    // space must be percent-escaped, as %40 and %20.
    const std::string prefix = "mailto:help%40example.org?subject=MIRELOT-%200.1.0&body=";
    ASSERT_EQ(link.rfind(prefix, 0), 0u) << link;
    // In a mailto link a plus sign is a literal plus, not a space, so spaces can't be written that
    // way. The plus in the battery line must itself arrive escaped, which the unescaped body below
    // confirms.
    EXPECT_EQ(link.find('+'), std::string::npos);
    EXPECT_EQ(link.find(' '), std::string::npos);
    const std::string body = engine::Url::Unescape(link.substr(prefix.size()));
    // The battery fraction is printed as a percentage, 0.5 as 50, and the sign after it carries
    // the minor flag: + for false, - for true. Lines are parted by CRLF.
    EXPECT_EQ(body, "The next information will help us understand your issue. You can delete any information that you "
                    "don't feel comfortable sharing.\r\n\r\nSystem: Test Model - Linux Test\r\nLanguage: Spanish\r\n"
                    "Battery Level: 50 +\r\nMemory: 4096\r\nPlease make sure to check your Spam folder in case you "
                    "don\u2019t hear from us soon.");
    facts.minor = true;
    EXPECT_NE(engine::Url::Unescape(Settings::SupportMailLink(facts)).find("Battery Level: 50 -\r\n"),
              std::string::npos);
}

TEST_F(SettingsPageTest, AMinorSeesTheConfirmationBeforeTheMailOpens) {
    Settings* settings = MakePage();
    auto* confirm = Confirmation();
    settings->gameObject()->SetActive(true);
    PlayerPrefs::SetInt("PlayerAge", 12);
    // Later checks compare with this count, so addresses opened earlier don't disturb them.
    const std::size_t before = engine::Application::OpenedURLs().size();
    settings->SendSupportEmail();
    // For a minor the request stops at the popup; the mail link is opened by Accept and not
    // before.
    EXPECT_EQ(engine::Application::OpenedURLs().size(), before);
    EXPECT_TRUE(confirm->panel->activeSelf());
    confirm->Accept();
    ASSERT_EQ(engine::Application::OpenedURLs().size(), before + 1);
    EXPECT_EQ(engine::Application::OpenedURLs().back().rfind("mailto:", 0), 0u);
    // An adult's mail opens at once.
    PlayerPrefs::SetInt("PlayerAge", 30);
    settings->SendSupportEmail();
    // One address came from the accepted popup and one from the adult's direct call, hence two
    // more than at the start.
    EXPECT_EQ(engine::Application::OpenedURLs().size(), before + 2);
}

TEST_F(SettingsPageTest, RateAnswersDecideWhetherThePromptComesBack) {
    GameObject* hud = GameObject::Create("HUD");
    auto* cm = hud->AddComponent<CanvasManager>();
    cm->hud.mainUI = GameObject::Create("MainUI", hud->transform());
    cm->book.rateUs = GameObject::Create("RateUs", hud->transform());
    auto* rate = cm->book.rateUs->AddComponent<RateMe>();
    struct Case {
        const char* name;
        void (RateMe::*answer)();
        int stored;
        bool comesBack;
    } cases[] = {{"later", &RateMe::RemindLater, 1, true},
                 {"no", &RateMe::DontRate, 0, false},
                 {"yes", &RateMe::Rate, 2, false}};
    // One prompt serves the three answers, so the rows share the stored key and must leave it
    // ready for the next row.
    for (const Case& c : cases) {
        cm->OpenRateMe(2);
        ASSERT_TRUE(cm->book.rateUs->activeSelf()) << c.name;
        EXPECT_FALSE(cm->hud.mainUI->activeSelf()) << c.name;
        (rate->*c.answer)();
        EXPECT_EQ(PlayerPrefs::GetInt(CanvasManager::rateUsLaterKey), c.stored) << c.name;
        EXPECT_TRUE(cm->hud.mainUI->activeSelf()) << c.name;
        EXPECT_FALSE(cm->book.rateUs->activeSelf()) << c.name;
        // Attempt 5 is one at which the prompt is due, just like attempt 2, so whether it opens
        // now depends on the stored answer alone: 1 asks again, 0 and 2 do not.
        cm->OpenRateMe(5);
        EXPECT_EQ(cm->book.rateUs->activeSelf(), c.comesBack) << c.name;
        // Putting the key back to 1 and hiding the prompt lets the next row open it, whatever this
        // row's answer stored.
        PlayerPrefs::SetInt(CanvasManager::rateUsLaterKey, 1);
        cm->book.rateUs->SetActive(false);
    }
    // "Yes" opened the store page.
    ASSERT_FALSE(engine::Application::OpenedURLs().empty());
    EXPECT_EQ(engine::Application::OpenedURLs().back(), RateMe::storeurl());
    EXPECT_EQ(RateMe::storeurl().rfind("https://", 0), 0u);
}

TEST_F(SettingsPageTest, PetNameDefaultsAndStoresWhatWasTypedEvenEmpty) {
    auto* field = GameObject::Create("Name")->AddComponent<engine::InputField>();
    field->textComponent = engine::Handle<engine::Graphic>(field->gameObject()->AddComponent<engine::TextLabel>());
    auto* edit = field->gameObject()->AddComponent<EditInputField>();
    edit->petName = field;
    // The field is assigned before this frame runs, and the frame is what fills in the default
    // name and locks the field.
    Step();
    EXPECT_EQ(field->text(), "Ruruvirad");
    EXPECT_TRUE(field->readOnly);
    edit->EditText();
    EXPECT_FALSE(field->readOnly);
    field->SetText("Pip");
    edit->StopEditText();
    EXPECT_EQ(PlayerPrefs::GetString(EditInputField::PetNameKey), "Pip");
    EXPECT_TRUE(field->readOnly);
    edit->EditText();
    field->SetText("");
    edit->StopEditText();
    // HasKey separates a stored empty name from a missing one. StoredName must then return the
    // empty text and not fall back to the default.
    EXPECT_TRUE(PlayerPrefs::HasKey(EditInputField::PetNameKey));
    EXPECT_EQ(EditInputField::StoredName(), "");
}

} // namespace
