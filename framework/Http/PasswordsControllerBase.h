#pragma once
// A code field that knows a list of local codes, handled on the device without any request.
#include "framework/Http/HttpPasswordRequest.h"

#include <string>
#include <vector>

namespace fw {

class PasswordsControllerBase : public HttpPasswordRequest {
public:
    std::vector<std::string> cheats;

    // Exact, case-sensitive membership.
    virtual bool IsCheat(const std::string& code) const {
        for (const auto& c : cheats)
            if (c == code) return true;
        return false;
    }

protected:
    virtual void OnRewardSuccess(const RewardResponse* reply) = 0;
    virtual void OnRewardFail(const RewardResponse* reply) = 0;
    virtual void OnRewardFailed(const std::string& text) = 0;
};

} // namespace fw
