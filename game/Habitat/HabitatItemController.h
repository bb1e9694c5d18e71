#pragma once
// The aquarium's decorations, each hidden until unlocked ("HABITAT_ITEM_" + id + "_" + room);
// the serpent path gives them as release rewards.
#include "engine/scene/MonoBehaviour.h"

#include "game/Habitat/HabitatItem.h"
#include "game/Release/DecorationSource.h"

#include <string>
#include <vector>

namespace game {

class HabitatItemController : public engine::MonoBehaviour, public DecorationSource {
public:
    static inline const std::string ItemKey = "HABITAT_ITEM_";
    static inline engine::Handle<HabitatItemController> instance;

    // Index = decoration id.
    std::vector<engine::Handle<HabitatItem>> items;
    int totalUnlockedItems = 0;

    static std::string Key(int id, int room) { return ItemKey + std::to_string(id) + "_" + std::to_string(room); }

    void DrawItems();
    void HideItems();
    bool IsUnlocked(int id, int room) const;
    // An id outside the decorations is logged and refused.
    void Unlock(int id, int room) override;
    bool GotAnyItems() const { return totalUnlockedItems != 0; }
    bool GotAllItems() const override;
    bool OwnsAnyItem() const override { return GotAnyItems(); }
    int GetRandomLockedItem() const override;
    std::shared_ptr<engine::Sprite> GetSprite(int id, int room) const;
    std::shared_ptr<engine::Sprite> SpriteOf(int item) const override { return GetSprite(item, 0); }

protected:
    void Awake() override;
    void Start() override { DrawItems(); }
    void OnDestroy() override;

private:
    void Show(int id, bool on);
};

} // namespace game
