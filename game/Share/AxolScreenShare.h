#pragma once
// The reveal popups' share: captures the screen (or an interface rectangle), picks the share
// text by kind (0 a random share line, 1 the treasure line, 2 the decoration line), hands both to
// the share point and, when asked, pays 15 coins for it. A capture that gives no picture or a
// share that fails pays nothing.
#include "engine/render/PixelBuffer.h"
#include "engine/scene/MonoBehaviour.h"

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

class ScreenTaker;

class AxolScreenShare : public engine::MonoBehaviour {
public:
    static constexpr int shareReward = 15;

    // The last one created.
    static inline engine::Handle<AxolScreenShare> instance;
    // Whether the next finished capture pays coinReward.
    static inline bool hasReward = false;

    int coinReward = 0;
    std::string toShare = "what a cute mirelot  \u227D(\u2665 \u1D17 \u2665)\u227C";
    std::array<Game::rowIds, 5> shareMessage{Game::rowIds::ShareMessage_0, Game::rowIds::ShareMessage_1,
                                             Game::rowIds::ShareMessage_2, Game::rowIds::ShareMessage_3,
                                             Game::rowIds::ShareMessage_4};
    std::vector<engine::Handle<engine::GameObject>> goToHide, goToShow;
    std::vector<engine::Handle<engine::CanvasGroup>> canvasToHide;
    engine::Handle<engine::RectTransform> screeenShotArea;
    engine::Handle<engine::GameObject> logo;
    engine::Handle<engine::CanvasGroup> toDisableAtEnd;
    // Empty: the scene's first ScreenTaker.
    engine::Handle<ScreenTaker> screenTaker;

    // Captures the whole screen; kind picks the share text.
    void TakeScreenshot(bool reward, int kind);
    // Captures the rectangle's screen area.
    void TakeScreenshotRect(engine::RectTransform* area, bool reward, int kind);
    void TakeScreenRect(engine::RectTransform* area, bool reward);
    void TakeRectScreenshot(bool);
    void GiveReward();
    void TriggerCoinsToGemsReward();
    void AddSingleCoin();

    // Shares in flight (captured, waiting their frame).
    int pendingShares() const { return pending_; }

protected:
    void Awake() override;

private:
    void ChooseText(int kind);
    ScreenTaker* Taker();
    void OnCaptured(std::optional<engine::PixelBuffer> picture);
    engine::Routine ShareNextFrame(std::optional<engine::PixelBuffer> picture);

    int pending_ = 0;
};

} // namespace game
