#pragma once
// A bubble filling with liquid: the liquid's height follows fillAmount.
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/RectTransform.h"

namespace game {

class NEwAbeBubble : public engine::MonoBehaviour {
public:
    float fillAmount = 0.f;
    float fillsize = 3.f;
    engine::Handle<engine::RectTransform> liquid;

protected:
    void Start() override {
        fillAmount = 0.f;
        fillsize = 3.f;
    }
    void Update() override {
        if (auto* l = liquid.Get()) l->sizeDelta.y = fillAmount * fillsize;
    }
};

} // namespace game
