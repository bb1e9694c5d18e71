#pragma once
// The reveal overlay of a hatching or an evolution: a curtain faded in and out, the exit and
// share buttons and the transition animator; it ends the evolution state when the reveal is over.
#include "engine/anim/Animator.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include "game/Share/AxolScreenShare.h"

#include <string>

namespace game {

class HidCanvas : public engine::MonoBehaviour {
public:
    static constexpr float fadeInDelay = 1.f;
    static constexpr float fadeInStep = 0.2f;
    static constexpr float fadeInWait = 0.05f;
    static constexpr float fadeOutStep = 0.1f;
    static constexpr float fadeOutWait = 0.1f;
    static constexpr float tapDelay = 2.f;
    static constexpr float closedBookSeconds = 0.5f;
    static inline const std::string iosPromptKey = "ShowIOSPrompt";

    // The curtain whose alpha is faded.
    engine::Handle<engine::CanvasGroup> canvas;
    // A tap may close the reveal.
    bool canTap = false;
    engine::Handle<engine::Button> shareButton;
    engine::Handle<engine::Button> exitButton;
    engine::Handle<engine::Animator> animTransition;
    engine::Handle<AxolScreenShare> screenShare;

    // Bound to the overlay's buttons, animation events and the back key.
    void Show();
    void Hid();
    void FinishBFD();
    void EndExperienceBFD();
    void DisableBFD();
    void ShareScreen();
    void ShareRectScreen(engine::RectTransform* area);
    void ShareAxologScreen();
    void ShareAxologScreenRect(engine::RectTransform* area);
    void CheckNotificationIOS();
    void WaitWalk();

protected:
    void OnEnable() override;

private:
    engine::Routine FadeIn();
    engine::Routine FadeOut();
    engine::Routine WaitWalkRoutine();
    void HideShareButton();
};

} // namespace game
