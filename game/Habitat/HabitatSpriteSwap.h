#pragma once
// Two frames of a picture that an animation flips between (its events call SwapA and SwapB).
#include "engine/render/Sprite.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Image.h"

#include <memory>

namespace game {

class HabitatSpriteSwap : public engine::MonoBehaviour {
public:
    engine::Handle<engine::Image> image;
    std::shared_ptr<engine::Sprite> a;
    std::shared_ptr<engine::Sprite> b;

    void SwapA() { Set(a); }
    void SwapB() { Set(b); }

private:
    void Set(const std::shared_ptr<engine::Sprite>& sprite) {
        if (auto* target = image.Get()) target->sprite = sprite;
    }
};

} // namespace game
