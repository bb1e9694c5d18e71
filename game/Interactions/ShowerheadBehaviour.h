#pragma once
// The shower head and the dirt shown on an unclean pet, one set per grown age.
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"

#include <vector>

namespace game {

class ShowerheadBehaviour : public engine::MonoBehaviour {
public:
    static constexpr float startX = -2.3f;
    static constexpr float startY = 15.5f;
    static constexpr float depthAboveNearPlane = 4.7f;
    static constexpr float fadeStep = 0.05f;
    static constexpr float fadeSeconds = 0.1f;

    engine::Handle<engine::Transform> showerhead;
    // Each dirt object carries a sprite renderer whose alpha the drops take down.
    std::vector<engine::Handle<engine::GameObject>> babyDirt;
    std::vector<engine::Handle<engine::GameObject>> childDirt;
    std::vector<engine::Handle<engine::GameObject>> adultDirt;

    // Alpha one drop takes from each dirt sprite.
    float cleanValue = 0.1f;
    float cleanTime = 0.1f;
    float itt = 0.0f;
    static inline bool isCleaning = false;
    bool isCleaned = false;
    float lastTriggerClean = 0.0f;

    // Shows or hides the dirt of BABY, CHILD or ADULT; other ages: nothing.
    void TurnOnDirt(int age, bool on);
    // Fades the age's dirt in over 2 s.
    void TurnOnDirtSlowly(int age);
    static void ActivateSpriteArray(std::vector<engine::Handle<engine::GameObject>>& sprites, bool on);
    // Places the shower head at its start, beside the shower.
    void GetStartShowerPos();
    // One drop's worth off every dirt sprite; a sprite with nothing left goes off.
    void FadeDirtOnce();

private:
    std::vector<engine::Handle<engine::GameObject>>* DirtOf(int age);
    engine::Routine FadeIn(int age);
};

} // namespace game
