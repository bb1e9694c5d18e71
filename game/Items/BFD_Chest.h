#pragma once
// The reveal popup of a chest's treasure: the picture and its description, a small coin reward
// paid when the popup's animation ends, a share button, and on leaving the cove's refresh (the
// newest treasure's reveal waits until the popup has closed).
#include "engine/scene/MonoBehaviour.h"

namespace engine {
class Image;
class RectTransform;
class TextLabel;
} // namespace engine

namespace game {

class AxolScreenShare;
class WorldItemsManager;

class BFD_Chest : public engine::MonoBehaviour {
public:
    static constexpr int coinReward = 5;
    static constexpr int rewardFlights = 5;

    engine::Handle<engine::Image> itemImage;
    engine::Handle<engine::TextLabel> itemDescription;
    engine::Handle<WorldItemsManager> itemsWorldManagerRef;
    engine::Handle<engine::GameObject> shareButton;
    engine::Handle<engine::RectTransform> screenshotRect;
    engine::Handle<AxolScreenShare> screenShare;
    bool animFinished = false;

    void TriggerBFD(int itemId);
    // Bound to the end of the popup's animation.
    void GiveReward();
    void ExitBFD();
    void ShareScreen();
};

} // namespace game
