#pragma once
// A need bar drawn as an image's fill amount, for every value.
#include "engine/core/Event.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Image.h"

#include "game/Pet/eAxolotlStat.h"

namespace game {

class UpdateButtonBar : public engine::MonoBehaviour {
public:
    eAxolotlStat stat = eAxolotlStat::LOVE;
    // Its own image when not set.
    engine::Handle<engine::Image> imageToFill;

    void UpdateImage(float v);

protected:
    void Start() override;
    void OnDestroy() override { subscription_.Reset(); }

private:
    engine::Subscription subscription_;
};

} // namespace game
