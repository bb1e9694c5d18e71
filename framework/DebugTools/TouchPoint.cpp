/*
 * Moves one marker's parts to a touch and fades them after release. SetPoint takes canvas units
 * from the corner plus half the canvas size, and visible decides whether a call starts or ends a
 * fade. The overlay may therefore call SetPoint and Desapair in every frame.
 */
#include "framework/DebugTools/TouchPoint.h"

#include "engine/core/Culture.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Waits.h"
#include "engine/ui/RectTransform.h"

namespace fw {
namespace {

engine::RectTransform* Rect(engine::Component* c) {
    return c ? dynamic_cast<engine::RectTransform*>(c->transform()) : nullptr;
}

} // namespace

void TouchPoint::Start() {
    if (!CanvasG) CanvasG = GetComponent<engine::CanvasGroup>();
}

void TouchPoint::SetPoint(float screenW, float screenH, float x, float y, bool OnlyPointers) {
    if (!visible) {
        // A fade still running would go on lowering the alpha of the marker that has just been
        // shown again.
        if (Fade.isRunning()) StopCoroutine(Fade);
        visible = true;
        if (CanvasG) CanvasG->alpha = 1.f;
    }
    // The cross lines run through the point across the whole canvas.
    if (lineHorizontal) {
        lineHorizontal->gameObject()->SetActive(!OnlyPointers);
        if (auto* r = Rect(lineHorizontal.Get())) {
            r->anchoredPosition = {0.f, y - screenH};
            r->sizeDelta = {screenW * 2.f, kLineWidth};
        }
    }
    if (lineVertical) {
        lineVertical->gameObject()->SetActive(!OnlyPointers);
        if (auto* r = Rect(lineVertical.Get())) {
            // Moves the origin from corner to centre: with a half width of 960, x = 1000 lands at
            // 40.
            r->anchoredPosition = {x - screenW, 0.f};
            r->sizeDelta = {kLineWidth, screenH * 2.f};
        }
    }
    if (Pointer)
        if (auto* r = dynamic_cast<engine::RectTransform*>(Pointer->transform()))
            r->anchoredPosition = {x - screenW, y - screenH};
    if (Text) {
        Text->gameObject()->SetActive(!OnlyPointers);
        if (auto* r = Rect(Text.Get())) r->anchoredPosition = {x - screenW + 60.f, y - screenH + 30.f};
        Text->text = engine::Culture::FormatNumber(x, "0.#") + " X " + engine::Culture::FormatNumber(y, "0.#");
    }
}

void TouchPoint::SetCrossColor(engine::Color colour) {
    if (lineHorizontal) lineHorizontal->color = colour;
    if (lineVertical) lineVertical->color = colour;
}

void TouchPoint::Desapair() {
    // Without this check, repeated calls for a lifted finger would restart the fade each frame and
    // it would never finish.
    if (!visible) return;
    visible = false;
    Fade = StartCoroutine(FadeOut());
}

engine::Routine TouchPoint::FadeOut() {
    float d = 0.f;
    for (;;) {
        // d grows by 6 per second, so alpha is 0.5 after about 0.083 s and 0 after about 0.167 s.
        // The clamp holds it at 0 when a long frame overshoots.
        const float alpha = engine::Mathf::Clamp01(1.f - d);
        if (CanvasG) CanvasG->alpha = alpha;
        if (alpha <= 0.f) co_return;
        auto frame = engine::NextFrame();
        co_await frame;
        d += engine::Time::deltaTime() * kFadeSpeed;
    }
}

} // namespace fw
