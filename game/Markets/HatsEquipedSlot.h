#pragma once
// The hat slot on the hat market page: shows the hat stored under "CurrentHat_" + id with a
// cross to take it off, takes a hat dropped on it, and makes the pet wear it (slot 0).
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/IDropHandler.h"
#include "engine/ui/Image.h"

#include <functional>

namespace game {

class HatsEquipedSlot : public engine::MonoBehaviour, public engine::IDropHandler {
public:
    static inline engine::Handle<HatsEquipedSlot> instance;

    int id = 0;
    engine::Handle<engine::Image> HatRenderer;
    engine::Handle<engine::GameObject> crossToUnequip;
    // Switches the pet's body off and on so its skin reads the new hat.
    std::function<void()> redressPet;

    void DrawHat();
    void EquipHatID();
    void Drop() { EquipHatID(); }
    void RedressPet();

    void OnDrop(engine::PointerEventData&) override { Drop(); }

protected:
    void OnEnable() override;
    void OnDestroy() override;
};

} // namespace game
