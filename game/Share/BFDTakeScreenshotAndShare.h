#pragma once
// A share button's component on a popup: hides the popup's controls, shows the logo, captures
// the popup's rectangle (or the whole screen), puts the controls back and hands the picture to
// the share point with a random share line. The share point never calls back, so it pays nothing.
#include "engine/render/PixelBuffer.h"
#include "engine/scene/MonoBehaviour.h"

#include "game/Audio/eSoundClips.h"
#include "game/Text/Game.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class CanvasGroup;
class RectTransform;
} // namespace engine

namespace game {

class BFDTakeScreenshotAndShare : public engine::MonoBehaviour {
public:
    static constexpr int shareReward = 50;

    std::vector<engine::Handle<engine::GameObject>> goToHide, goToShow;
    std::vector<engine::Handle<engine::CanvasGroup>> canvasToHide;
    engine::Handle<engine::RectTransform> screeenShotArea;
    engine::Handle<engine::GameObject> logo;
    engine::Handle<engine::CanvasGroup> toDisableAtEnd;
    std::string toShare;
    int coinReward = 0;
    std::array<Game::rowIds, 5> shareMessage{Game::rowIds::ShareMessage_0, Game::rowIds::ShareMessage_1,
                                             Game::rowIds::ShareMessage_2, Game::rowIds::ShareMessage_3,
                                             Game::rowIds::ShareMessage_4};
    std::vector<eSoundClips> allCoins{eSoundClips::monedas};

    void TakeRectScreenshot();
    void TakeScreenshot();
    void GiveReward();
    void TriggerCoinsToGemsReward();
    void AddSingleCoin();

private:
    void Prepare();
    void OnCaptured(std::optional<engine::PixelBuffer> picture);
    engine::Routine Restore(std::optional<engine::PixelBuffer> picture);
};

} // namespace game
