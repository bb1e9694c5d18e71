#pragma once
// The reveal popups' share component. This file holds what the evolution reveal calls; the
// capture and the hand-over join later.
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/RectTransform.h"

namespace game {

class AxolScreenShare : public engine::MonoBehaviour {
public:
    // Captures the whole screen; kind picks the share text.
    void TakeScreenshot(bool /*reward*/, int /*kind*/) {}
    // Captures the rectangle's screen area.
    void TakeScreenshotRect(engine::RectTransform* /*area*/, bool /*reward*/, int /*kind*/) {}
};

} // namespace game
