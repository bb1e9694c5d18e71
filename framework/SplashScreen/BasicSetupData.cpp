/*
 * Supplies the set-up data from one of three sources: an object registered with the resources, the
 * packaged JSON, or defaults. GetCurrentData asks Load, and Load hands packaged text to FromJson,
 * which copies members by name and then adds the attribution values from the settings. Load and
 * FromJson may return null; GetCurrentData does not. Nothing is cached here, so without a
 * registered object each call parses the asset again.
 */
#include "framework/SplashScreen/BasicSetupData.h"

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/scene/Resources.h"

#include "framework/Core/Settings.h"

namespace fw {
namespace {

// Leaves `out` untouched for a missing or empty path, so the template keeps its default state.
void ReadTemplate(const engine::Json& j, const char* name, engine::Template& out) {
    std::string path;
    if (engine::ReadMember(j, name, path) && !path.empty()) out = engine::Template(path);
}

} // namespace

std::shared_ptr<BasicSetupData> BasicSetupData::FromJson(std::string_view text) {
    auto parsed = engine::ParseJson(text);
    // A valid JSON array or number is refused too, since the members are looked up by name.
    if (!parsed.ok() || !parsed.value.is_object()) {
        engine::Log::Error("BasicSetupData: the asset is not a JSON object");
        return nullptr;
    }
    const engine::Json& j = parsed.value;
    auto data = std::make_shared<BasicSetupData>();
    engine::ReadMember(j, "gameName", data->gameName);
    engine::ReadMember(j, "loadScreenBefore", data->loadScreenBefore);
    engine::ReadMember(j, "gameSplashSprite", data->gameSplashSprite);
    engine::ReadMember(j, "adjustImage", data->adjustImage);
    engine::ReadMember(j, "sceneAsImage", data->sceneAsImage);
    ReadTemplate(j, "GDPR", data->GDPR);
    ReadTemplate(j, "NumericAgeGate", data->NumericAgeGate);
    ReadTemplate(j, "AttPrePrompt", data->AttPrePrompt);
    ReadTemplate(j, "AppExitPopup", data->AppExitPopup);
    ReadTemplate(j, "PrivacyCenterPortrait", data->PrivacyCenterPortrait);
    ReadTemplate(j, "PrivacyCenterLandscape", data->PrivacyCenterLandscape);
    engine::ReadMember(j, "androidTenjinSDKKey", data->androidTenjinSDKKey);
    engine::ReadMember(j, "iosTenjinSDKKey", data->iosTenjinSDKKey);
    engine::ReadMember(j, "GADApplicationIdentifier", data->GADApplicationIdentifier);
    engine::ReadMember(j, "isGlobalAudience", data->isGlobalAudience);
    engine::ReadMember(j, "ESRBVerified", data->ESRBVerified);
    // Secrets live in the settings, not in the packaged asset.
    data->singularAPIKey = Settings::GetString(Settings::kAttributionKey);
    data->singularAPISecret = Settings::GetString(Settings::kAttributionSecret);
    return data;
}

// A registered object is returned as it stands; only the JSON route fills in the attribution
// values.
std::shared_ptr<BasicSetupData> BasicSetupData::Load() {
    // Content may register a ready-made object (tests, scene builders); else the packaged JSON.
    if (auto registered = engine::Resources::Load<BasicSetupData>(assetPath)) return registered;
    auto text = engine::Resources::LoadText(assetPath);
    if (!text) return nullptr;
    return FromJson(*text);
}

std::shared_ptr<BasicSetupData> BasicSetupData::GetCurrentData() {
    if (auto data = Load()) return data;
    engine::Log::Warning("BasicSetupData is not created yet");
    // The attribution values are empty in this object, because the settings are read only in
    // FromJson.
    return std::make_shared<BasicSetupData>();
}

} // namespace fw
