#pragma once
// The system clipboard through SDL, for the window (headless runs keep an in-memory one).
#include "engine/platform/IClipboard.h"

namespace engine {

class SdlClipboard final : public platform::IClipboard {
public:
    std::string GetText() override;
    void SetText(const std::string& text) override;
};

} // namespace engine
