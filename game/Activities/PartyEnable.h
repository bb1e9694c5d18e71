#pragma once
// The party: for a price in coins the pet dances to the party music in the middle of the tank,
// its love, food and cleanliness each drop by 50, and seven waves of experience and coin
// stickers pop out, one a second. Offered only while the pet is content (the needs full after
// the first tutorial).
#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/MonoBehaviour.h"

#include <array>
#include <string>

namespace game {

class PartyMusic;

class PartyEnable : public engine::MonoBehaviour {
public:
    static constexpr int waves = 7;
    static constexpr float waveSeconds = 1.0f;
    static constexpr int statsCost = 50;
    static inline const std::string firstTimeKey = "FirstTimeParty";

    // Set when the object starts; the last one wins.
    static inline engine::Handle<PartyEnable> instance;

    engine::Handle<engine::GameObject> partyButton;
    // The party decoration: triggers "Enter" and "Exit".
    engine::Handle<engine::Animator> partyAnim;
    // Experience of each sticker wave.
    float exp = 3.0f;
    int partyCost = 25;
    engine::Handle<PartyMusic> partyMus;
    engine::Handle<engine::GameObject> tapTutorial;

    // The party button shows while the needs are full.
    void EnableParty();
    // The party button: pays and starts the party, or opens the shop when coins are short.
    void StartParty();
    void EndParty();

    bool partying() const { return party_.isRunning(); }
    // The tap hint's rule: until the first party, and only for the first few axolotls.
    static bool ShowsTapHint();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine Party();

    engine::Coroutine party_;
    std::array<engine::Subscription, 3> needs_;
};

} // namespace game
