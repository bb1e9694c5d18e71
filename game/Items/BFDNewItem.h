#pragma once
// A second reveal card for a new item: it opens the book and shows the item's picture.
#include "engine/scene/MonoBehaviour.h"

#include <memory>

namespace engine {
class Image;
class Sprite;
} // namespace engine

namespace game {

class BFDNewItem : public engine::MonoBehaviour {
public:
    engine::Handle<engine::Image> itemDisplay;

    void Trigger(int itemId, int room, std::shared_ptr<engine::Sprite> sprite);
};

} // namespace game
