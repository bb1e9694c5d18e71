#pragma once
// The pool of stickers that pop out of the pet and turn into reward flights when collected.
// This file holds the entry points the wallet calls; the pool and its flights join later, and
// until then a sticker pays its reward at once so nothing is lost.
#include "engine/core/Vector3.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/Stickers/eSticker.h"

#include <functional>
#include <memory>

namespace engine {
class Sprite;
}

namespace game {

class StickerController : public engine::MonoBehaviour {
public:
    // Set when the component is created, if none is set.
    static inline engine::Handle<StickerController> instance;

    std::shared_ptr<engine::Sprite> coinSprite;
    std::shared_ptr<engine::Sprite> mapSprite;

    void TrySpawnSticker(eSticker kind, engine::Vector3 target, engine::Vector3 origin,
                         std::shared_ptr<engine::Sprite> sprite, bool autoTap, std::function<void()> tapAction);
    std::shared_ptr<engine::Sprite> GetSprite(eSticker kind);

protected:
    void Awake() override {
        if (!instance) instance = this;
    }
};

} // namespace game
