#pragma once
// The heads-up display's coin and gem labels: they follow the wallet's events while they exist
// and show each count padded to three digits.
#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/TextLabel.h"

#include <string>

namespace game {

class CurrencyArea : public engine::MonoBehaviour {
public:
    // "7" -> "007", "42" -> "042", "1234" stays.
    static std::string PadCount(int n);

    engine::Handle<engine::TextLabel> coinLabel;
    engine::Handle<engine::TextLabel> gemLabel;
    // One animator for both labels; each update fires "Pressed".
    engine::Handle<engine::Animator> CurrencyAnimator;

    void UpdateCoins(int n);
    void UpdateGems(int n);

protected:
    void Start() override;

private:
    engine::Subscription coins_;
    engine::Subscription gems_;
};

} // namespace game
