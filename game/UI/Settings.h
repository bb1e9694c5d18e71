#pragma once
// The book's settings page: the music volume, the notification switch, the current language's
// name over the language flags, the support mail and the privacy centre.
#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Toggle.h"

#include <memory>
#include <string>
#include <vector>

namespace fw {
class OutOfAppPopup;
class PrivacyCenterController;
} // namespace fw

namespace game {

class Settings : public engine::MonoBehaviour {
public:
    // Where the support addresses come from in the game's settings file.
    static constexpr const char* kSupportEmailKey = "supportEmail";
    static constexpr const char* kSupportEmailMinorsKey = "supportEmailMinors";
    static constexpr float kDefaultMusicLevel = 0.8f;

    struct languageFlag {
        int language = 10;
        std::shared_ptr<engine::Sprite> flag;
        std::string languageName;
    };

    engine::Handle<engine::Slider> VolumeSlider;
    engine::Handle<engine::Toggle> NotificationToggle;
    std::vector<languageFlag> allFlags;
    std::shared_ptr<engine::Sprite> englishFlag;
    engine::Handle<engine::Image> flag;
    engine::Handle<engine::TextLabel> languageText;
    engine::Handle<engine::TextLabel> helpButtonText;
    engine::Handle<engine::Button> PrivacyCenterButton;
    engine::Handle<fw::PrivacyCenterController> privacyCenterController;
    engine::Handle<fw::OutOfAppPopup> alertBox;

    void SetVolume();
    void ToggleNotification();
    void SendSupportEmail();
    void OpenPrivacyCenter();
    void SetFlag();

    // The volume a slider value stores: down to a step of 0.05.
    static float VolumeFor(float slider);
    static std::string SupportAddress(bool minor);
    // The whole mailto: link for a player.
    struct MailFacts {
        std::string address, product, version, model, os, language;
        float battery = 0.f;
        int memoryMb = 0;
        bool minor = false;
    };
    static std::string SupportMailLink(const MailFacts& facts);

protected:
    void OnEnable() override;
    void Start() override;

private:
    engine::Subscription languageSub_;
};

} // namespace game
