#pragma once
// The framework's own cheats: the cheat menu, server cheats by name, device registration and
// verification, snapshot download, the touch overlay and the two privacy dialogs.
#include "framework/CheatsSystem/CheatDefinition.h"

#include <string>

namespace fw {

class QuenframeworkCheats : public CheatDefinition {
public:
    static constexpr const char* kGuid = "9D99A232-12D2-4E5C-B411-698E98A24CE7";

    static void ShowCheatsPopup();
    static void RunCheat(std::string cheat, std::string parameter);
    static void SubscribeUser(std::string email);
    static void VerifyUser(std::string key);
    static void DownloadSnapshot(std::string key);
    static void TogglePointerOverlay(bool withCross);
    static void OpenCCPAPopup();
    static void OpenGDPRPopup();

    // Not cheats: used by the dialogs.
    static void SetGDPRTracking(bool value);
    static void SetCCPATracking(bool value);
    static void QuitApp();
    static void EnableGDPRTracking();
    static void DisableGDPRTracking();
    static void EnableCCPATracking();
    static void DisableCCPATracking();

    // A key of exactly six characters that reads as a 32-bit integer.
    static bool IsValidKey(const std::string& key);
    // The address SubscribeUser sends: lower case, with "@" and the studio's mail domain added
    // to a bare name.
    static std::string SubscriptionAddress(const std::string& email);

    static void Register();
};

} // namespace fw
