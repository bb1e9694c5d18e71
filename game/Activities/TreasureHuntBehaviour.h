#pragma once
// The treasure hunt: for a price in coins the pet swims to the treasure cove and comes back
// with a chest; the tap that takes the chest opens it at once and the treasure inside is found
// for good and revealed in the cove. Offered only while the pet is content.
#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Button.h"

#include <array>
#include <string>

namespace game {

class HungerBehaviour;
class LoveBehaviour;

class TreasureHuntBehaviour : public engine::MonoBehaviour {
public:
    static constexpr float departSeconds = 0.1f;
    static inline const std::string firstTimeKey = "FirstTimeTreasureKey";

    // Set when the component starts; the first one wins.
    static inline engine::Handle<TreasureHuntBehaviour> instance;

    engine::Handle<engine::Button> treasureHuntButton;
    // The hunt's panel: bools "Enter" and "Exit".
    engine::Handle<engine::Animator> buttonAnimator;
    // The pet carries a chest back from the cove.
    bool CarriesChest = false;
    // A hunt is on, from the departure until the cove closes behind the find.
    bool isTraveling = false;
    engine::Handle<LoveBehaviour> lovBehRef;
    engine::Handle<HungerBehaviour> hungBehRef;
    int travelCost = 50;
    // The cove (carries its WorldItemsManager).
    engine::Handle<engine::GameObject> treasureCove;
    // The full-screen transition: trigger "Enter".
    engine::Handle<engine::Animator> animTransition;
    engine::Handle<engine::GameObject> tapTutorial;

    // The hunt button shows while the needs are full.
    void EnableButton();
    // The hunt button: opens the panel.
    void Trigger();
    // The panel's close button.
    void ClosePanel();
    // The panel's go button: pays and sends the pet, or opens the shop when coins are short.
    void Travel();
    // Ends the hunt: with a chest carried, opens it; without, gives the interface back.
    void Finish();
    // The cove closed behind the find: the hunt is over.
    void OnChestDeliver();
    void ExecuteTrans();
    void DisableButton();
    // Hides the main interface, and the activity buttons too when status is false.
    void CloseUI(bool status);

    bool panelOpen() const;
    static bool ShowsTapHint();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void FinishCare();
    void SetPanel(bool open);
    void Depart();

    std::array<engine::Subscription, 3> needs_;
};

} // namespace game
