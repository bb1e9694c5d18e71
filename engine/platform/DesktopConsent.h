#pragma once
// Consent on a desktop: whether consent is required is a setting (off by default: NotRequired).
// When required, the consent step puts up the overlay presenter's consent form; any answer
// leaves the status Obtained, as the phone service does once the form was answered.
#include "engine/platform/IConsent.h"

#include <memory>

namespace engine::platform {

class DesktopConsent : public IConsent {
public:
    explicit DesktopConsent(bool required = false) : required_(required) {}

    ConsentStatus status() override { return status_; }
    void GatherConsent(bool debugMode, Done done) override;
    void ShowPrivacyOptionsForm(Done done) override;

    // The player's last answer on the form.
    bool consented() const { return consented_; }

private:
    bool required_;
    ConsentStatus status_ = ConsentStatus::Unknown;
    bool consented_ = false;
    bool formOpen_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace engine::platform
