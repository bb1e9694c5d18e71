#pragma once
// The cheat menu popup (template "Popups/CheatsPopup"): a card with the page drop-down, the
// switch that pins the menu's button on this device, the pages and the result line.
namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace content::qa {

inline constexpr const char* kCheatsPopupTemplate = "Popups/CheatsPopup";

engine::GameObject* BuildCheatsPopup(engine::Transform* parent);
void RegisterCheatsPopupTemplate();

} // namespace content::qa
