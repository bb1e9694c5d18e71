#pragma once
// The wallet: coins and gems, process-wide. Loaded lazily from the preference store ("goodtears",
// "badtears"), written at every change, and followed by the currency labels through its events.
// Additions saturate at the 32-bit limits instead of wrapping.
#include "engine/core/Event.h"

#include "game/Currency/eCurrencyType.h"

#include <cstdint>
#include <string>

namespace game {

class Inventory {
public:
    // Raised with the new balance.
    using InventoryEvent = engine::Event<std::int32_t>;

    static inline const std::string coinsKey = "goodtears";
    static inline const std::string gemsKey = "badtears";
    // Quantities handed over by a service are credited only within (0, serviceQuantityLimit].
    static constexpr std::int32_t serviceQuantityLimit = 1'000'000;

    static std::int32_t GoldCount();
    static std::int32_t GemCount();
    static bool dataLoaded();
    static InventoryEvent& CoinCountChanged();
    static InventoryEvent& GemCountChanged();

    static void AddCoins(std::int32_t amount);
    static void AddGem(std::int32_t amount);
    // Charge when the balance in memory covers the price; never loads the wallet.
    static bool PurchaseWithCoins(std::int32_t price);
    static bool PurchaseWithGems(std::int32_t price);
    static bool CanUseCoins(std::int32_t price);
    static bool CanUseGems(std::int32_t price);
    static std::int32_t GetCoinCount();
    static std::int32_t GetGemCount();
    static void UpdateData();
    static bool Spend(eCurrencyType type, std::int32_t price);
    static std::string GetEmojiCode(eCurrencyType type);
    // Pops one self-collecting coin sticker out of the pet.
    static void SpawnCoinSticker();

    // True when a quantity that came from a service may be credited; logs and refuses others.
    static bool IsAcceptedServiceQuantity(std::int64_t quantity);

private:
    static void LoadData();
    static void SaveData();
};

} // namespace game
