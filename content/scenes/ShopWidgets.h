#pragma once
// Pieces the shop page and the gem dog's window share: the inline currency icons of their
// labels, card panels, plain text buttons and a product's price button.
#include "content/scenes/SceneKit.h"

#include <string>

namespace engine {
class Button;
class GameObject;
class TextLabel;
class Transform;
} // namespace engine

namespace game::QuenStore {
class StoreProduct;
}

namespace content::shopkit {

// Registers the coin (0) and gem (1) icons that "<sprite=N>" draws in labels (once a process).
void RegisterCurrencyIcons();
// A label that can show the currency icons, in the panel's dark text colour.
engine::TextLabel* IconLabel(const std::string& name, engine::Transform* parent, const kit::Box& box, std::string text,
                             float size, bool dark = true);
// A cream card with a border.
engine::GameObject* Card(const std::string& name, engine::Transform* parent, const kit::Box& box);
// A rounded accent button with a label.
engine::Button* TextButton(const std::string& name, engine::Transform* parent, const kit::Box& box, std::string text,
                           float size, engine::TextLabel** label = nullptr);
// A price button buying the product `index`: "--" until the store is ready.
game::QuenStore::StoreProduct* ProductButton(const std::string& name, engine::Transform* parent, const kit::Box& box,
                                             int index, float textSize);

} // namespace content::shopkit
