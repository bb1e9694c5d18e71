#pragma once
// A flip-book: shows its sprites in turn on an image, one every Delay seconds.
#include "engine/render/Sprite.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Image.h"

#include <memory>
#include <vector>

namespace game {

class SpriteSwaper : public engine::MonoBehaviour {
public:
    engine::Handle<engine::Image> imageRenderer;
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    int CurrentIndex = 0;
    float LastTick = 0.f;
    float Delay = 0.7f;

protected:
    void FixedUpdate() override;
};

} // namespace game
