/*
 * Answers consent requests from the required_ setting and, when needed, from the player's choice
 * on a form. Both methods report through done, with an empty string for success and a message for
 * a refusal. Answers that need no form are posted, so done does not run inside the caller's own
 * call.
 */
#include "engine/platform/DesktopConsent.h"

#include "engine/core/MainThreadQueue.h"
#include "engine/platform/Platform.h"

namespace engine::platform {

void DesktopConsent::GatherConsent(bool, Done done) {
    // The first call settles Unknown: with required_ false it becomes NotRequired and done gets ""
    // without a form.
    if (status_ == ConsentStatus::Unknown) status_ = required_ ? ConsentStatus::Required : ConsentStatus::NotRequired;
    if (status_ != ConsentStatus::Required || formOpen_) {
        MainThreadQueue::Post([done = std::move(done), busy = formOpen_] {
            if (done) done(busy ? "The consent form is already open" : "");
        });
        return;
    }
    formOpen_ = true;
    Platform::overlays()->ShowConsentForm(
        false, [this, alive = std::weak_ptr<bool>(alive_), done = std::move(done)](bool yes) {
            // The form may outlive this object; members are touched only while alive_ exists, but
            // done is called regardless.
            if (!alive.expired()) {
                formOpen_ = false;
                consented_ = yes;
                status_ = ConsentStatus::Obtained;
            }
            if (done) done("");
        });
}

void DesktopConsent::ShowPrivacyOptionsForm(Done done) {
    // Before GatherConsent has run the status is still Unknown, so this is refused as well.
    if (status_ != ConsentStatus::Required && status_ != ConsentStatus::Obtained) {
        MainThreadQueue::Post([done = std::move(done)] {
            if (done) done("Privacy options are not required");
        });
        return;
    }
    Platform::overlays()->ShowConsentForm(
        true, [this, alive = std::weak_ptr<bool>(alive_), done = std::move(done)](bool yes) {
            if (!alive.expired()) {
                consented_ = yes;
                status_ = ConsentStatus::Obtained;
            }
            if (done) done("");
        });
}

} // namespace engine::platform
