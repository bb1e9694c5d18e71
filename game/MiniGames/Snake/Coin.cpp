/*
 * Runs a coin's cycle of hiding and showing as a coroutine that starts its own successor, and pays
 * for a taken coin.
 */
#include "game/MiniGames/Snake/Coin.h"

#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"

#include "game/Currency/Inventory.h"
#include "game/MiniGames/Snake/SnakeView.h"

namespace game {

void Coin::Start() {
    isHidden = false;
    HideCoin(*this, this);
}

engine::Coroutine Coin::HideCoin(engine::MonoBehaviour& runner, engine::Handle<Coin> coin) {
    return runner.StartCoroutine(HideCycle(coin));
}

engine::Routine Coin::HideCycle(engine::Handle<Coin> coin) {
    Coin* c = coin.Get();
    if (!c) co_return;
    c->isHidden = true;
    c->transform()->SetPosition(snake::ParkingSpot(1.f));
    co_await engine::WaitForSeconds(engine::Random::Range(c->minTimeHidden, c->maxTimeHidden));
    // The coin may be gone after a wait, since another component can run this routine, so the
    // handle is resolved again.
    if (!(c = coin.Get())) co_return;
    c->transform()->SetPosition(snake::RandomPointInView(c->padding));
    c->isHidden = false;
    co_await engine::WaitForSeconds(c->timeShown);
    if (!(c = coin.Get())) co_return;
    // A coin taken while shown is already in a newer cycle. With the defaults it stays hidden at
    // least 10 s, longer than the 8 s shown, so this older cycle ends here.
    if (!c->isHidden) HideCoin(*c, coin);
}

void Coin::Pay() {
    engine::PlayerPrefs::SetInt(moneyKey, engine::PlayerPrefs::GetInt(moneyKey, 0) + value);
    Inventory::AddCoins(value);
}

} // namespace game
