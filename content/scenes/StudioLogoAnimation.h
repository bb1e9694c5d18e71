#pragma once
// The studio's splash animation: the logo pops in, breathes for a moment and fades away, then
// ends itself (through the object's AnimationEnd when it has one, which removes the object).
#include "engine/scene/MonoBehaviour.h"

namespace engine {
class CanvasGroup;
}

namespace content {

class StudioLogoAnimation : public engine::MonoBehaviour {
public:
    float duration = 3.f;
    engine::Handle<engine::CanvasGroup> group;

    float elapsed() const { return elapsed_; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Pose();

    float elapsed_ = 0.f;
    bool ended_ = false;
};

} // namespace content
