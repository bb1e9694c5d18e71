#pragma once
// The pointer overlay, a hidden layer of the QA canvas: once switched on it shows the display
// mode and the frame rate, and a marker at every touch (cross lines and coordinates unless
// OnlyPointers). Switched by the two local QA codes of the code field and by the framework's
// TogglePointerOverlay cheat.
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

#include "framework/DebugTools/TouchPoint.h"

#include <array>
#include <string>
#include <vector>

namespace fw {

class PointerInput : public engine::MonoBehaviour {
public:
    static inline engine::Handle<PointerInput> Instance;

    engine::Handle<engine::Text> txtFps;
    bool OnlyPointers = false;
    std::array<engine::Color, 10> crossColors{
        engine::Color{0.f, 0.f, 0.f, 1.f}, engine::Color{0.f, 0.f, 1.f, 1.f},
        engine::Color{0.f, 1.f, 1.f, 1.f}, engine::Color{0.5f, 0.5f, 0.5f, 1.f},
        engine::Color{0.f, 1.f, 0.f, 1.f}, engine::Color{0.5f, 0.5f, 0.5f, 1.f},
        engine::Color{1.f, 0.f, 1.f, 1.f}, engine::Color{1.f, 0.f, 0.f, 1.f},
        engine::Color{1.f, 1.f, 1.f, 1.f}, engine::Color{1.f, 0.92156863f, 0.015686275f, 1.f}};
    // The marker template (it carries a TouchPoint).
    engine::Template CrossPointer;
    std::vector<engine::Handle<TouchPoint>> Lines;
    std::vector<int> fingers; // the finger of each marker

    engine::Handle<engine::Canvas> canvas;
    float screenW = 0.f, screenH = 0.f;
    float updateRateSeconds = 4.f;
    int frameCount = 0;
    float dt = 0.f;
    float fps = 0.f;

    // Shows or hides the overlay and sets OnlyPointers.
    static void SetActive(bool Status, bool OnlyPointers);
    static bool IsShown();
    // Counts one frame of `seconds` (unscaled) and refreshes the rate every 1/updateRateSeconds.
    void CountFrame(float seconds);
    // "<w> x <h> @ <hz>Hz <fps> FPS".
    std::string FpsText() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void PlaceMarkers();
    TouchPoint* MarkerFor(int finger);
    engine::Subscription codeSubscription_;
};

} // namespace fw
