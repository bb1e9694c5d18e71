#pragma once
// The ball catch: balls are shot one after another towards three lanes; taps on the left or
// right half of the screen move the catcher (and the pet after it) one lane. Every fifth catch
// in a row pays a coin sticker; a missed ball costs nothing.
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/MonoBehaviour.h"

#include <vector>

namespace game {

class BallMinigame_CatchItem;

class BallMinigame : public engine::MonoBehaviour {
public:
    static constexpr int lanes = 3;
    static constexpr float startDelay = 1.0f;
    static constexpr float petSpeed = 0.1f;
    static constexpr float gameOffsetX = 0.5f;

    // The catcher's lane; 1 (the middle) when the game starts.
    static inline int lineID = 1;
    // Game time of the last catch.
    static inline float lastEat = -5.0f;

    std::vector<engine::Handle<BallMinigame_CatchItem>> items;
    int lastItem = 0;
    float minItemTime = 1.5f;
    float maxItemTime = 2.5f;
    engine::Handle<engine::Transform> shootingPivot;
    std::vector<engine::Handle<engine::Transform>> finalPositions;
    engine::Handle<engine::Transform> catcher;
    engine::Handle<engine::GameObject> basket;
    // The band of world y in which a ball in the catcher's lane is eaten (exclusive).
    float catchMinY = -6.0f;
    float catchMaxY = -5.0f;
    bool canplay = false;

    // The game running now, if any.
    static BallMinigame* active();
    void Move(int direction);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Routine Shoot();
    engine::Coroutine shooting_;
};

} // namespace game
