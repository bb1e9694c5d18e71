#pragma once
// A timer of an earlier design kept in the scene: it follows the resume notice but changes
// nothing.
#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

class HappinessTimer : public engine::MonoBehaviour {
public:
    static inline bool readyToEvolve = false;

    void AddTotalHappiness(float) {}
    void AddTime() {}
    void EmptyTime() {}

protected:
    void Start() override;

private:
    void OnResume(engine::DateTime returned);

    engine::Subscription resume_;
};

} // namespace game
