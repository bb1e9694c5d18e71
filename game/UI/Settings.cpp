/*
 * Fills the settings page from stored preferences when it is enabled and writes the player's
 * changes back to them. The language label is set on enabling and again on LanguageChanged. The
 * support mail is built in steps: SendSupportEmail gathers the facts, SupportMailLink turns them
 * into a link without reading any other state, and OpenOutOfAppLink decides whether the player
 * must confirm first.
 */
#include "game/UI/Settings.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Application.h"
#include "engine/core/Culture.h"
#include "engine/core/SystemLanguage.h"
#include "engine/net/Url.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/FindObjects.h"

#include "framework/Core/CCPA.h"
#include "framework/Core/Settings.h"
#include "framework/PopupManager/OutOfAppPopup.h"
#include "framework/SplashScreen/PrivacyCenterController.h"

#include "game/Audio/AudioManager.h"
#include "game/Notifications/NotificationController.h"
#include "game/Text/LanguageWizard.h"
#include "game/UI/Localization/UpdateText.h"
#include "game/UI/OutOfAppLink.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace game {
namespace {

constexpr const char* kLineBreak = "\r\n";

// Turns any plus that Url::Escape leaves for a space into %20, since mail programs may show a plus
// in a mailto link literally.
std::string Escaped(std::string_view text) {
    std::string s = engine::Url::Escape(text);
    for (std::size_t at = s.find('+'); at != std::string::npos; at = s.find('+', at)) s.replace(at, 1, "%20");
    return s;
}

std::string Upper(std::string s) {
    // toupper is undefined for a negative char, so each byte goes in as unsigned.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

} // namespace

float Settings::VolumeFor(float slider) {
    const float clamped = std::clamp(slider, 0.f, 1.f);
    // The small addend keeps float error from losing a step: a product of 2.99999 still floors to
    // 3 and gives 0.15. A slider at 0.79 makes 15.8, floors to 15 and gives 0.75.
    return std::floor(clamped * 20.f + 1e-4f) / 20.f;
}

std::string Settings::SupportAddress(bool minor) {
    return fw::Settings::GetString(minor ? kSupportEmailMinorsKey : kSupportEmailKey);
}

std::string Settings::SupportMailLink(const MailFacts& f) {
    const std::string subject = Upper(f.product) + "- " + f.version;
    std::string body = "The next information will help us understand your issue. You can delete any information "
                       "that you don't feel comfortable sharing.";
    body += std::string(kLineBreak) + kLineBreak;
    body += "System: " + f.model + " - " + f.os + kLineBreak;
    body += "Language: " + f.language + kLineBreak;
    // The mark after the battery figure carries the age group, minus for a minor and plus
    // otherwise. The level is a fraction, so 0.5 becomes 50.
    body += "Battery Level: " + engine::Culture::ToString(f.battery * 100.f) + (f.minor ? " -" : " +") + kLineBreak;
    body += "Memory: " + std::to_string(f.memoryMb) + kLineBreak;
    body += "Please make sure to check your Spam folder in case you don\u2019t hear from us soon.";
    return "mailto:" + Escaped(f.address) + "?subject=" + Escaped(subject) + "&body=" + Escaped(body);
}

void Settings::OnEnable() {
    if (auto* slider = VolumeSlider.Get())
        slider->SetValueWithoutNotify(engine::PlayerPrefs::GetFloat(AudioManager::musicLevelKey, kDefaultMusicLevel));
    // The stored number is a lock: 1 means off, so a player with nothing stored sees the toggle
    // on. Setting it without notifying keeps the page from reacting to its own setup.
    if (auto* toggle = NotificationToggle.Get())
        toggle->SetIsOnWithoutNotify(engine::PlayerPrefs::GetInt(NotificationController::lockKey, 0) != 1);
    if (auto* help = helpButtonText.Get()) UpdateText(*help, SupportAddress(fw::CCPA::isMinor()), 0);
    SetFlag();
    if (!alertBox) alertBox = engine::FindObjectOfType<fw::OutOfAppPopup>(true);
}

void Settings::Start() {
    // The callbacks hold a handle instead of `this`, so one that runs after the page is destroyed
    // finds nothing and does nothing.
    engine::Handle<Settings> self(this);
    if (auto* button = PrivacyCenterButton.Get())
        button->onClick.AddListener([self] {
            if (auto* s = self.Get()) s->OpenPrivacyCenter();
        });
    languageSub_ = LanguageWizard::LanguageChanged.Subscribe([self] {
        if (auto* s = self.Get()) s->SetFlag();
    });
}

void Settings::SetVolume() {
    auto* slider = VolumeSlider.Get();
    if (!slider) return;
    const float level = VolumeFor(slider->value());
    engine::PlayerPrefs::SetFloat(AudioManager::musicLevelKey, level);
    engine::AudioListener::volume = level;
}

void Settings::ToggleNotification() {
    auto* toggle = NotificationToggle.Get();
    if (!toggle) return;
    engine::PlayerPrefs::SetInt(NotificationController::lockKey, toggle->isOn() ? 0 : 1);
}

void Settings::SendSupportEmail() {
    const bool minor = fw::CCPA::isMinor();
    MailFacts facts;
    facts.address = SupportAddress(minor);
    facts.product = engine::Application::productName();
    facts.version = engine::Application::version();
    facts.minor = minor;
    // Clamped before the cast so the number stays within the enum's range; anything above Unknown
    // is reported as Unknown.
    facts.language = std::string(engine::ToString(static_cast<engine::SystemLanguage>(
        std::clamp(LanguageWizard::currentLanguage(), 0, static_cast<int>(engine::SystemLanguage::Unknown)))));
    if (auto device = engine::platform::Platform::deviceInfo()) {
        facts.model = device->model();
        facts.os = device->operatingSystem();
        facts.battery = device->batteryLevel();
        facts.memoryMb = device->memorySize();
    }
    OpenOutOfAppLink(SupportMailLink(facts), alertBox.Get());
}

void Settings::OpenPrivacyCenter() {
    if (auto* privacy = privacyCenterController.Get()) privacy->OpenPrivacyCenter();
}

void Settings::SetFlag() {
    const int current = LanguageWizard::currentLanguage();
    // The first entry for the current language wins, so a duplicate further down is ignored.
    for (const languageFlag& entry : allFlags) {
        if (entry.language != current) continue;
        if (auto* label = languageText.Get()) UpdateText(*label, entry.languageName, 0);
        return;
    }
    if (auto* image = flag.Get()) image->sprite = englishFlag;
}

} // namespace game
