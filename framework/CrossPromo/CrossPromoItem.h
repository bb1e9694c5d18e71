#pragma once
// One placement on screen: the promoted game's cached picture, an entry and an exit animation,
// the impression report when it shows and the store page when tapped.
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/scene/Handle.h"
#include "engine/scene/MonoBehaviour.h"

#include "framework/CrossPromo/CrossPromoManager.h"
#include "framework/CrossPromo/CrossPromoPromotedApplication.h"

#include <memory>

namespace engine {
class Animator;
class Image;
class Transform;
} // namespace engine

namespace fw {

class CrossPromoItem : public engine::MonoBehaviour {
public:
    using AdDirection = CrossPromoManager::AdDirection;

    engine::Handle<engine::Image> promoImage;
    engine::Handle<engine::Animator> animatorController;
    CrossPromoPromotedApplication adApp;
    CrossPromoMedia adMedia;
    AdDirection showDirection = AdDirection::None;
    bool isLoaded = false;
    bool isShowing = false;

    static constexpr const char* kExitTrigger = "Exit";
    // When an item closes without an exit animation.
    static inline engine::Event<> OnCloseCrossPromo;

    // Reads and decodes the cached picture; isLoaded says whether it decoded.
    void SetData(const CrossPromoPromotedApplication& app, const CrossPromoMedia& media);
    void ShowItem(AdDirection direction, engine::Transform* parent);
    void HideItem() { HideItem(showDirection); }
    void HideItem(AdDirection direction);
    void FinishedHidingAnimation();
    void GoToGame();

private:
    engine::Animator* FindAnimator();
    void ReportImpression();
    engine::Routine Hiding();
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

} // namespace fw
