#pragma once
// The main screen's switchboard. This file holds the references and operations the tutorials
// and the care actions reach; the rest joins later.
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Button.h"

namespace game {

class CanvasManager : public engine::MonoBehaviour {
public:
    // The first created wins.
    static inline engine::Handle<CanvasManager> instance;

    engine::Handle<engine::GameObject> mainUI;
    engine::Handle<engine::GameObject> moneysUI;
    engine::Handle<engine::GameObject> foodMenu;
    // The daily reward's opener.
    engine::Handle<engine::GameObject> pearltle;
    engine::Handle<engine::Button> loveButton;
    engine::Handle<engine::Button> foodButton;
    engine::Handle<engine::Button> sleepButton;

    void OpenBook(bool open);
    void CloseAllBookPages();
    void EnableActivitiesUI(bool status);
    // Love, food and sleep buttons interactable or not.
    void InteractableButtons(bool value);
    // Food menu off; love and sleep buttons interactable.
    void FeedButton();
    // Opens the shop.
    void OpenShop() {}

protected:
    void Awake() override {
        if (!instance) instance = this;
    }
};

} // namespace game
