#pragma once
// The reward card a release shows: the reward's picture, with its share button hidden each time
// the card comes up.
#include "engine/scene/MonoBehaviour.h"

#include <functional>
#include <memory>

namespace engine {
class Image;
class Sprite;
} // namespace engine

namespace game {

class BFDNewSticker : public engine::MonoBehaviour {
public:
    engine::Handle<engine::Image> itemDisplay;
    engine::Handle<engine::GameObject> shareBTN;
    // The full-screen share with the decoration text, wired by the scene with the share feature.
    std::function<void()> shareDecoration;

    // Shows the card with the sprite; the two numbers are not used.
    void Trigger(int itemId, int roomId, std::shared_ptr<engine::Sprite> sprite);
    void TutorialStep();
    void ShareScreen();

protected:
    void OnEnable() override;
};

} // namespace game
