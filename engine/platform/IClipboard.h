#pragma once
// The system clipboard's text.
#include <string>

namespace engine::platform {

class IClipboard {
public:
    virtual ~IClipboard() = default;
    virtual std::string GetText() = 0;
    virtual void SetText(const std::string& text) = 0;
};

} // namespace engine::platform
