#pragma once
// What the serpent path needs from the habitat decorations: whether any are left to give, a
// random one still locked, and unlocking one. The habitat's controller provides it; without one
// the path treats every decoration as owned and pays coins.
#include <memory>

namespace engine {
class Sprite;
}

namespace game {

class DecorationSource {
public:
    virtual ~DecorationSource() = default;
    virtual bool GotAllItems() const = 0;
    virtual bool OwnsAnyItem() const = 0;
    virtual int GetRandomLockedItem() const = 0;
    virtual void Unlock(int item, int room) = 0;
    virtual std::shared_ptr<engine::Sprite> SpriteOf(int item) const = 0;
};

} // namespace game
