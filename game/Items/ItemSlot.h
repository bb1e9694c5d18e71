#pragma once
// One cell of the log book (and of the axolotl catalogue): the item's picture, in colour and
// tappable once found, a black silhouette and inert while not.
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Button.h"

#include <cstdint>
#include <memory>

namespace engine {
class Image;
class Sprite;
} // namespace engine

namespace game {

class ItemSlot : public engine::MonoBehaviour {
public:
    engine::Handle<engine::Image> display;
    engine::Handle<engine::Button> button;
    bool isUnlocked = false;
    std::int32_t itemID = 0;

    void DrawItem(int id, int room, std::shared_ptr<engine::Sprite> sprite);
    // Picture off (a cell past the last item).
    void DisableSlot();
    // The cell's button: selects it in the log book.
    void OnTap();
};

} // namespace game
