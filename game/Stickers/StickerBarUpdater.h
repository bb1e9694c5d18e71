#pragma once
// A hook on the sticker bar: redraws its portrait of the current axolotl.
#include "engine/scene/MonoBehaviour.h"

namespace game {

class StickerBarUpdater : public engine::MonoBehaviour {
public:
    void UpdateBar();
};

} // namespace game
