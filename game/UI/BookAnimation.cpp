/*
 * Animates the book's scale and opacity with one tween shared by opening and closing. OnEnable and
 * Close each kill the running tween before starting their own, so two never drive SetLook at once.
 */
#include "game/UI/BookAnimation.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

void BookAnimation::SetLook(float t) {
    // At t = 0.5 the scale is 0.9 + 0.1 * 0.5 = 0.95. OutBack runs past 1 before settling, so the
    // scale briefly overshoots while the alpha is clamped to 0..1.
    const float scale = kClosedScale + (1.f - kClosedScale) * t;
    transform()->SetLocalScale({scale, scale, 1.f});
    if (auto* group = GetComponent<engine::CanvasGroup>()) group->alpha = t < 0.f ? 0.f : (t > 1.f ? 1.f : t);
}

void BookAnimation::OnEnable() {
    closing_ = false;
    tween_.Kill();
    SetLook(0.f);
    engine::Handle<BookAnimation> self(this);
    // Real time: the book also opens while the game is paused.
    tween_ = engine::Tween::Value(
                 0.f, 1.f, kOpenSeconds,
                 [self](float t) {
                     if (auto* b = self.Get()) b->SetLook(t);
                 },
                 engine::Ease::OutBack)
                 .SetUpdate(true)
                 .SetLink(gameObject());
}

void BookAnimation::OnDisable() {
    tween_.Kill();
    closing_ = false;
    SetLook(1.f);
}

void BookAnimation::Close(std::function<void()> then) {
    // A repeated call while closing is dropped along with its callback.
    if (closing_) return;
    closing_ = true;
    tween_.Kill();
    engine::Handle<BookAnimation> self(this);
    tween_ = engine::Tween::Value(
                 1.f, 0.f, kCloseSeconds,
                 [self](float t) {
                     if (auto* b = self.Get()) b->SetLook(t);
                 },
                 engine::Ease::InQuad)
                 .SetUpdate(true)
                 .SetLink(gameObject())
                 .OnComplete([self, then = std::move(then)] {
                     // Cleared before the callback, so code run by it already sees closing() as
                     // false.
                     if (auto* b = self.Get()) b->closing_ = false;
                     if (then) then();
                 });
}

} // namespace game
