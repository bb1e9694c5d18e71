#pragma once
// The framework's settings: service addresses, the attribution key and secret, and the built-in
// QA codes. Defaults come from the packaged asset "Settings/Defaults"; a JSON settings file (the
// path in MIRELOT_SETTINGS, else settings.json in the data folder) overrides them member by
// member, and Set overrides both for the rest of the process (tests, the command line).
// Values are secrets as far as logging goes: nothing here ever logs or shows one.
#include <cstddef>
#include <string>
#include <string_view>

namespace fw {

class Settings {
public:
    static constexpr const char* kDefaultsResource = "Settings/Defaults";
    static constexpr const char* kFileName = "settings.json";
    static constexpr const char* kPathVariable = "MIRELOT_SETTINGS";
    static constexpr std::size_t kMaxFileBytes = 1024u * 1024u;

    // Keys.
    static constexpr const char* kAttributionKey = "attributionApiKey";
    static constexpr const char* kAttributionSecret = "attributionApiSecret";
    static constexpr const char* kGiveEverythingCode = "giveEverythingCode";
    static constexpr const char* kPointerOverlayCode = "pointerOverlayCode";
    static constexpr const char* kCrossLinesOverlayCode = "crossLinesOverlayCode";
    static constexpr const char* kRewardsUrl = "rewardsUrl";
    static constexpr const char* kQaServiceUrl = "qaServiceUrl";
    static constexpr const char* kQaModeCode = "qaModeCode";
    static constexpr const char* kQaMailDomain = "qaMailDomain";
    static constexpr const char* kCrossPromoServiceUrl = "crossPromoServiceUrl";
    // The studio's game catalogue, the whole address (its path is "/api/game/").
    static constexpr const char* kStudioGamesUrl = "studioGamesUrl";
    static constexpr const char* kPrivacyPolicyUrl = "privacyPolicyUrl";
    static constexpr const char* kTermsOfServiceUrl = "termsOfServiceUrl";
    static constexpr const char* kAdAppKeyAndroid = "adAppKeyAndroid";
    static constexpr const char* kAdAppKey = "adAppKey";
    static constexpr const char* kRewardedAdUnitAndroid = "rewardedAdUnitAndroid";
    static constexpr const char* kRewardedAdUnit = "rewardedAdUnit";

    // The text value of `key`; `fallback` when no layer holds a text under it.
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static void Set(std::string_view key, std::string value);
    // Reads the defaults and the file again on next use (overrides from Set are kept).
    static void Reload();
};

} // namespace fw
