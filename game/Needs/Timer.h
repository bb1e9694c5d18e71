#pragma once
// The fun drain: the play value (the love stat, through the petting component) falls while the
// app runs, and by one point a second of time away. The love timer overwrites it at its next
// refresh.
#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/scene/MonoBehaviour.h"

#include "game/Pet/eAxolotlStat.h"

namespace game {

class Timer : public engine::MonoBehaviour {
public:
    static constexpr float drainStep = 0.1f;
    static constexpr float drainSeconds = 0.1f;

    eAxolotlStat stat = eAxolotlStat::LOVE;

    void StartFunLoop() { RestartTimer(); }
    void CheckStatus() { RestartTimer(); }
    void RestartTimer();
    void AddTime();
    void EmptyTime();

protected:
    void Start() override;

private:
    void OnResume(engine::DateTime returned);
    engine::Routine FunLoop();

    engine::Coroutine loop_;
    engine::Subscription resume_;
};

} // namespace game
