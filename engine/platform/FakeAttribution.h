/*
 * Records attribution calls twice over: `calls` holds short labels that show the order across
 * kinds, while the typed lists hold the full data of events, purchases and ad revenue. The two
 * flags follow Initialize and the stop and resume calls.
 */
#pragma once
// Attribution for tests: records every call.
#include "engine/platform/IAttribution.h"

#include <utility>
#include <vector>

namespace engine::platform {

class FakeAttribution : public IAttribution {
public:
    // "initialize", "stop", "resume", "event:<name>", "purchase:<id>", "adRevenue"
    std::vector<std::string> calls;
    std::vector<std::pair<std::string, Json>> events;
    std::vector<AttributionPurchase> purchases;
    std::vector<AttributionAdRevenue> adRevenues;
    std::string apiKey, secret;
    bool initialized = false;
    bool stopped = false;

    void Initialize(const std::string& key, const std::string& sec) override {
        apiKey = key;
        secret = sec;
        // Takes effect at once, with no callback to wait for, and whatever the key and secret are.
        initialized = true;
        calls.push_back("initialize");
    }
    bool IsInitialized() override { return initialized; }
    void StopAllTracking() override {
        stopped = true;
        calls.push_back("stop");
    }
    void ResumeAllTracking() override {
        stopped = false;
        calls.push_back("resume");
    }
    bool IsAllTrackingStopped() override { return stopped; }
    void Event(const std::string& name, const Json& attributes = {}) override {
        // Events are recorded even while `stopped` is true, so a test can see what the caller sent
        // after stopping.
        events.emplace_back(name, attributes);
        calls.push_back("event:" + name);
    }
    // The second argument has no name and is not recorded.
    void InAppPurchase(const AttributionPurchase& purchase, const Json& = {}) override {
        purchases.push_back(purchase);
        calls.push_back("purchase:" + purchase.productId);
    }
    void AdRevenue(const AttributionAdRevenue& revenue) override {
        adRevenues.push_back(revenue);
        calls.push_back("adRevenue");
    }
};

} // namespace engine::platform
