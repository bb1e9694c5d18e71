#pragma once
// The framework's wrapper of the attribution service: starts it with the key and secret of the
// set-up data (from the settings, never logged), stops or resumes its tracking by the player's
// minor status, and sends the few events the app reports. One per run: the first created.
#include "engine/json/Json.h"
#include "engine/platform/IPurchases.h"
#include "engine/platform/ImpressionData.h"
#include "engine/scene/MonoBehaviour.h"

#include <optional>
#include <string>

namespace fw {

class SingularManager : public engine::MonoBehaviour {
public:
    static inline engine::Handle<SingularManager> Instance;

    // The service's key and secret as set on the object; replaced by the set-up data's when both
    // of those are given.
    std::string apiKey;
    std::string apiSecret;

    static void RunEnablerRules();
    static void TutorialCompleteEvent();
    static void LevelUpEvent(int level);
    static void CustomEventWithAttributes(const std::string& eventName, const engine::Json& attributes);
    static void InAppPurchaseEvent(const std::optional<engine::platform::Product>& order);
    static void IronSourceAdRevenue(const engine::platform::ImpressionData& impression);

    // Initialises the service with the key and secret in use (the manager's, else the set-up
    // data's).
    static void InitializeService();

protected:
    void Awake() override;
    void OnEnable() override;
};

} // namespace fw
