#pragma once
// The egg gacha: nine shuffled eggs give way to the new egg's drawn type. The player may draw
// again once for a rewarded video (when one is ready), or for coins, then leaves with the egg.
// The animation drives the steps: it counts, reveals, plays the reveal sound and closes.
#include "engine/scene/MonoBehaviour.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Animator;
class AudioMixerSnapshot;
class AudioSource;
class CanvasGroup;
class Image;
class Sprite;
class TextLabel;
} // namespace engine

namespace game {

class GashaponManager : public engine::MonoBehaviour {
public:
    static inline const std::string getNewEggKey = "GetNewEgg";
    static constexpr int shuffledEggs = 9;

    engine::Handle<engine::Animator> gashaAnim;
    int retryTimes = 3;
    int retryCost = 100;
    int animCount = 0;

    engine::Handle<engine::Image> egg;
    std::vector<engine::Handle<engine::Image>> eggsShuffling;
    engine::Handle<engine::GameObject> button;
    engine::Handle<engine::GameObject> eggDiscoverred;
    engine::Handle<engine::CanvasGroup> newEgg;
    engine::Handle<engine::CanvasGroup> moreEggs;
    engine::Handle<engine::TextLabel> eggCount;
    engine::Handle<engine::GameObject> adTXT;
    engine::Handle<engine::GameObject> priceTXT;
    engine::Handle<engine::GameObject> coinForPrice;
    std::vector<engine::Handle<engine::GameObject>> hideOnEnable;
    engine::AudioMixerSnapshot* gachaSnap = nullptr;
    engine::AudioMixerSnapshot* closedBookSnap = nullptr;
    engine::Handle<engine::AudioSource> sound;

    // The next re-draw is paid by a rewarded video.
    bool isAdBased = false;

    // Wired by the scene with the appearance catalogue, the growth component and the camera: the
    // shuffle pictures, a type's egg sprite (the colour catalogue's when unset), the egg body
    // and tap markers.
    std::vector<std::shared_ptr<engine::Sprite>> eggPictures;
    std::function<std::shared_ptr<engine::Sprite>(int type)> eggSpriteOf;
    std::function<void()> showEggBody;
    // A new egg with a fresh draw; the store side of it when nothing else is wired.
    std::function<void()> setBabyStage;

    // The counter's text, "owned / total" over the egg groups plus two; empty when hidden.
    static std::string MoreEggsText(int lockedGroups, int totalGroups);

    void AddToCount();
    void TriggerGasha();
    void TriggerGachaSFX();
    void Retry();
    void ExitGasha();
    void DeactivateGasha();
    void ShowMoreEggs();
    void HideMoreEggs();
    bool CanPurchaseRetry();

    // The picture numbers of the nine shuffled eggs as last drawn.
    const std::vector<int>& shuffleOrder() const { return shuffleOrder_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RedrawFromRetry();
    std::vector<int> shuffleOrder_;
};

} // namespace game
