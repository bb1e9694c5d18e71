/*
 * Runs the ball catch: a coroutine shoots the balls while Update turns taps into lane changes.
 * OnEnable resets the lane and starts Shoot, which after a delay locks the camera, lines the game
 * up with the pet and sets canplay. The balls find the game through active() and compare their
 * lane with lineID, so Move decides what can be caught.
 */
#include "game/MiniGames/BallMinigame.h"

#include "engine/core/Mathf.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"

#include "game/Camera/CameraDrag.h"
#include "game/MiniGames/BallMinigame_CatchItem.h"
#include "game/Pet/PetBehaviour.h"

namespace game {
namespace {
engine::Handle<BallMinigame> active_;
engine::ProcessResetRegistration reset{"BallMinigame", [] {
                                           active_.Reset();
                                           BallMinigame::lineID = 1;
                                           BallMinigame::lastEat = -5.0f;
                                           BallMinigame_CatchItem::itt = 0;
                                       }};
} // namespace

BallMinigame* BallMinigame::active() { return active_.Get(); }

void BallMinigame::OnEnable() {
    active_ = this;
    lastItem = 0;
    lineID = 1;
    lastEat = -5.0f;
    // Balls still flying when the game was last closed must not go on into the new one.
    for (auto& item : items) {
        if (auto* ball = item.Get()) ball->gameObject()->SetActive(false);
    }
    // A second loop running beside the first would shoot extra balls and share lastItem with it.
    if (shooting_.isRunning()) StopCoroutine(shooting_);
    shooting_ = StartCoroutine(Shoot());
    if (auto* b = basket.Get()) b->SetActive(true);
}

void BallMinigame::OnDisable() {
    // If another game has registered itself since, its registration stays.
    if (active_.Get() == this) active_.Reset();
    canplay = false;
    if (auto* b = basket.Get()) b->SetActive(false);
    CameraDrag::SetLocked(false, "BallMinigame");
}

engine::Routine BallMinigame::Shoot() {
    canplay = false;
    co_await engine::WaitForSeconds(startDelay);
    CameraDrag::SetLocked(true, "BallMinigame");
    if (auto* pet = PetBehaviour::instance.Get()) {
        engine::Vector3 at = transform()->position();
        at.x = pet->transform()->position().x + gameOffsetX;
        transform()->SetPosition(at);
    }
    canplay = true;
    for (;;) {
        const int count = static_cast<int>(items.size());
        // Fewer than three targets would put the lane index out of range, so the shooting ends
        // instead.
        if (count == 0 || finalPositions.size() < static_cast<std::size_t>(lanes) || !shootingPivot) co_return;
        int lane = engine::Random::Range(0, lanes);
        // Never at the lane the catcher is in when the ball is shot.
        if (lane == lineID) lane = (lane + 1) % lanes;
        // Balls are reused in rotation, even in flight. With two items, a 3 s flight and shots 1 s
        // apart, the first is relaunched after 2 s.
        if (auto* ball = items[static_cast<std::size_t>(lastItem % count)].Get()) {
            ball->Clean(shootingPivot->position(), finalPositions[static_cast<std::size_t>(lane)]->position(), lane);
        }
        ++lastItem;
        // With the default times the wait is 1.0 to 2.0 seconds.
        co_await engine::WaitForSeconds(engine::Random::Range(minItemTime, maxItemTime) - 0.5f);
    }
}

void BallMinigame::Update() {
    if (!canplay || !engine::Input::GetMouseButtonDown(0)) return;
    const float x = engine::Input::mousePosition().x;
    // A tap exactly on the middle counts as right: at width 1000, x = 500 gives 1.
    Move(x < static_cast<float>(engine::Screen::width()) / 2.0f ? -1 : 1);
}

void BallMinigame::Move(int direction) {
    if ((direction > 0 && lineID >= lanes - 1) || (direction < 0 && lineID <= 0)) return;
    // The lane changes before the catcher is checked, so catching follows lineID even when there
    // is no catcher to move.
    lineID = engine::Mathf::Clamp(lineID + direction, 0, lanes - 1);
    auto* pet = PetBehaviour::instance.Get();
    auto* c = catcher.Get();
    if (!c || finalPositions.size() < static_cast<std::size_t>(lanes)) return;
    const float depth = pet ? pet->transform()->position().z : c->position().z;
    c->SetPosition({finalPositions[static_cast<std::size_t>(lineID)]->position().x, 0.0f, depth});
    if (pet) pet->CallTargetMovement(c->position(), petSpeed);
}

} // namespace game
