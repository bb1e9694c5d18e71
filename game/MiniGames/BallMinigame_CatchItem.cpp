/*
 * Flies one ball and scores its catch. Clean stores the path, lane and launch time and activates
 * the ball; Update derives the position from the elapsed time, then either hides the ball at the
 * end of its flight or passes a catch to TappingBubbles, which raises the shared streak and
 * redraws the basket.
 */
#include "game/MiniGames/BallMinigame_CatchItem.h"

#include "engine/anim/Easing.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

#include "game/Audio/AudioManager.h"
#include "game/MiniGames/BallMinigame.h"
#include "game/MiniGames/MinigameStreak.h"
#include "game/Pet/SpriteController.h"

namespace game {

void BallMinigame_CatchItem::Clean(engine::Vector3 start, engine::Vector3 end, int lane) {
    startPos = start;
    endPos = end;
    difference = end - start;
    lineID = lane;
    startTime = engine::Time::time();
    transform()->SetPosition(start);
    // Activated last, so the ball never appears at the place where its previous flight ended.
    gameObject()->SetActive(true);
}

void BallMinigame_CatchItem::Update() {
    const float t = engine::Time::time() - startTime;
    // A speed of zero would divide by zero; u = 1 puts the ball at its target, and the test below
    // hides it.
    const float u = speed > 0.0f ? t / speed : 1.0f;
    // Each axis has its own curve. With the defaults, halfway through the flight x has covered
    // half its distance but y only a quarter.
    transform()->SetPosition({startPos.x + difference.x * engine::Easing::Evaluate(xCurve, u),
                              startPos.y + difference.y * engine::Easing::Evaluate(yCurve, u), startPos.z});
    if (t >= speed) {
        gameObject()->SetActive(false);
        return;
    }
    auto* game = BallMinigame::active();
    const float y = transform()->position().y;
    if (game && lineID == BallMinigame::lineID && y > game->catchMinY && y < game->catchMaxY) {
        // An inactive ball gets no more updates, so one catch scores once.
        gameObject()->SetActive(false);
        BallMinigame::lastEat = engine::Time::time();
        TappingBubbles();
        transform()->SetPosition(endPos);
    }
}

void BallMinigame_CatchItem::TappingBubbles() {
    if (auto* sprites = SpriteController::instance.Get()) sprites->ChangeAnimationTo("Bubble Pop");
    if (auto* audio = AudioManager::instance.Get()) {
        audio->PlaySound(
            static_cast<eSoundClips>(static_cast<int>(eSoundClips::ballminigame1) + engine::Random::Range(0, 3)));
    }
    const bool paid = MinigameStreak::Add(itt, fill.Get());
    // The basket shows the balls of the streak; the caught ball joins it at its place.
    auto* mine = GetComponentInChildren<engine::SpriteRenderer>(true);
    for (std::size_t i = 0; i < basketBalls.size(); ++i) {
        auto* ball = basketBalls[i].Get();
        if (!ball) continue;
        if (static_cast<int>(i) + 1 == itt && mine) {
            if (auto* r = ball->GetComponentInChildren<engine::SpriteRenderer>(true)) r->sprite = mine->sprite;
        }
        // With a streak of 3 the first three balls show and the third takes the caught ball's
        // sprite; a paid streak empties the basket.
        ball->SetActive(!paid && static_cast<int>(i) < itt);
    }
}

} // namespace game
