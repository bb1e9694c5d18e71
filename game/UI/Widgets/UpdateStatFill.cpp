/*
 * Places and sizes a rectangle in proportion to one stat, at start and on each stat event.
 */
#include "game/UI/Widgets/UpdateStatFill.h"

#include "engine/core/Mathf.h"

#include "game/Pet/AxolotlStats.h"

namespace game {

void UpdateStatFill::Start() {
    if (!Fill) Fill = dynamic_cast<engine::RectTransform*>(transform());
    subscription_ =
        AxolotlStats::StatEvents()[static_cast<std::size_t>(stat)].Subscribe([this](float v) { UpdateImage(v); });
    UpdateImage(AxolotlStats::GetStat(stat));
}

void UpdateStatFill::UpdateImage(float v) {
    if (!(v < 90.f || v >= 100.f)) return;
    auto* rect = Fill.Get();
    if (!rect) return;
    const float f = engine::Mathf::Clamp01(v / 100.f);
    // With the default range, v = 50 gives f = 0.5 and y = -91.4 + 0.5 * 93.4 = -44.7.
    rect->anchoredPosition.y = MinAnchoredPosition + f * (MaxAnchoredPosition - MinAnchoredPosition);
    rect->sizeDelta.y = MinSizeDelta + f * (MaxSizeDelta - MinSizeDelta);
}

} // namespace game
