#pragma once
// A description box: a tap on a found treasure (in the cove) shows it with the item's text.
#include "engine/scene/MonoBehaviour.h"

namespace engine {
class TextLabel;
}

namespace game {

class LoadItemDescription : public engine::MonoBehaviour {
public:
    engine::Handle<engine::GameObject> descriptionBox;
    engine::Handle<engine::TextLabel> description;

    void OnTap(int itemId);
};

} // namespace game
