/*
 * Claims the single manager instance, hands the credentials to the platform's attribution service
 * and settles whether that service tracks. Awake picks the surviving object and its key pair;
 * OnEnable then runs the rules, which initialise the service before stopping or resuming it. The
 * event methods are static, keep no state here and pass their data straight to the platform
 * service, so they need no manager object.
 */
#include "framework/Basic/SingularManager.h"

#include "engine/core/Application.h"
#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"

#include "framework/Core/CCPA.h"
#include "framework/SplashScreen/BasicSetupData.h"

namespace fw {

using engine::platform::Platform;

void SingularManager::Awake() {
    // The check lets the same object through again; a second one destroys its own game object and
    // returns before it can overwrite Instance.
    if (Instance && Instance.Get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    Instance = this;
    engine::DontDestroyOnLoad(gameObject());
    auto data = BasicSetupData::GetCurrentData();
    // The pair is replaced together or not at all, so a set-up with just one half filled in never
    // mixes its key with the object's own secret.
    if (!data->singularAPIKey.empty() && !data->singularAPISecret.empty()) {
        apiKey = data->singularAPIKey;
        apiSecret = data->singularAPISecret;
    }
}

void SingularManager::OnEnable() {
    // A copy about to destroy itself starts nothing.
    if (Instance.Get() != this) return;
    RunEnablerRules();
}

// Works without a manager too: with no Instance both strings stay empty and the set-up data
// supplies them. One missing half is enough to drop the other, so an object with a key but no
// secret uses the set-up data's key as well.
void SingularManager::InitializeService() {
    std::string key, secret;
    if (Instance) {
        key = Instance->apiKey;
        secret = Instance->apiSecret;
    }
    if (key.empty() || secret.empty()) {
        auto data = BasicSetupData::GetCurrentData();
        key = data->singularAPIKey;
        secret = data->singularAPISecret;
    }
    Platform::attribution()->Initialize(key, secret);
}

void SingularManager::RunEnablerRules() {
    if (engine::Application::isEditor()) {
        engine::Log::Info("Singular. Not Initializing in editor");
        return;
    }
    auto service = Platform::attribution();
    if (service->IsInitialized()) return;
    engine::Log::Info("Singular. InitializeSingularSDK()");
    InitializeService();
    // For a global audience the age is not looked at and tracking resumes. Otherwise there are
    // three outcomes: no stored age leaves the method with neither StopAllTracking nor
    // ResumeAllTracking called, a minor's tracking is stopped, and anyone else falls through to
    // the resume below.
    if (!BasicSetupData::GetCurrentData()->isGlobalAudience) {
        if (!engine::PlayerPrefs::HasKey(CCPA::PlayerAgeKey)) return;
        if (CCPA::isMinor()) {
            engine::Log::Info("Singular. StopAllTracking()");
            service->StopAllTracking();
            return;
        }
    }
    engine::Log::Info("Singular. ResumeAllTracking()");
    service->ResumeAllTracking();
}

void SingularManager::TutorialCompleteEvent() {
    engine::Log::Info("Singular. TutorialCompleteEvent.");
    Platform::attribution()->Event("sng_tutorial_complete", engine::Json{{"sng_attr_success", "true"}});
}

void SingularManager::LevelUpEvent(int level) {
    engine::Log::Info("Singular. LevelUpEvent.");
    // The level travels as text: level 12 is sent as "12".
    Platform::attribution()->Event("sng_level_achieved", engine::Json{{"sng_attr_level", std::to_string(level)}});
}

void SingularManager::CustomEventWithAttributes(const std::string& eventName, const engine::Json& attributes) {
    engine::Log::Info("Singular. EventWithAttributes. Event: " + eventName);
    Platform::attribution()->Event(eventName, attributes);
}

void SingularManager::InAppPurchaseEvent(const std::optional<engine::platform::Product>& order) {
    // Without an order nothing is sent; the warning is the sole trace.
    if (!order) {
        engine::Log::Warning("Singular. InAppPurchaseEvent: order is null");
        return;
    }
    engine::Log::Info("Singular. InAppPurchaseEvent");
    engine::platform::AttributionPurchase purchase;
    purchase.productId = order->definition.id;
    purchase.transactionId = order->transactionId;
    purchase.currency = order->metadata.isoCurrencyCode;
    purchase.price = order->metadata.localizedPrice;
    purchase.receipt = order->receipt;
    Platform::attribution()->InAppPurchase(purchase);
}

void SingularManager::IronSourceAdRevenue(const engine::platform::ImpressionData& impression) {
    // The currency is fixed, so the impression's revenue is passed on as dollars with no
    // conversion. An impression without a revenue is still reported, with 0.
    engine::platform::AttributionAdRevenue record;
    record.adPlatform = "IronSource";
    record.currency = "USD";
    // The service takes single precision.
    record.revenue = static_cast<double>(static_cast<float>(impression.revenue.value_or(0.0)));
    record.adUnitId = impression.instanceId;
    record.adUnitName = impression.instanceName;
    record.impressionId = impression.auctionId;
    record.networkName = impression.adNetwork;
    record.placementName = impression.placement;
    record.adType = impression.adFormat;
    // Logs the narrowed figure that is sent, not the impression's own: 0.1 shows up here as
    // roughly 0.10000000149.
    engine::Log::Info("Singular. IronSourceAdRevenue: " + engine::Culture::ToString(record.revenue));
    Platform::attribution()->AdRevenue(record);
}

} // namespace fw
