/*
 * Keeps both balances in one process-wide record that is filled from the preferences on first
 * need. Additions and balance reads load it when necessary, while purchases and affordability
 * checks use what is in memory. A change updates the record, writes it back and raises the
 * matching event with the new balance. Price arithmetic is done in 64 bits, so extreme values
 * cannot wrap.
 */
#include "game/Currency/Inventory.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Random.h"
#include "engine/core/Vector3.h"
#include "engine/prefs/PlayerPrefs.h"

#include "game/Audio/AudioManager.h"
#include "game/Pet/PetBehaviour.h"
#include "game/Stickers/StickerController.h"

#include <limits>

namespace game {
namespace {

struct Wallet {
    std::int32_t gold = 0;
    std::int32_t gems = 0;
    bool loaded = false;
};

// A local static is built on first use, so the wallet does not depend on the order in which other
// globals are initialised.
Wallet& W() {
    static Wallet w;
    return w;
}

// Subscribers are dropped along with the balances, and the cleared loaded flag makes the next
// balance read go back to the store.
engine::ProcessResetRegistration reset{"Inventory", [] {
                                           W() = Wallet{};
                                           Inventory::CoinCountChanged().Clear();
                                           Inventory::GemCountChanged().Clear();
                                       }};

std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b) {
    // Widened before adding, since overflow in 32 bits would be undefined: 2147483000 + 1000 is
    // held at 2147483647.
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    if (sum > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (sum < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(sum);
}

void Play(eSoundClips clip) {
    if (auto* audio = AudioManager::instance.Get()) audio->PlaySound(clip);
}

// rest = balance - price without overflow; a negative price credits, saturating like an addition.
std::int64_t Rest(std::int32_t balance, std::int32_t price) { return static_cast<std::int64_t>(balance) - price; }

// There is no lower clamp because both callers have already turned away a negative rest. The upper
// one matters for a negative price, which raises the balance.
std::int32_t ToBalance(std::int64_t v) {
    if (v > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(v);
}

} // namespace

// Unlike GetCoinCount, this reads memory as it stands, so it gives 0 until the wallet is loaded.
std::int32_t Inventory::GoldCount() { return W().gold; }
std::int32_t Inventory::GemCount() { return W().gems; }
bool Inventory::dataLoaded() { return W().loaded; }

Inventory::InventoryEvent& Inventory::CoinCountChanged() {
    static InventoryEvent e;
    return e;
}

Inventory::InventoryEvent& Inventory::GemCountChanged() {
    static InventoryEvent e;
    return e;
}

void Inventory::LoadData() {
    W().gold = engine::PlayerPrefs::GetInt(coinsKey, 0);
    W().gems = engine::PlayerPrefs::GetInt(gemsKey, 0);
    // Both balances are in place before either event goes out, so a handler for one does not see a
    // stale value of the other.
    GemCountChanged().Invoke(W().gems);
    CoinCountChanged().Invoke(W().gold);
    W().loaded = true;
}

void Inventory::SaveData() {
    // An unloaded wallet must never overwrite the stored balances with 0.
    if (!W().loaded) return;
    engine::PlayerPrefs::SetInt(coinsKey, W().gold);
    engine::PlayerPrefs::SetInt(gemsKey, W().gems);
}

void Inventory::AddCoins(std::int32_t amount) {
    Play(eSoundClips::monedas);
    // Loading must come before the addition: it overwrites the balance in memory, and SaveData
    // does nothing while the wallet is unloaded.
    if (!W().loaded) LoadData();
    W().gold = SaturatingAdd(W().gold, amount);
    SaveData();
    if (CoinCountChanged().HasSubscribers()) CoinCountChanged().Invoke(W().gold);
}

void Inventory::AddGem(std::int32_t amount) {
    Play(eSoundClips::perlas);
    if (!W().loaded) LoadData();
    W().gems = SaturatingAdd(W().gems, amount);
    SaveData();
    if (GemCountChanged().HasSubscribers()) GemCountChanged().Invoke(W().gems);
}

bool Inventory::PurchaseWithCoins(std::int32_t price) {
    // A balance of 50 and a price of 80 leave -30, which is refused with nothing changed; a price
    // of 50 leaves 0 and goes through.
    const std::int64_t rest = Rest(W().gold, price);
    if (rest < 0) return false;
    W().gold = ToBalance(rest);
    CoinCountChanged().Invoke(W().gold);
    SaveData();
    return true;
}

bool Inventory::PurchaseWithGems(std::int32_t price) {
    const std::int64_t rest = Rest(W().gems, price);
    if (rest < 0) return false;
    W().gems = ToBalance(rest);
    GemCountChanged().Invoke(W().gems);
    SaveData();
    return true;
}

bool Inventory::CanUseCoins(std::int32_t price) { return Rest(W().gold, price) >= 0; }
bool Inventory::CanUseGems(std::int32_t price) { return Rest(W().gems, price) >= 0; }

std::int32_t Inventory::GetCoinCount() {
    if (!W().loaded) LoadData();
    return W().gold;
}

std::int32_t Inventory::GetGemCount() {
    if (!W().loaded) LoadData();
    return W().gems;
}

void Inventory::UpdateData() {
    // On an unloaded wallet the load raises both events itself, so subscribers hear the same
    // balances twice.
    if (!W().loaded) LoadData();
    GemCountChanged().Invoke(W().gems);
    CoinCountChanged().Invoke(W().gold);
}

bool Inventory::Spend(eCurrencyType type, std::int32_t price) {
    switch (type) {
    case eCurrencyType::coin: return PurchaseWithCoins(price);
    case eCurrencyType::gem: return PurchaseWithGems(price);
    // Free entries succeed without touching a balance, and fiat ones are refused because the
    // wallet holds no real money.
    case eCurrencyType::free: return true;
    case eCurrencyType::fiat: return false;
    }
    return false;
}

std::string Inventory::GetEmojiCode(eCurrencyType type) {
    // Any type other than coin, including free and fiat, gets the second sprite.
    return type == eCurrencyType::coin ? "<sprite=0>" : "<sprite=1>";
}

bool Inventory::IsAcceptedServiceQuantity(std::int64_t quantity) {
    // Tested in 64 bits, before any narrowing to a balance's type: 1000000 passes, while 0 and
    // 1000001 are refused. The limit itself fits in 32 bits.
    if (quantity > 0 && quantity <= serviceQuantityLimit) return true;
    engine::Log::Warning("Inventory: refused a service quantity of " + std::to_string(quantity));
    return false;
}

void Inventory::SpawnCoinSticker() {
    const float dx = engine::Random::Range(1.6f, 5.0f);
    const float dy = engine::Random::Range(1.6f, 3.0f);
    const int sx = engine::Random::Range(0, 100);
    const int sy = engine::Random::Range(0, 100);
    auto* pet = PetBehaviour::instance.Get();
    auto* stickers = StickerController::instance.Get();
    if (!pet || !stickers) {
        // No pool to pop from: pay the coin at once rather than lose it.
        AddCoins(1);
        return;
    }
    const engine::Vector3 origin = pet->transform()->position();
    // The two signs are drawn separately, so the coin can fly to any of the four diagonals around
    // the pet, at the pet's own depth.
    const engine::Vector3 target = origin + engine::Vector3{sx < 50 ? dx : -dx, sy < 50 ? dy : -dy, 0.0f};
    stickers->TrySpawnSticker(eSticker::Coin, target, origin, stickers->GetSprite(eSticker::Coin), true, nullptr);
}

} // namespace game
