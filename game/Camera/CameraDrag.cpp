/*
 * Turns pointer events into camera movement: PointerDown stops any slide and stores the start
 * point, Drag shifts the camera by each pointer step and builds up slideVector, and PointerUp
 * scales and caps that vector and starts the Slide coroutine that uses it up. Separately,
 * LateUpdate draws the camera toward the pet while followTarget is set.
 */
#include "game/Camera/CameraDrag.h"

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"

#include "game/Evolution/ExperienceBehaviour.h"
#include "game/Interactions/HungerBehaviour.h"
#include "game/Tutorial/TutorialManager.h"
#include "game/UI/Switchboard/CanvasManager.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace game {
namespace {
engine::ProcessResetRegistration reset{"CameraDrag", [] {
                                           CameraDrag::instance = nullptr;
                                           CameraDrag::SetLocked(false, "CameraDrag");
                                           CameraDrag::boxColl = nullptr;
                                       }};

float Aspect() { return static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height()); }
} // namespace

void CameraDrag::SetLocked(bool locked, std::string_view by) {
    // Only a real change is logged; setting the same value again stays silent.
    if (Locked != locked)
        engine::Log::Debug(std::string("CameraDrag.Locked = ") + (locked ? "true" : "false") + " by " +
                           std::string(by));
    Locked = locked;
}

bool CameraDrag::BoxColliderEnabled() {
    auto* c = boxColl.Get();
    return c && c->enabled();
}

void CameraDrag::SetBoxColliderEnabled(bool enabled) {
    if (auto* c = boxColl.Get()) c->SetEnabled(enabled);
}

void CameraDrag::Awake() {
    if (!instance) instance = this;
    if (auto* c = GetComponent<engine::BoxCollider2D>()) boxColl = c;
}

void CameraDrag::OnDestroy() {
    // Destroying a later duplicate must not clear the handle of the first one.
    if (instance == this) instance = nullptr;
}

engine::Camera* CameraDrag::Cam() const {
    if (auto* c = mCamera.Get()) return c;
    return engine::Camera::main();
}

float CameraDrag::PixelDistance() const {
    auto* cam = Cam();
    const float size = cam ? cam->orthographicSize : 5.f;
    // The view is 2 * size * aspect units wide. Size 5 on a 1920 x 1080 screen gives 1.778 * 5 /
    // 1920 * 2, about 0.0093 units per pixel.
    return Aspect() * size / static_cast<float>(engine::Screen::width()) * 2.f;
}

// The camera's centre must stay half a view away from the room's edge. With limit 10, size 5 and
// aspect 1.5 that is (10 - 7.5) * 0.995 = 2.4875 to either side.
float CameraDrag::ClampX() const {
    auto* cam = Cam();
    const float size = cam ? cam->orthographicSize : 5.f;
    // A view wider than the room stays centred on it.
    return std::max(0.f, (limitMaxX - size * Aspect()) * 0.995f);
}

float CameraDrag::ClampY() const {
    auto* cam = Cam();
    const float size = cam ? cam->orthographicSize : 5.f;
    return std::max(0.f, (limitMaxY - size) * 0.995f);
}

void CameraDrag::PointerDown(engine::Vector3 position) {
    isDragging = true;
    oldMousePos = position;
    // Clearing the vector keeps the speed of an earlier slide out of the next drag.
    slideVector = engine::Vector2::zero();
    StopCoroutine(slide_);
    slide_ = {};
    // A tap on the background closes the food menu, except while the first tutorial runs.
    if (TutorialManager::IsFirstTutorialDone()) {
        auto* canvas = CanvasManager::instance.Get();
        auto* menu = canvas ? canvas->hud.foodMenu.Get() : nullptr;
        auto* exp = ExperienceBehaviour::instance.Get();
        if (menu && menu->activeInHierarchy() && exp) {
            if (auto* feeding = exp->hungBehRef.Get()) feeding->Finish();
        }
    }
}

void CameraDrag::Drag(engine::Vector3 position) {
    if (Locked) return;
    auto* cam = Cam();
    if (!cam) return;
    const engine::Vector2 delta{position.x - oldMousePos.x, position.y - oldMousePos.y};
    oldMousePos = position;
    engine::Transform* t = cam->transform();
    engine::Vector3 p = t->position();
    const float cx = ClampX();
    // The step is subtracted so that the room follows the finger: dragging right moves the camera
    // left.
    p.x = engine::Mathf::Clamp(p.x - PixelDistance() * delta.x, -cx, cx);
    t->SetPosition(p);
    // A blend in which the newest step counts most: steady steps of 40 pixels settle near 0.4 /
    // 0.75 = 0.533. The y part is kept too, so a slide can move vertically although a drag does
    // not.
    slideVector = delta * 0.01f + slideVector * 0.25f;
}

void CameraDrag::PointerUp() {
    if (Locked) return;
    isDragging = false;
    slideVector = slideVector * slideForce;
    // With the default settings 0.533 * 0.3 = 0.16 is cut to 0.15. Steady steps of 10 pixels end
    // at 0.04, below the threshold in Slide, so the camera stops at once.
    if (slideVector.magnitude() > maxSlideMagnitude) slideVector = slideVector.normalized() * maxSlideMagnitude;
    StopCoroutine(slide_);
    slide_ = StartCoroutine(Slide());
}

engine::Routine CameraDrag::Slide() {
    // Starting from the cap of 0.15 and losing 5 percent a frame, the slide lasts 22 frames. Steps
    // are per frame, not per second, so a higher frame rate makes it shorter in time.
    while (slideVector.magnitude() > 0.05f) {
        if (auto* cam = Cam()) {
            engine::Transform* t = cam->transform();
            engine::Vector3 p = t->position();
            const float cx = ClampX();
            const float cy = ClampY();
            p.x = engine::Mathf::Clamp(p.x - slideVector.x, -cx, cx);
            p.y = engine::Mathf::Clamp(p.y - slideVector.y, -cy, cy);
            t->SetPosition(p);
        }
        slideVector = slideVector * 0.95f;
        co_await engine::NextFrame();
    }
}

void CameraDrag::LateUpdate() {
    if (!followTarget) return;
    auto* exp = ExperienceBehaviour::instance.Get();
    auto* cam = Cam();
    if (!exp || !cam) return;
    const float petX = exp->transform()->position().x;
    engine::Transform* t = cam->transform();
    engine::Vector3 p = t->position();
    const float d = std::abs(petX - p.x);
    // The distance beyond MinLimit is mapped to 0..1, with a MinLimit of 5 caught first because it
    // would divide by zero. With MinLimit 2, a distance of 2.9 gives 0.3 and no movement, 3.5
    // gives 0.5 and a step of 0.667, and from 3.8 on the step is the full 1 unit a frame.
    const float t1 = MinLimit == 5.f ? 0.f : engine::Mathf::Clamp((d - MinLimit) / (5.f - MinLimit), 0.f, 1.f);
    const float s = engine::Mathf::Clamp((t1 - 0.3f) / 0.3f, 0.f, 1.f);
    p.x = engine::Mathf::MoveTowards(p.x, petX, s);
    t->SetPosition(p);
}

} // namespace game
