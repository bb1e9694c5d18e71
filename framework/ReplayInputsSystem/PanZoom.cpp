/*
 * Turns the change in distance between two touches into a camera zoom each frame, taking them from
 * VirtualTouch while a replay is reading and from the device input otherwise.
 */
#include "framework/ReplayInputsSystem/PanZoom.h"

#include "engine/core/Mathf.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

#include "framework/ReplayInputsSystem/ReadReplayInputs.h"
#include "framework/ReplayInputsSystem/VirtualTouch.h"

namespace fw {

void PanZoom::Zoom(float increment) {
    auto* camera = engine::Camera::main();
    if (!camera) return;
    camera->orthographicSize = engine::Mathf::Clamp(camera->orthographicSize - increment, zoomOutMin, zoomOutMax);
}

void PanZoom::Update() {
    if (VirtualTouch::TouchCount() != 2 && engine::Input::touchCount() != 2) return;
    auto* reader = ReadReplayInputs::Instance();
    const bool replaying = reader && reader->IsReading();
    if (!replaying && engine::Input::touchCount() < 2) return;
    const engine::Touch a = replaying ? VirtualTouch::GetTouch(0) : engine::Input::GetTouch(0);
    const engine::Touch b = replaying ? VirtualTouch::GetTouch(1) : engine::Input::GetTouch(1);
    const float current = (a.position - b.position).magnitude();
    const float previous = ((a.position - a.deltaPosition) - (b.position - b.deltaPosition)).magnitude();
    // Fingers that move from 200 to 250 pixels apart give an increment of 0.5, so a camera size of
    // 5 becomes 4.5 and the view closes in.
    Zoom((current - previous) * 0.01f);
}

} // namespace fw
