#pragma once
// The framework's set-up asset "BasicPackage/BasicSetupData": what the splash, the popup
// controller, the privacy centre, the attribution wrapper and the localised texts read. The
// packaged JSON names templates and the splash sprite by resource path; the attribution key and
// secret are not in it but come from the settings (never logged).
#include "engine/scene/Template.h"

#include <memory>
#include <string>
#include <string_view>

namespace fw {

class BasicSetupData {
public:
    static constexpr const char* assetPath = "BasicPackage/BasicSetupData";

    std::string gameName;
    bool loadScreenBefore = false;
    std::string gameSplashSprite; // resource path of the sprite; empty: none
    bool adjustImage = false;
    bool sceneAsImage = false;
    engine::Template GDPR;
    engine::Template NumericAgeGate;
    engine::Template AttPrePrompt;
    engine::Template AppExitPopup;
    engine::Template PrivacyCenterPortrait;
    engine::Template PrivacyCenterLandscape;
    std::string singularAPIKey;
    std::string singularAPISecret;
    std::string androidTenjinSDKKey;
    std::string iosTenjinSDKKey;
    std::string GADApplicationIdentifier;
    bool isGlobalAudience = false;
    bool ESRBVerified = false;

    // The packaged asset; null when it is missing (or does not read: logged).
    static std::shared_ptr<BasicSetupData> Load();
    // The packaged asset, or, with the warning "BasicSetupData is not created yet", a new one
    // with default values.
    static std::shared_ptr<BasicSetupData> GetCurrentData();
    // Reads the asset's JSON (members missing or of the wrong kind keep their defaults) and fills
    // the attribution key and secret from the settings; null when the text is not an object.
    static std::shared_ptr<BasicSetupData> FromJson(std::string_view text);
};

} // namespace fw
