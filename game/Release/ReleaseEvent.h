#pragma once
// The release of a grown axolotl: the net comes up, the pet is centred and hidden, a transition
// covers the screen and the serpent path opens on the new node; closing the path ends the
// release and opens the egg gacha.
#include "engine/scene/MonoBehaviour.h"

#include <functional>

namespace engine {
class Animator;
}

namespace game {

class ExperienceBehaviour;
class SerpentPath;

class ReleaseEvent : public engine::MonoBehaviour {
public:
    engine::Handle<ExperienceBehaviour> expBehRef;
    engine::Handle<engine::GameObject> releaseNet;
    engine::Handle<engine::GameObject> releaseBFD;
    engine::Handle<SerpentPath> serpentPath;
    engine::Handle<engine::GameObject> eggGacha;
    engine::Handle<engine::Transform> bfdBackground;
    engine::Handle<engine::Animator> animTransition;
    engine::Handle<engine::GameObject> relPos;
    engine::Handle<engine::GameObject> mainScene;
    engine::Handle<engine::GameObject> releaseScene;
    engine::Handle<engine::GameObject> habitat;

    // Wired by the scene with the features they reach: switching off the evolve button and its
    // particles, and the camera's follow off when the release ends.
    std::function<void()> disableEvolveButton;
    std::function<void()> stopCameraFollow;

    void PositionEvent();
    void DeactivatePet();
    void ChangeToHab();
    void DeactivateRelease();

protected:
    void OnEnable() override;

private:
    engine::Routine ReleaseSequence();
};

} // namespace game
