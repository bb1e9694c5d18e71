#pragma once
// The gem dog's window: the sale slot with the day's sale list (each daily reset starts it at
// the free gift, each use moves it on), the gauge that every fifth use puts one more decoration
// on the dog's stand, and the special deals.
#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/MonoBehaviour.h"

#include "game/DailyReward/GemDogSaleProducts.h"

#include <string>
#include <vector>

namespace engine {
class Image;
}

namespace game {

class SellSlot;

class GemDogUI : public engine::MonoBehaviour {
public:
    static inline const std::string currentSaleKey = "GEMDOG_CURRENTSALEID";
    static inline const std::string dailySlotKey = "GEMDOG_DAILYSLOTID";
    static inline const std::string secondSlotKey = "GEMDOG_SECONDSLOT";
    static inline const std::string thirdSlotKey = "GEMDOG_THIRDSLOT";
    static inline const std::string salesDateKey = "GEMDOGSALES_0";
    static inline const std::string fillKey = "GemStoreFillAmount";
    static inline const std::string storeItemsKey = "GemDogStoreItems";
    static inline const std::string dealNotificationKey = "DEALNOTIF";
    static constexpr float fillStep = 0.2f;

    engine::Handle<SellSlot> slot;
    // Only the length counts: the range of the daily slot number.
    std::vector<engine::Handle<SellSlot>> dailySlots;
    std::vector<engine::Handle<engine::GameObject>> storeItems;
    std::vector<GemDogSaleProducts> SaleProducts;
    engine::Handle<engine::GameObject> SpecialDealsWindow;
    engine::Handle<engine::GameObject> dailyNotification;
    // The gauge toward the next decoration.
    engine::Handle<engine::Image> gauge;

    int CurrentSaleID() const;
    void SetCurrentSaleID(int value);
    void ResetSales();
    void DrawStore();
    void SetStoreItems();
    void StoreItemsPlusOne();
    void SlotUsed(SellSlot* used);
    void OpenGamaStore(SellSlot* used);
    void CheckSpecialDeals();
    void TriggerGemDogStamp() {}
    static int GetSaleAtPosition(int position);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void DrawGauge();

    std::vector<engine::Subscription> slotSubs_;
};

} // namespace game
