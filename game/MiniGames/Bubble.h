#pragma once
// One rising bubble (or bomb) of the bubble game. A tap sends the pet to it; on arrival the pet
// pops it and scores the shared streak: every fifth bubble in a row pays a coin sticker, a bomb
// resets the streak.
#include "engine/anim/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Handle.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/Image.h"

#include <memory>
#include <vector>

namespace game {

class Bubble : public engine::MonoBehaviour, public engine::IPointerDownHandler {
public:
    static constexpr float topY = 10.0f;
    static constexpr float spreadX = 3.5f;
    static constexpr float startY = -8.0f;
    static constexpr float depth = -6.0f;
    static constexpr float petSpeed = 0.03f;
    // How long a popped bubble shows its pop before it rises again from below.
    static constexpr float popSeconds = 0.35f;

    // The streak of popped bubbles, shared by all bubbles and kept across games.
    static inline int itt = 0;
    static inline std::vector<engine::Handle<Bubble>> bubblesList;

    bool isBomb = false;
    std::vector<std::shared_ptr<engine::Sprite>> bubbles;
    std::shared_ptr<engine::Sprite> bombSprite;
    std::shared_ptr<engine::Sprite> popSprite;
    float minSpeed = 0.1f;
    float maxSpeed = 0.3f;
    float minDelay = 1.0f;
    float maxDelay = 9.0f;
    float speed = 0.2f;
    bool canMove = true;
    engine::Handle<engine::Image> fill;
    engine::Handle<engine::SpriteRenderer> spriteRenderer;
    // Trigger "Pop".
    engine::Handle<engine::Animator> animator;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void TappingBubbles();
    void ResetPositionAndColor();
    void ChangePopSprite();
    void UpdateBar(int streak);

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine PopThenRise();
    // Pressed and waiting for the pet.
    bool awaited_ = false;
};

} // namespace game
