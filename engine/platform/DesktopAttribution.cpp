/*
 * Stands in for an attribution service by writing each call to the log. The reporting methods
 * share one gate, stopped_: while it is set they return before building any text, and what they
 * were given is lost, not queued for the resume. They do not look at initialized_, so events sent
 * before Initialize are logged too.
 */
#include "engine/platform/DesktopAttribution.h"

#include "engine/core/Culture.h"
#include "engine/core/Log.h"

namespace engine::platform {

void DesktopAttribution::Initialize(const std::string& apiKey, const std::string& secret) {
    initialized_ = true;
    // Missing keys change only this message; the service counts as initialized either way.
    Log::Info(apiKey.empty() || secret.empty() ? "Attribution: started without keys" : "Attribution: started");
}

void DesktopAttribution::StopAllTracking() {
    stopped_ = true;
    Log::Info("Attribution: all tracking stopped");
}

void DesktopAttribution::ResumeAllTracking() {
    stopped_ = false;
    Log::Info("Attribution: all tracking resumed");
}

void DesktopAttribution::Event(const std::string& name, const Json& attributes) {
    if (stopped_) return;
    // Null attributes add nothing to the line, not even the space.
    Log::Info("Attribution event: " + name + (attributes.is_null() ? "" : " " + ToJsonText(attributes)));
}

void DesktopAttribution::InAppPurchase(const AttributionPurchase& p, const Json& attributes) {
    if (stopped_) return;
    Log::Info("Attribution purchase: " + p.productId + " " + Culture::ToString(p.price) + " " + p.currency +
              (attributes.is_null() ? "" : " " + ToJsonText(attributes)));
}

void DesktopAttribution::AdRevenue(const AttributionAdRevenue& r) {
    if (stopped_) return;
    Log::Info("Attribution ad revenue: " + r.adPlatform + " " + Culture::ToString(r.revenue) + " " + r.currency + " " +
              r.networkName + "/" + r.placementName);
}

} // namespace engine::platform
