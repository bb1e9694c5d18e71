#pragma once
// A pulse of an object's scale: its curve's value is added to the original x and y scale.
// Switching the object off puts the original scale back.
#include "engine/core/Event.h"
#include "engine/core/Vector3.h"
#include "engine/scene/MonoBehaviour.h"

#include "game/Particles/CurveTweener.h"

namespace game {

class ScaleTweener : public engine::MonoBehaviour {
public:
    CurveTweener tweener;
    engine::Vector3 OriginalScale = engine::Vector3::one();
    bool RunOnEnable = false;
    bool Initialized = false;

    // Nothing on an inactive object.
    void PlayTween();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription update_;
};

} // namespace game
