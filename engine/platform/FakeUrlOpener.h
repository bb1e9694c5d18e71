#pragma once
// URL opener for tests: records what would be opened; `answer` is what Open returns. It checks
// the URL as the desktop opener does, so refused URLs are not recorded as opened.
#include "engine/platform/DesktopUrlOpener.h"

#include <vector>

namespace engine::platform {

class FakeUrlOpener : public IUrlOpener {
public:
    std::vector<std::string> opened;
    std::vector<std::string> refused;
    bool answer = true;

    bool Open(const std::string& url) override {
        if (!DesktopUrlOpener::IsAllowed(url)) {
            refused.push_back(url);
            return false;
        }
        opened.push_back(url);
        return answer;
    }
};

} // namespace engine::platform
