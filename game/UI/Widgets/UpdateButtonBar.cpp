/*
 * Fills an image in proportion to one stat, first from its current value and then on each stat
 * event.
 */
#include "game/UI/Widgets/UpdateButtonBar.h"

#include "engine/core/Mathf.h"

#include "game/Pet/AxolotlStats.h"

namespace game {

void UpdateButtonBar::Start() {
    if (!imageToFill) imageToFill = GetComponent<engine::Image>();
    subscription_ =
        AxolotlStats::StatEvents()[static_cast<std::size_t>(stat)].Subscribe([this](float v) { UpdateImage(v); });
    // Draws at once without waiting for an event.
    UpdateImage(AxolotlStats::GetStat(stat));
}

void UpdateButtonBar::UpdateImage(float v) {
    if (auto* image = imageToFill.Get()) image->fillAmount = engine::Mathf::Clamp01(v / 100.f);
}

} // namespace game
