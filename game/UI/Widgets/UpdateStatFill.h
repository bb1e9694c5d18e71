#pragma once
// A need bar drawn by moving and resizing a rectangle with the stat. Values from 90 up to but
// not including 100 leave the bar as it was, so it reads full until a need is clearly falling.
#include "engine/core/Event.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/RectTransform.h"

#include "game/Pet/eAxolotlStat.h"

namespace game {

class UpdateStatFill : public engine::MonoBehaviour {
public:
    eAxolotlStat stat = eAxolotlStat::LOVE;
    // Its own rectangle when not set.
    engine::Handle<engine::RectTransform> Fill;
    float MinAnchoredPosition = -91.4f;
    float MaxAnchoredPosition = 2.f;
    float MinSizeDelta = -171.9f;
    float MaxSizeDelta = 14.9f;

    // v is the stat, 0..100.
    void UpdateImage(float v);

protected:
    void Start() override;
    void OnDestroy() override { subscription_.Reset(); }

private:
    engine::Subscription subscription_;
};

} // namespace game
