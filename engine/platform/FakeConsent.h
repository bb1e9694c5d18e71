#pragma once
// Consent for tests: the status is a field; the consent step and the options form are recorded
// and finish when the test calls Finish (or at once when `answerAtOnce`).
#include "engine/platform/IConsent.h"

#include <vector>

namespace engine::platform {

class FakeConsent : public IConsent {
public:
    ConsentStatus currentStatus = ConsentStatus::Unknown;
    // Status after the consent step finishes (when set to something other than Unknown).
    ConsentStatus statusAfterGather = ConsentStatus::Unknown;
    bool answerAtOnce = true;
    int gatherCount = 0;
    int privacyOptionsCount = 0;
    std::vector<bool> debugModes;

    ConsentStatus status() override { return currentStatus; }
    void GatherConsent(bool debugMode, Done done) override {
        ++gatherCount;
        debugModes.push_back(debugMode);
        waiting_.push_back(std::move(done));
        if (answerAtOnce) Finish();
    }
    void ShowPrivacyOptionsForm(Done done) override {
        ++privacyOptionsCount;
        waiting_.push_back(std::move(done));
        if (answerAtOnce) Finish();
    }
    // Ends every step waiting, with `error` (empty: success).
    void Finish(const std::string& error = {}) {
        if (statusAfterGather != ConsentStatus::Unknown) currentStatus = statusAfterGather;
        auto waiting = std::move(waiting_);
        waiting_.clear();
        for (auto& d : waiting)
            if (d) d(error);
    }

private:
    std::vector<Done> waiting_;
};

} // namespace engine::platform
