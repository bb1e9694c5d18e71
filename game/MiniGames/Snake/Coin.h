#pragma once
// A coin of the snake minigame: hidden for a while, then shown for a few seconds; the swimmer
// takes it while shown.
#include "engine/scene/MonoBehaviour.h"

#include <string>

namespace game {

class Coin : public engine::MonoBehaviour {
public:
    // The key the minigame has always counted its coins under; the wallet is credited as well.
    static inline const std::string moneyKey = "MONEY_AMMOUNT_";
    static constexpr int value = 5;

    float padding = 0.4f;
    float minTimeHidden = 10.f;
    float maxTimeHidden = 20.f;
    float timeShown = 8.f;
    bool isHidden = false;

    // The hide cycle: hides it at once, shows it again after a while, then hides it again unless
    // it was taken meanwhile. Run by `runner` (the coin itself, or the swimmer that took it).
    static engine::Coroutine HideCoin(engine::MonoBehaviour& runner, engine::Handle<Coin> coin);

    // What taking it pays: the minigame's own count and the wallet.
    static void Pay();

protected:
    void Start() override;

private:
    static engine::Routine HideCycle(engine::Handle<Coin> coin);
};

} // namespace game
