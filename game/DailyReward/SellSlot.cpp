/*
 * Draws the current sale and carries out a tap on it, both according to the cost type. A free sale
 * takes its gems from the streak tables and advances the streak day, while a coin or gem sale must
 * first be paid from the inventory and gives one gem. Streak progress lives in PlayerPrefs;
 * OnEnable and each free tap redraw the row of day marks from it. A successful use ends with
 * OnExchanged, on which the window loads the next sale.
 */
#include "game/DailyReward/SellSlot.h"

#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

#include "game/Audio/AudioManager.h"
#include "game/Currency/Inventory.h"
#include "game/DailyReward/DailyRewardDay.h"
#include "game/Particles/ParticleManager.h"
#include "game/Text/LanguageWizard.h"
#include "game/UI/Localization/UpdateText.h"
#include "game/UI/Switchboard/CanvasManager.h"
#include "game/UI/UiWorldPoint.h"

#include <algorithm>

namespace game {

using engine::PlayerPrefs;

void SellSlot::Awake() { DrawData(); }

void SellSlot::OnEnable() {
    if (isDailyStreakCompleted()) ResetDailyRewardStreak();
    SetDailyReward(DailyDay());
}

// The stored total counts the gifts taken in this streak, so 7 means complete, and 6 still leaves
// the last day to take.
bool SellSlot::isDailyStreakCompleted() { return PlayerPrefs::GetInt(totalDailyRewardsKey) > streakDays - 1; }
int SellSlot::DailyDay() { return PlayerPrefs::GetInt(totalDailyRewardsKey); }
// Only the key's presence counts. ResetDailyRewardStreak writes it when a streak ends, and
// WeekRewards applies from then on.
bool SellSlot::FirstWeek() { return !PlayerPrefs::HasKey(firstWeekRewardKey); }

int SellSlot::GetRewardQuantity(int day) const {
    // A stored day outside the streak reads as its first day.
    const auto d = static_cast<std::size_t>(day >= 0 && day < streakDays ? day : 0);
    return FirstWeek() ? FirstWeekRewards[d] : WeekRewards[d];
}

// The picture follows the quantity, not the day: day 6 gives 3 gems and thirdGems in the first
// streak, but 2 gems and twoGems in later ones.
std::shared_ptr<engine::Sprite> SellSlot::GetRewardSprite(int day) const {
    const int quantity = GetRewardQuantity(day);
    if (quantity == 2) return twoGems;
    if (quantity == 3 || quantity == 4) return thirdGems;
    return singleGem;
}

void SellSlot::SetData(const GemDogSaleProducts& sale) {
    productType = sale.ProductType;
    productValue = sale.ProductValue;
    costType = sale.CostType;
    costValue = sale.CostValue;
    productValue = GetRewardQuantity(DailyDay());
    DrawData();
}

std::string SellSlot::PriceText(std::int32_t price) {
    // "###,###": thousands separated, and 0 has no digits.
    const std::string digits = price > 0 ? std::to_string(price) : std::string();
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits still to come are a multiple of three: 12500 has three
        // left at i = 2 and becomes 12,500.
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return Inventory::GetEmojiCode(eCurrencyType::coin) + grouped;
}

void SellSlot::DrawData() {
    auto setLabel = [this](std::string text) {
        if (auto* label = CostLabel.Get()) UpdateText(*label, std::move(text), 0);
    };
    auto setPicture = [this](std::shared_ptr<engine::Sprite> sprite) {
        if (auto* image = productImage.Get()) image->sprite = std::move(sprite);
    };
    switch (costType) {
    case eCurrencyType::fiat: break;
    case eCurrencyType::free:
        // Worked out again at each draw, because the streak day may have moved on since the last
        // one.
        productValue = GetRewardQuantity(DailyDay());
        setPicture(GetRewardSprite(DailyDay()));
        costValue = 0;
        setLabel(LanguageWizard::GetGameText(Game::rowIds::General_Free));
        break;
    case eCurrencyType::coin:
    case eCurrencyType::gem:
        setPicture(singleGem);
        productValue = 1;
        setLabel(PriceText(costValue));
        break;
    }
    const auto type = static_cast<std::size_t>(productType);
    if (auto* background = button.Get(); background && type < bgColors.size()) background->color = bgColors[type];
}

void SellSlot::ResetDailyRewardStreak() {
    PlayerPrefs::SetInt(totalDailyRewardsKey, 0);
    PlayerPrefs::SetInt(firstWeekRewardKey, 1);
}

// Days before value get the check mark, the rest their gem picture: a value of 3 checks days 0 to
// 2. On the seventh gift the stored total goes back to 0 here, but value is still 7, so the whole
// week stays checked until the next redraw.
void SellSlot::SetDailyReward(int value) {
    if (isDailyStreakCompleted()) ResetDailyRewardStreak();
    for (int d = 0; d < static_cast<int>(allDailyRewards.size()); ++d) {
        auto* day = allDailyRewards[static_cast<std::size_t>(d)].Get();
        if (!day) continue;
        if (d < value)
            day->SetUsed(false, checkMark);
        else
            day->SetUsed(true, GetRewardSprite(d));
    }
}

void SellSlot::FlyGems(int count) {
    auto* particles = ParticleManager::instance.Get();
    const engine::Vector3 origin = UiWorldPoint(productImage ? productImage->transform() : transform());
    // Without a particle manager the gems are credited at once, so the same count is paid either
    // way.
    for (int i = 0; i < count; ++i) {
        if (particles)
            particles->SpawnParticle(origin, particles->SpriteAt(ParticleManager::gemSprite), eParticleTarget::coins,
                                     [] { Inventory::AddGem(1); });
        else
            Inventory::AddGem(1);
    }
}

void SellSlot::OnTap() {
    switch (costType) {
    case eCurrencyType::fiat: return;
    case eCurrencyType::free: {
        const int n = PlayerPrefs::GetInt(totalDailyRewardsKey) + 1;
        PlayerPrefs::SetInt(totalDailyRewardsKey, n);
        SetDailyReward(n);
        // productValue was set when the slot was drawn, so raising the day above does not change
        // what this tap pays.
        steps = productValue;
        FlyGems(productValue);
        // Comes last, since the window's listener calls SetData, which overwrites productValue.
        OnExchanged.Invoke(this);
        return;
    }
    case eCurrencyType::coin:
    case eCurrencyType::gem:
        // The price is taken before any gem flies. On failure the shop opens and OnNoMoney lets
        // the window close itself.
        if (!Inventory::Spend(costType, costValue)) {
            if (auto* canvas = CanvasManager::instance.Get()) canvas->OpenShop();
            OnNoMoney.Invoke(this);
            return;
        }
        CalLReward();
        OnExchanged.Invoke(this);
        return;
    }
}

void SellSlot::CalLReward() {
    steps = productValue;
    FlyGems(productValue);
}

void SellSlot::AddStepReward() {
    if (productType == eCurrencyType::gem)
        Inventory::AddGem(1);
    else if (productType == eCurrencyType::coin)
        Inventory::AddCoins(1);
    if (!allCoins.empty())
        if (auto* audio = AudioManager::instance.Get())
            audio->PlaySound(
                allCoins[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(allCoins.size())))]);
}

void SellSlot::AddFinalReward() {
    const std::int32_t rest = productValue - steps;
    if (productType == eCurrencyType::gem) {
        Inventory::AddGem(1);
        Inventory::AddGem(rest);
    } else if (productType == eCurrencyType::coin) {
        Inventory::AddCoins(1);
        Inventory::AddCoins(rest);
    }
}

void SellSlot::SetInteractable(bool value) {
    if (!value)
        if (auto* background = button.Get()) background->color = DisabledBgColor;
}

} // namespace game
