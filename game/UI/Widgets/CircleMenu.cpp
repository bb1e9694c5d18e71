/*
 * Fans buttons out and folds them back with chained coroutines: each button's routine starts the
 * next one partway through its own run, and the last button's routine sets isOpen and makes
 * isAnimationReady true again. Until then taps on this menu are ignored. The menus share the
 * lastUsed list, through which an opening menu finds the others and folds them.
 */
#include "game/UI/Widgets/CircleMenu.h"

#include "engine/core/Mathf.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

engine::ProcessResetRegistration reset{"CircleMenu", [] { CircleMenu::lastUsed().clear(); }};

} // namespace

// Created on first use, so it does not depend on the start-up order of other statics. A destroyed
// menu leaves an empty handle behind, which readers must skip.
std::vector<engine::Handle<CircleMenu>>& CircleMenu::lastUsed() {
    static std::vector<engine::Handle<CircleMenu>> menus;
    return menus;
}

void CircleMenu::OnPointerClick(engine::PointerEventData&) { OpenCircles(); }

void CircleMenu::InitializeMenu(float animLength_, float diffBetweenButtons_, float maxAngle_, float angleOffset_,
                                int dir_, engine::Vector2 radius_, engine::Vector2 scaleLimits_) {
    animLength = animLength_;
    diffBetweenButtons = diffBetweenButtons_;
    maxAngle = maxAngle_;
    angleOffset = angleOffset_;
    dir = dir_;
    radius = radius_;
    scaleLimits = scaleLimits_;
}

void CircleMenu::OpenCircles() {
    if (!isAnimationReady || circles.empty()) return;
    if (isOpen) {
        StartCoroutine(CloseButton(0));
        return;
    }
    const auto others = lastUsed(); // closing edits the list
    for (const auto& other : others) {
        if (auto* menu = other.Get(); menu && menu != this) menu->StartCoroutine(menu->CloseButton(0));
    }
    StartCoroutine(OpenButton(0));
}

// Buttons share maxAngle evenly, with the first and last at its two ends. With five buttons,
// maxAngle 180, angleOffset 90 and dir -1, the step is 45 degrees; at t = 1 button 0 sits at -90
// degrees, which the second use of dir flips to straight above the centre, and button 2 at 0
// degrees, to its right.
engine::Vector3 CircleMenu::PositionAt(int i, float t) const {
    // One button has no spread to share out.
    const float step = circles.size() > 1 ? maxAngle / static_cast<float>(circles.size() - 1) : 0.f;
    const float degrees = angleOffset * static_cast<float>(dir) + step * static_cast<float>(i) * t;
    const float rad = degrees * engine::Mathf::PI / 180.f;
    const engine::Vector3 centre = player ? player->position() : transform()->position();
    return {radius.x * t * std::cos(rad) + centre.x + posOffset.x,
            posOffset.y + std::sin(rad) * radius.y * t * static_cast<float>(dir) + centre.y, 0.f};
}

float CircleMenu::ScaleAt(float t) const { return scaleLimits.x + (scaleLimits.y - scaleLimits.x) * t; }

void CircleMenu::Place(int i, float t) {
    auto* button = circles[static_cast<std::size_t>(i)].Get();
    if (!button) return;
    button->transform()->SetPosition(PositionAt(i, t));
    const float s = ScaleAt(t);
    button->transform()->SetLocalScale({s, s, s});
}

engine::Routine CircleMenu::OpenButton(int i) {
    if (auto* button = circles[static_cast<std::size_t>(i)].Get()) button->SetActive(true);
    // The menu is listed as soon as it starts to open, ahead of isOpen, which waits for the last
    // button.
    if (i == 0) lastUsed().push_back(this);
    isAnimationReady = false;
    bool nextStarted = false;
    for (float e = 0.f; e < animLength; e += engine::Time::deltaTime()) {
        const float f = e / animLength;
        Place(i, f);
        // With the defaults, 0.5 seconds and 0.2, the next button starts on the first frame at or
        // past 0.1 seconds. Keep diffBetweenButtons below 1: f stays under 1 in this loop, so
        // otherwise the chain would stop before the last button and isAnimationReady would stay
        // false.
        if (f >= diffBetweenButtons && !nextStarted && i < lastIndex()) {
            nextStarted = true;
            StartCoroutine(OpenButton(i + 1));
        }
        co_await engine::NextFrame();
    }
    // The loop ends without drawing f = 1, so the button is set exactly on its final place and
    // scale here.
    Place(i, 1.f);
    if (i == lastIndex()) {
        isAnimationReady = true;
        isOpen = true;
    }
}

engine::Routine CircleMenu::CloseButton(int i) {
    if (i == 0) {
        auto& menus = lastUsed();
        // Drops this menu and, in the same pass, the empty handles of destroyed ones.
        menus.erase(std::remove_if(menus.begin(), menus.end(),
                                   [this](const engine::Handle<CircleMenu>& m) { return !m || m.Get() == this; }),
                    menus.end());
    }
    isAnimationReady = false;
    bool nextStarted = false;
    for (float x = animLength; x >= 0.f; x -= engine::Time::deltaTime()) {
        // With a zero animLength the loop still makes a pass at x = 0, so the division needs this
        // guard.
        const float f = animLength > 0.f ? x / animLength : 0.f;
        Place(i, f);
        if (f >= diffBetweenButtons && !nextStarted && i < lastIndex()) {
            nextStarted = true;
            StartCoroutine(CloseButton(i + 1));
        }
        co_await engine::NextFrame();
    }
    Place(i, 1.f);
    if (auto* button = circles[static_cast<std::size_t>(i)].Get()) button->SetActive(false);
    if (i == lastIndex()) {
        isAnimationReady = true;
        isOpen = false;
    }
}

} // namespace game
