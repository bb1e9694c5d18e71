#pragma once
// The pool of stickers that pop out of the pet (ten made at creation; it grows when empty and
// never shrinks) and the reward flight each collected sticker turns into: coins to the coin
// counter, travel energy to the travel button, experience to the sticker bar.
#include "engine/core/Event.h"
#include "engine/core/Vector3.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Template.h"

#include "game/Stickers/eSticker.h"

#include <array>
#include <deque>
#include <functional>
#include <memory>

namespace engine {
class Sprite;
}

namespace game {

class ScaleTweener;
class StickerParticle;

class StickerController : public engine::MonoBehaviour {
public:
    using StickerControllerAction = engine::Event<eSticker>;

    static constexpr int initialStickers = 10;
    static constexpr float spawnSpeed = 0.04f;
    // How far inside the camera's view a sticker's resting place is kept (world units): the
    // random throw never leaves one half off screen, nor under the side columns of buttons
    // (the chest slots on the left, the trip button on the right).
    float viewMargin = 0.55f;
    float sideMargin = 1.25f;
    static constexpr int mapEnergy = 25;

    // Set when the component is created, if none is set.
    static inline engine::Handle<StickerController> instance;
    // Raised with the kind when a collected experience sticker reaches the sticker bar.
    static StickerControllerAction& OnStickerTap();

    std::deque<engine::Handle<StickerParticle>> stickerQueue;
    // A sprite object carrying StickerParticle; empty: a plain tappable sprite is made.
    engine::Template stickerTemplate;
    std::shared_ptr<engine::Sprite> coinSprite;
    std::shared_ptr<engine::Sprite> mapSprite;
    std::array<std::shared_ptr<engine::Sprite>, 3> sprites{};
    engine::Handle<ScaleTweener> barTween;
    engine::Handle<engine::Transform> stickerTarget;

    void TrySpawnSticker(eSticker kind, engine::Vector3 target, engine::Vector3 origin,
                         std::shared_ptr<engine::Sprite> sprite, bool autoTap, std::function<void()> tapAction);
    std::shared_ptr<engine::Sprite> GetSprite(eSticker kind);
    static eSticker GetStickerByColor(int) { return eSticker::Experience; }

    // Switches the sticker off and queues it (once).
    void Recycle(StickerParticle* sticker);
    // Stickers made so far.
    int poolSize() const { return made_; }

protected:
    void Awake() override;

private:
    StickerParticle* MakeSticker();
    void Collect(StickerParticle* sticker);

    engine::Subscription onTap_;
    int made_ = 0;
};

} // namespace game
