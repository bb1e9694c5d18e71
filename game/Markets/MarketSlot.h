#pragma once
// One slot of a market page: an item's picture, white when unlocked, tinted and padlocked when
// locked. The food and hat slots also take taps and drags that place their item (see
// PlaceableMarketSlot); the egg-group slots only show.
#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Image.h"

#include <memory>

namespace game {

class Market;

class MarketSlot : public engine::MonoBehaviour {
public:
    engine::Handle<Market> market;
    engine::Handle<engine::Image> picture;
    engine::Handle<engine::GameObject> Lock;
    engine::Color LockedColor{0.35f, 0.35f, 0.45f, 1.f};

    int id() const { return id_; }
    bool Unlocked() const;
    // Draws the item: its picture, the padlock and tint by its lock.
    virtual void Draw(int itemId);
    // A slot past the end of the list.
    virtual void DrawEmpty();

protected:
    virtual std::shared_ptr<engine::Sprite> LockedPicture(int itemId) const;
    int id_ = -1;
};

class EggsGroupMarketSlot : public MarketSlot {
public:
    // Shown for a group still locked.
    std::shared_ptr<engine::Sprite> LockedEgg;
    int GroupID() const { return id_; }
    int EggGroup() const { return id_; }
    void DrawEggGroup(int group) { Draw(group); }

protected:
    std::shared_ptr<engine::Sprite> LockedPicture(int itemId) const override;
};

} // namespace game
