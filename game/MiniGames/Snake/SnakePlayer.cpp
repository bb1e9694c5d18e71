/*
 * Moves the swimmer and settles what it touches. The input's hold events store a turn in
 * angleDelta, and Update passes the frame time to Swim, which moves, turns, wraps and uses the
 * turn up. OnTriggerEnter2D picks the outcome by the other object's tag: treats and coins pay,
 * while a hazard starts Hurt, whose isHurt flag keeps Update from swimming until the spin and rest
 * are over.
 */
#include "game/MiniGames/Snake/SnakePlayer.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneManager.h"

#include "game/Audio/AudioManager.h"
#include "game/Input/InputManager.h"
#include "game/MiniGames/MiniGameMenu.h"
#include "game/MiniGames/Snake/Coin.h"
#include "game/MiniGames/Snake/Collectible.h"
#include "game/MiniGames/Snake/Hazard.h"

namespace game {
namespace {
constexpr int kMainSceneBuildIndex = 1;

void Play(eSoundClips clip) {
    if (auto* audio = AudioManager::instance.Get()) audio->PlaySound(clip);
}
} // namespace

void SnakePlayer::OnEnable() {
    if (auto* in = input.Get()) {
        left_ = in->holdLeft.Subscribe([this] { TurnLeft(); });
        right_ = in->holdRight.Subscribe([this] { TurnRight(); });
    }
}

void SnakePlayer::OnDisable() {
    left_ = {};
    right_ = {};
}

void SnakePlayer::Start() {
    // The corners must be computed before they are copied. The copy is made once, so Swim wraps
    // against the view as it was at the start.
    InputManager::InitializeCorners();
    topLeftCorner = InputManager::topLeftCorner;
    botRightCorner = InputManager::botRightCorner;
    if (auto* capsule = GetComponent<engine::CapsuleCollider2D>()) radius = capsule->size.x;
}

void SnakePlayer::Update() {
    if (!mode || isHurt) return;
    Swim(engine::Time::deltaTime());
}

void SnakePlayer::Swim(float dt) {
    engine::Transform* t = transform();
    // The heading is the object's local up axis in world space, so the step follows the rotation
    // from before this frame's turn.
    const engine::Vector3 up = t->TransformDirection({0.f, 1.f, 0.f});
    engine::Vector3 p = t->position();
    p = {p.x + up.x * maxSpeed * dt, p.y + up.y * maxSpeed * dt, p.z};
    t->SetPosition(p);
    t->SetEulerAngles({0.f, 0.f, t->eulerAngles().z + angleDelta * dt});

    bool wrapped = false;
    // The swimmer wraps once it is radius past an edge: with edges at -5 and 5 and radius 0.5,
    // passing 5.5 puts it at -5.5. The tests are strict, so standing exactly there does not send
    // it back.
    if (p.x > botRightCorner.x + radius)
        p.x = topLeftCorner.x - radius, wrapped = true;
    else if (p.x < topLeftCorner.x - radius)
        p.x = botRightCorner.x + radius, wrapped = true;
    if (p.y > topLeftCorner.y + radius)
        p.y = botRightCorner.y - radius, wrapped = true;
    else if (p.y < botRightCorner.y - radius)
        p.y = topLeftCorner.y + radius, wrapped = true;
    if (wrapped) t->SetPosition({p.x, p.y, 0.f});
    // A turn lasts only while hold events keep arriving; at 90 degrees a second, a 0.02 s step
    // turns 1.8 degrees.
    angleDelta = 0.f;
}

void SnakePlayer::OnTriggerEnter2D(engine::Collider2D* other) {
    engine::GameObject* go = other ? other->gameObject() : nullptr;
    if (!go) return;
    if (go->CompareTag("Collectible")) {
        if (auto* treat = go->GetComponent<Collectible>()) {
            treat->MoveToRandomPosition();
            Play(engine::Random::Range(0, 2) == 0 ? eSoundClips::munch : eSoundClips::giggle);
        }
    } else if (go->CompareTag("Hazard")) {
        if (auto* hazard = go->GetComponent<Hazard>()) hazard->RemoveHazard();
        Play(eSoundClips::minigameError);
        // A second hazard restarts the spin rather than running two at once.
        StopCoroutine(hurt_);
        hurt_ = StartCoroutine(Hurt());
    } else if (go->CompareTag("Coin")) {
        auto* coin = go->GetComponent<Coin>();
        // A coin already taken or not yet shown pays nothing, so one showing pays once.
        if (!coin || coin->isHidden) return;
        Coin::Pay();
        Play(eSoundClips::monedas);
        Coin::HideCoin(*this, coin);
    }
}

engine::Routine SnakePlayer::Hurt() {
    isHurt = true;
    hurtSpin = engine::Random::Range(5.f, 10.f);
    for (float spun = 0.f; spun < hurtSpinSeconds; spun += engine::Time::deltaTime()) {
        // The turn is per frame and not scaled by time: at 7 degrees and 60 frames a second, 2 s
        // make about 840 degrees.
        transform()->Rotate({0.f, 0.f, hurtSpin});
        co_await engine::NextFrame();
    }
    co_await engine::WaitForSeconds(hurtRestSeconds);
    // The flag is cleared only at the end, so a spin that is stopped and restarted keeps the
    // swimmer from swimming until the latest run finishes.
    isHurt = false;
}

void SnakePlayer::LoadMainScene() {
    // The menu that started this game went with its scene, and its close timer with it: open
    // the gate, or the new scene's first request for the menu would only reopen it.
    MiniGameMenu::SetCanOpen(true, "SnakePlayer");
    engine::SceneManager::LoadScene(kMainSceneBuildIndex);
}

} // namespace game
