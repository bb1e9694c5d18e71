#pragma once
// One paid colour of the colour window: tapping it buys the colour for the current axolotl.
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

#include "game/Types/eAxolType.h"

namespace game {

class BrushSlot : public engine::MonoBehaviour {
public:
    engine::Handle<engine::Image> brushRenderer;
    engine::Handle<engine::TextLabel> priceLabel;
    // Set in the editor, not used by code.
    engine::Handle<engine::GameObject> Lock;
    engine::Color LockedColor = engine::Color::white();
    eAxolType color = eAxolType::Blue_Draco;
    int Price = 100;

    // Shows the colour's emoji and the price, and switches the slot on.
    void SetUp(eAxolType colour);
    // Bound to the slot's button.
    void OnBrushTap();

private:
    void OnArrival();
};

} // namespace game
