#pragma once
// The main scene's switchboard of interface objects. This file holds the members the care
// actions and the evolution call; the book, the markets and the rest join later.
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Button.h"

namespace game {

class CanvasManager : public engine::MonoBehaviour {
public:
    static inline const std::string serpentCountKey = "SERPENTPATH_COUNT";

    // The first created.
    static inline engine::Handle<CanvasManager> instance;

    engine::Handle<engine::GameObject> mainUI;
    engine::Handle<engine::GameObject> moneysUI;
    engine::Handle<engine::GameObject> uppperButtons;
    engine::Handle<engine::GameObject> foodMenu;
    engine::Handle<engine::GameObject> pearltle;
    engine::Handle<engine::GameObject> partyButton;
    engine::Handle<engine::GameObject> treasureHuntButton;
    engine::Handle<engine::GameObject> rateUs;
    engine::Handle<engine::Button> loveButton;
    engine::Handle<engine::Button> foodButton;
    engine::Handle<engine::Button> sleepButton;

    // Activity buttons by the number of axolotls released.
    void EnableActivitiesUI(bool status);
    // Love, food and sleep buttons shown or hidden.
    void SetActiveButtons(bool status);
    void InteractableButtons(bool status);
    // The care buttons, the upper row and the activity buttons.
    void HideMenuEvo(bool status);
    // The rate prompt on every third attempt (2, 5, 8, ...) while "RateUsLater" is 1.
    void OpenRateMe(int attempt);
    // Book shown or not: the heads-up display the other way; the food menu closes.
    void OpenBook(bool open);
    void CloseAllBookPages() {}
    // Food menu off; love and sleep buttons interactable.
    void FeedButton();
    // The catalogue page of the book.
    void OpenAxolog() {}

protected:
    void Awake() override {
        if (!instance) instance = this;
    }
};

} // namespace game
