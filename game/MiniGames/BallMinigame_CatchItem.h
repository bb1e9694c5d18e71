#pragma once
// One ball of the ball catch: it flies from the launcher to its lane's target along two curves,
// and is eaten when it crosses the catch band in the catcher's lane.
#include "engine/anim/Ease.h"
#include "engine/core/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Image.h"

#include <vector>

namespace game {

class BallMinigame_CatchItem : public engine::MonoBehaviour {
public:
    // The streak of catches, shared by all balls and kept across games.
    static inline int itt = 0;

    float speed = 3.0f; // seconds of flight
    engine::Ease xCurve = engine::Ease::Linear;
    engine::Ease yCurve = engine::Ease::InQuad;
    float startTime = 0.0f;
    engine::Vector3 startPos{};
    engine::Vector3 endPos{};
    engine::Vector3 difference{};
    int lineID = 0;
    engine::Handle<engine::Image> fill;
    std::vector<engine::Handle<engine::GameObject>> basketBalls;

    // Launches the ball from `start` to `end`, aimed at `lane`.
    void Clean(engine::Vector3 start, engine::Vector3 end, int lane);
    void TappingBubbles();

protected:
    void Update() override;
};

} // namespace game
