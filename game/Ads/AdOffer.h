#pragma once
// One offer in the tank that invites the player to watch a rewarded video: shown while an ad is
// loaded and its cool-down date (timestamp store, trusted clock) has passed; a tap plays the ad,
// and the ad's reward report hides the offer, sets its next date and pays, once per tap. The
// coin bubble, the experience bubble and the jellyfish differ only in the hooks below.
#include "engine/core/TimeSpan.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/MonoBehaviour.h"

#include "game/Ads/e_TypeOfReward.h"

#include <cstdint>
#include <string>

namespace game {

class AdOffer : public engine::MonoBehaviour {
public:
    std::string rewardedAdKey;
    engine::Handle<engine::GameObject> rewardedAdObject;
    std::int32_t rewardQuantity = 0;

    // For the tap on the offer.
    void RedeemAd();
    // The ad's reward callback.
    void SpawnReward();
    void ScheduleNextAd();
    void CheckAdSpawn();
    void EnableAd(bool value);

    bool awaitingReward() const { return awaitingReward_; }

protected:
    AdOffer(std::string key, std::int32_t quantity, engine::TimeSpan coolDown, e_TypeOfReward kind)
        : rewardedAdKey(std::move(key)), rewardQuantity(quantity), coolDown_(coolDown), kind_(kind) {}

    // Runs before the ad starts.
    virtual void BeforeAd() {}
    // Whether the offer must hide although an ad is ready.
    virtual bool MustHide() const { return false; }
    virtual void Pay() = 0;

    bool Visible() const;
    // Ten coin flights into the counter, for show: the coins are credited at once.
    void FlyCoinsForShow(engine::Vector3 from) const;

private:
    engine::TimeSpan coolDown_;
    e_TypeOfReward kind_;
    bool awaitingReward_ = false;
};

} // namespace game
