/*
 * Places the shower head and controls how visible the dirt is. Dirt is grouped by age: switching
 * it on works on one group, while washing fades all three at once. Dirt comes in either at once or
 * by a timed fade, and each drop then takes cleanValue off its alpha until the object is switched
 * off. Missing objects and renderers are skipped throughout.
 */
#include "game/Interactions/ShowerheadBehaviour.h"

#include "engine/core/ProcessReset.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

#include "game/Interactions/CleanBehaviour.h"
#include "game/Pet/eAxolotlAge.h"

namespace game {
namespace {
engine::ProcessResetRegistration reset{"ShowerheadBehaviour", [] { ShowerheadBehaviour::isCleaning = false; }};

engine::SpriteRenderer* RendererOf(const engine::Handle<engine::GameObject>& dirt) {
    auto* go = dirt.Get();
    return go ? go->GetComponent<engine::SpriteRenderer>() : nullptr;
}

void SetAlpha(engine::SpriteRenderer* r, float alpha) {
    if (r) r->color.a = alpha;
}
} // namespace

// Null means the age has no dirt, and callers must check for it.
std::vector<engine::Handle<engine::GameObject>>* ShowerheadBehaviour::DirtOf(int age) {
    switch (static_cast<eAxolotlAge>(age)) {
    case eAxolotlAge::BABY: return &babyDirt;
    case eAxolotlAge::CHILD: return &childDirt;
    case eAxolotlAge::ADULT: return &adultDirt;
    default: return nullptr;
    }
}

void ShowerheadBehaviour::TurnOnDirt(int age, bool on) {
    if (auto* dirt = DirtOf(age)) ActivateSpriteArray(*dirt, on);
}

void ShowerheadBehaviour::ActivateSpriteArray(std::vector<engine::Handle<engine::GameObject>>& sprites, bool on) {
    for (auto& d : sprites) {
        if (auto* go = d.Get()) go->SetActive(on);
    }
}

void ShowerheadBehaviour::TurnOnDirtSlowly(int age) {
    // FadeIn uses the group without a check, so ages without dirt have to be turned away here.
    if (!DirtOf(age)) return;
    StartCoroutine(FadeIn(age));
}

engine::Routine ShowerheadBehaviour::FadeIn(int age) {
    auto* dirt = DirtOf(age);
    itt = 0.0f;
    ActivateSpriteArray(*dirt, true);
    // Done before the first wait, so dirt that was left visible does not flash at full strength as
    // the fade begins.
    for (auto& d : *dirt) SetAlpha(RendererOf(d), 0.0f);
    while (itt < 1.0f) {
        for (auto& d : *dirt) {
            if (auto* r = RendererOf(d)) r->color.a += fadeStep;
        }
        // Counts progress in the same step as the alpha: 0.05 every 0.1 seconds takes about twenty
        // rounds to reach 1.
        itt += fadeStep;
        co_await engine::WaitForSeconds(fadeSeconds);
    }
}

void ShowerheadBehaviour::GetStartShowerPos() {
    auto* head = showerhead.Get();
    if (!head) return;
    const auto* clean = CleanBehaviour::instance.Get();
    // Measured from the shower component: at x 1 the head goes to -1.3. Without one, the offset
    // counts from 0.
    const float x = (clean ? clean->transform()->position().x : 0.0f) + startX;
    float z = depthAboveNearPlane;
    // With no main camera the depth is just the fixed 4.7.
    if (auto* cam = engine::Camera::main()) {
        z += cam->ScreenToWorldPoint(engine::Vector3{0.0f, 14.16f, cam->nearClipPlane}).z;
    }
    head->SetPosition(engine::Vector3{x, startY, z});
}

void ShowerheadBehaviour::FadeDirtOnce() {
    // No age is passed in, so hidden groups lose alpha along with the visible one.
    for (auto* dirt : {&babyDirt, &childDirt, &adultDirt}) {
        for (auto& d : *dirt) {
            auto* r = RendererOf(d);
            if (!r) continue;
            r->color.a -= cleanValue;
            // A found renderer proves that the handle is live, so it can be used directly here.
            if (r->color.a <= 0.0f) d->SetActive(false);
        }
    }
}

} // namespace game
