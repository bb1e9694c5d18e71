#pragma once
// The one button of the gem dog's window. It shows the window's current sale: the free daily
// gift, whose gems follow the seven-day streak (a richer table for the first streak), or a paid
// sale of one gem. A use flies its gems into the counter and tells the window, which moves on.
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/scene/Handle.h"
#include "engine/scene/MonoBehaviour.h"

#include "game/Audio/eSoundClips.h"
#include "game/Currency/eCurrencyType.h"
#include "game/DailyReward/GemDogSaleProducts.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Image;
class Sprite;
class TextLabel;
} // namespace engine

namespace game {

class DailyRewardDay;

class SellSlot : public engine::MonoBehaviour {
public:
    using SlotEvent = engine::Event<SellSlot*>;

    static inline const std::string totalDailyRewardsKey = "TotalDailyRewards";
    static inline const std::string firstWeekRewardKey = "FirstWeekReward";
    static constexpr int streakDays = 7;

    engine::Handle<engine::Image> button;
    engine::Handle<engine::Image> productImage;
    SlotEvent OnExchanged;
    SlotEvent OnNoMoney;
    engine::Color DisabledBgColor{0.5f, 0.5f, 0.5f, 1.f};
    // Background tint by the product's currency type.
    std::vector<engine::Color> bgColors;
    engine::Handle<engine::TextLabel> CostLabel;
    eCurrencyType productType = eCurrencyType::gem;
    eCurrencyType costType = eCurrencyType::free;
    std::int32_t productValue = 0;
    std::int32_t costValue = 100;
    std::shared_ptr<engine::Sprite> singleGem, twoGems, thirdGems, checkMark;
    std::int32_t steps = 5;
    std::vector<engine::Handle<DailyRewardDay>> allDailyRewards;
    std::array<int, streakDays> FirstWeekRewards{1, 2, 1, 1, 1, 1, 3};
    std::array<int, streakDays> WeekRewards{1, 1, 1, 1, 1, 1, 2};
    std::vector<eSoundClips> allCoins{eSoundClips::monedas};

    void SetData(const GemDogSaleProducts& sale);
    void DrawData();
    // Bound to the slot's button.
    void OnTap();
    void CalLReward();
    void SetDailyReward(int value);
    void ResetDailyRewardStreak();
    int GetRewardQuantity(int day) const;
    std::shared_ptr<engine::Sprite> GetRewardSprite(int day) const;
    static bool isDailyStreakCompleted();
    static int DailyDay();
    static bool FirstWeek();

    void AddStepReward();
    void AddFinalReward();
    void SetInteractable(bool value);
    void ResetCostValue() {}

    // The label of a paid sale: the coin icon and the price with thousands separated.
    static std::string PriceText(std::int32_t price);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    // `count` gem flights from the product's picture, one gem each on arrival.
    void FlyGems(int count);
};

} // namespace game
