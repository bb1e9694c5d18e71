/*
 * Draws the touch overlay and measures the frame rate. The object has to start active: Awake
 * registers it and subscribes to the code field, then Start hides it until SetActive switches it
 * on. While shown, each Update counts the frame, rewrites the text and moves one TouchPoint per
 * finger, making markers on demand and reusing them afterwards.
 */
#include "framework/DebugTools/PointerInput.h"

#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/RectTransform.h"

#include "framework/Http/PasswordController.h"

#include <algorithm>

namespace fw {

void PointerInput::SetActive(bool Status, bool onlyPointers) {
    PointerInput* overlay = Instance.Get();
    if (overlay == nullptr) return;
    engine::Log::Info(std::string("PointerInput ") + (Status ? "on" : "off"));
    if (overlay->txtFps) overlay->txtFps->gameObject()->SetActive(true);
    overlay->OnlyPointers = onlyPointers;
    overlay->gameObject()->SetActive(Status);
}

bool PointerInput::IsShown() { return Instance && Instance->gameObject()->activeSelf(); }

void PointerInput::Awake() {
    if (!Instance) Instance = this;
    // The code field's two overlay codes: with cross lines, or only the pointers.
    codeSubscription_ = PasswordController::OnToggleTouchOverlay.Subscribe([this](bool crossLines) {
        // Only the registered overlay answers, so a second one cannot toggle it straight back.
        if (Instance.Get() == this) SetActive(!IsShown(), !crossLines);
    });
}

void PointerInput::Start() {
    gameObject()->SetActive(false);
    if (auto* parent = transform()->parent()) canvas = parent->gameObject()->GetComponent<engine::Canvas>();
    if (canvas)
        if (auto* r = dynamic_cast<engine::RectTransform*>(canvas->transform())) {
            // Both fields hold half the canvas size, which SetPoint subtracts to measure from the
            // centre: a canvas 1080 high gives 540.
            screenH = r->rect().height * 0.5f;
            screenW = r->rect().width * 0.5f;
            engine::Log::Info("PointerInput canvas height " + engine::Culture::ToString(r->rect().height) +
                              ", screen height " + std::to_string(engine::Screen::height()));
        }
    if (!Instance) Instance = this;
}

void PointerInput::CountFrame(float seconds) {
    ++frameCount;
    dt += seconds;
    // updateRateSeconds is a number of refreshes per second: 4 gives a period of 0.25 s. With
    // frames of 0.1 s the third brings dt to 0.3, so fps becomes 3 / 0.3 = 10 and 0.05 s is
    // carried over.
    const float period = 1.f / updateRateSeconds;
    if (dt > period) {
        fps = static_cast<float>(frameCount) / dt;
        frameCount = 0;
        dt -= period;
    }
}

std::string PointerInput::FpsText() const {
    auto device = engine::platform::Platform::deviceInfo();
    return std::to_string(engine::Screen::width()) + " x " + std::to_string(engine::Screen::height()) + " @ " +
           std::to_string(device->refreshRate()) + "Hz " + engine::Culture::FormatNumber(fps, "0.0") + " FPS";
}

void PointerInput::Update() {
    CountFrame(engine::Time::unscaledDeltaTime());
    if (txtFps) txtFps->text = FpsText();
    PlaceMarkers();
}

TouchPoint* PointerInput::MarkerFor(int finger) {
    // fingers and Lines are parallel and must grow together. An entry whose marker is gone is
    // passed over, and the finger gets a new one.
    for (std::size_t i = 0; i < fingers.size(); ++i)
        if (fingers[i] == finger && Lines[i]) return Lines[i].Get();
    if (!CrossPointer) return nullptr;
    engine::GameObject* go = engine::Instantiate(CrossPointer, transform());
    auto* marker = go ? go->GetComponent<TouchPoint>() : nullptr;
    if (marker == nullptr) return nullptr;
    // The remainder keeps the index within the ten colours: finger 12 takes colour 2.
    marker->SetCrossColor(crossColors[static_cast<std::size_t>(std::abs(finger)) % crossColors.size()]);
    Lines.emplace_back(marker);
    fingers.push_back(finger);
    return marker;
}

void PointerInput::PlaceMarkers() {
    // Touches are in screen pixels; the markers live in canvas units around its centre.
    const float scale = canvas ? std::max(canvas->scaleFactor(), 0.0001f) : 1.f;
    std::vector<int> down;
    for (int i = 0; i < engine::Input::touchCount(); ++i) {
        const engine::Touch t = engine::Input::GetTouch(i);
        // A lifted finger is left out of down, which makes the loop below fade its marker.
        if (t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Canceled) continue;
        if (TouchPoint* marker = MarkerFor(t.fingerId)) {
            marker->SetPoint(screenW, screenH, t.position.x / scale, t.position.y / scale, OnlyPointers);
            down.push_back(t.fingerId);
        }
    }
    for (std::size_t i = 0; i < fingers.size(); ++i)
        if (Lines[i] && std::find(down.begin(), down.end(), fingers[i]) == down.end()) Lines[i]->Desapair();
}

} // namespace fw
