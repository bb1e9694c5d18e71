#pragma once
// The consent-management service: the consent status, the consent step (update the status and
// show the form when consent is required) and the privacy-options form. Main thread only; the
// `done` callbacks run on the main thread with an error text, empty when all went well.
#include <functional>
#include <string>

namespace engine::platform {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

class IConsent {
public:
    using Done = std::function<void(const std::string& error)>;
    virtual ~IConsent() = default;
    virtual ConsentStatus status() = 0;
    // Callers wait for `done` (a routine can WaitUntil a flag it sets).
    virtual void GatherConsent(bool debugMode, Done done) = 0;
    virtual void ShowPrivacyOptionsForm(Done done) = 0;
};

} // namespace engine::platform
