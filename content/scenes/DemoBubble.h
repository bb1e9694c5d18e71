#pragma once
// A demo bubble: rises with a little wobble and starts again at the floor once out of sight.
#include "engine/scene/MonoBehaviour.h"

namespace content {

class DemoBubble : public engine::MonoBehaviour {
public:
    float speed = 0.6f; // world units a second
    float top = 5.5f;   // leaves the view here
    float bottom = -5.5f;
    float wobble = 0.15f;

protected:
    void Update() override;

private:
    float phase_ = 0.f;
    float baseX_ = 0.f;
    bool started_ = false;
};

} // namespace content
