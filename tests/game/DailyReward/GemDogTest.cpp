// The gem dog's daily reward: its schedule on the trusted clock, the time label, the streak of
// free gifts, the paid sales, the stand's decorations and the window's gate.
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

#include "game/Currency/Inventory.h"
#include "game/DailyReward/DailyRewardDay.h"
#include "game/DailyReward/GemDogManager.h"
#include "game/DailyReward/GemDogUI.h"
#include "game/DailyReward/Pearltle.h"
#include "game/DailyReward/SellSlot.h"
#include "game/Text/LanguageWizard.h"
#include "game/Time/DateEvents.h"
#include "game/UI/Switchboard/CanvasManager.h"

#include "support/HeadlessFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::DateTime;
using engine::GameObject;
using engine::PlayerPrefs;
using engine::TimeSpan;
using game::GemDogManager;
using game::GemDogUI;
using game::Inventory;
using game::SellSlot;

// Builds the whole reward stand by hand: the window with its slot, seven days and three
// decorations, the badge, the manager and the shop page. The window stays inactive until a test
// calls Open, so a test can also watch what happens while it is closed.
class GemDogTest : public engine::test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // With a zero offset, local time and UTC show the same digits. Only the zone test changes
        // this.
        fakes().trustedClock->SetUtcOffset(TimeSpan());
        SetNow(DateTime(2026, 3, 5, 12, 0, 0));
        // Loads the wallet up front. GemCount and GoldCount do not load it, and an unloaded wallet
        // would read 0 and store nothing.
        Inventory::GetCoinCount();
        // The switchboard with a shop page, for the paid sales the player cannot afford.
        auto* switchboard = GameObject::Create("Canvas")->AddComponent<game::CanvasManager>();
        shop = GameObject::Create("Shop");
        // The shop starts hidden, so finding it active later proves that a refused sale opened it.
        shop->SetActive(false);
        switchboard->book.Shop = shop;

        window = GameObject::Create("DailyReward");
        window->SetActive(false);
        ui = window->AddComponent<GemDogUI>();
        // The index in this list is the sale ID, so valid IDs run from 0 to 2. The coin entry
        // carries a 5, but the paid sales test expects one gem from it.
        ui->SaleProducts = {{0, game::eCurrencyType::free, 1, game::eCurrencyType::gem},
                            {1500, game::eCurrencyType::coin, 5, game::eCurrencyType::gem},
                            {3, game::eCurrencyType::gem, 1, game::eCurrencyType::gem}};
        GameObject* slotObject = GameObject::Create("Slot", window->transform());
        slot = slotObject->AddComponent<SellSlot>();
        slot->CostLabel = slotObject->AddComponent<engine::TextLabel>();
        slot->checkMark = check;
        // The order matters: Checked uses the position in allDailyRewards as the zero-based day of
        // the week.
        for (int d = 0; d < 7; ++d) {
            GameObject* dayObject = GameObject::Create("Day" + std::to_string(d), window->transform());
            auto* day = dayObject->AddComponent<game::DailyRewardDay>();
            day->mainSprite = dayObject->AddComponent<engine::Image>();
            slot->allDailyRewards.emplace_back(day);
        }
        for (int i = 0; i < 3; ++i) {
            GameObject* item = GameObject::Create("Item" + std::to_string(i), window->transform());
            ui->storeItems.emplace_back(item);
        }
        ui->slot = slot;
        ui->dailySlots.emplace_back(slot);
        badge = GameObject::Create("Badge");
        badge->SetActive(false);
        // The window and the manager share one badge object, so the tests see the combined effect
        // of both on it.
        ui->dailyNotification = badge;
        manager = GameObject::Create("GemDog")->AddComponent<GemDogManager>();
        manager->gemdogUI = ui;
        manager->dailyNotification = badge;
        label = GameObject::Create("TimeLeft")->AddComponent<engine::TextLabel>();
        manager->TimeLeftLabel = label;
    }

    // SpecifyKind only marks the value as local and does not convert it, so the digits passed in
    // are the wall clock time the game sees.
    void SetNow(DateTime local) {
        fakes().trustedClock->Set(DateTime::SpecifyKind(local, engine::DateTimeKind::Local));
    }
    DateTime Now() { return fakes().trustedClock->Now(); }
    void Open() {
        window->SetActive(true);
        Step();
    }
    void Close() { window->SetActive(false); }
    // The next day's reset, as the clock passing the date brings it.
    void NextDay() {
        // One minute past the due time makes the reward due. The check is then called directly
        // instead of waiting for the manager's own timer.
        SetNow(GemDogManager::TriggerTime().AddMinutes(1));
        manager->CheckGemDogTimes();
    }
    // Returns the net change in gems. A sale that costs 3 gems and pays 1 would give -2, while a
    // refused sale gives 0.
    int Claim() {
        const int before = Inventory::GemCount();
        slot->OnTap();
        return Inventory::GemCount() - before;
    }
    // Compares the sprite pointer, not the pixels, so it holds only for the very check sprite that
    // SetUp gave to the slot.
    bool Checked(int day) { return slot->allDailyRewards[static_cast<std::size_t>(day)]->mainSprite->sprite == check; }

    // Member initializers run before SetUp, so the sprite already exists when SetUp hands it to
    // the slot.
    std::shared_ptr<engine::Sprite> check =
        engine::Sprite::Create("Check", 4, 4, [] { return engine::PixelBuffer(4, 4); });
    GameObject* shop = nullptr;
    GameObject* window = nullptr;
    GameObject* badge = nullptr;
    GemDogUI* ui = nullptr;
    SellSlot* slot = nullptr;
    GemDogManager* manager = nullptr;
    engine::TextLabel* label = nullptr;
};

TEST_F(GemDogTest, TriggerSetsTenOClockOfTheNextDayAndTheLabelCountsWholeHours) {
    struct Case {
        int hour, minute;
        const char* label;
    };
    for (const Case& c : {Case{9, 30, "24h30m"}, Case{23, 50, "10h10m"}, Case{10, 0, "24h0m"}, Case{0, 5, "33h55m"},
                          Case{14, 59, "19h1m"}}) {
        SCOPED_TRACE(c.label);
        // Makes the reward due again for each case. Otherwise the 6 March date set by the previous
        // case would still lie ahead and the check would do nothing.
        game::DateEvents::UpdateDatePair(GemDogManager::spawnDateKey, game::DateEvents::NeverDate());
        SetNow(DateTime(2026, 3, 5, c.hour, c.minute, 0));
        manager->CheckGemDogTimes();
        const DateTime next = GemDogManager::TriggerTime();
        EXPECT_EQ(next, DateTime(2026, 3, 6, 10, 0, 0));
        // Days are folded into the hours and minutes are not padded: from 9:30 to 10:00 the next
        // day is 24h30m, and from 10:00 it is 24h0m.
        EXPECT_EQ(GemDogManager::TimeLeft(), c.label);
    }
    // Five cases, each of them due once, give five triggers.
    EXPECT_EQ(GemDogManager::GemDogCount(), 5);
}

TEST_F(GemDogTest, FirstCheckThreeSecondsInTriggersAndShowsTheBadgeUntilTheWindowOpens) {
    StepSeconds(2.5);
    EXPECT_EQ(GemDogManager::GemDogCount(), 0);
    StepSeconds(1);
    EXPECT_EQ(GemDogManager::GemDogCount(), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(GemDogManager::notifiedKey), 1);
    // The check stores the flag, and the badge picks it up in a later step.
    Step();
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_EQ(GemDogManager::TriggerTime(), DateTime(2026, 3, 6, 10, 0, 0));
    // Another 30 s changes nothing: the date lies ahead.
    StepSeconds(31);
    EXPECT_EQ(GemDogManager::GemDogCount(), 1);
    Open();
    EXPECT_FALSE(badge->activeSelf());
    EXPECT_EQ(PlayerPrefs::GetInt(GemDogManager::notifiedKey), 0);
    // Opening the window cleared the stored flag, so further steps must not bring the badge back.
    StepSeconds(1);
    EXPECT_FALSE(badge->activeSelf());
}

// The badge keeps to the stored flag every fixed step, whoever writes it, and comes back when
// something else switches it.
TEST_F(GemDogTest, TheBadgeFollowsTheStoredFlagWhateverChangesIt) {
    // The rows run in order on the same scene, and each starts from the state the previous one
    // left. Hiding the badge brings it back only because the first row set the flag, so reordering
    // the rows changes their meaning.
    struct Case {
        const char* name;
        // A plain function pointer takes only lambdas without captures, which is why the badge is
        // passed as an argument.
        void (*change)(GameObject* badge);
        bool shown;
    };
    const Case cases[] = {
        {"flag set", [](GameObject*) { PlayerPrefs::SetInt(GemDogManager::notifiedKey, 1); }, true},
        {"badge hidden by something else", [](GameObject* b) { b->SetActive(false); }, true},
        {"flag cleared", [](GameObject*) { PlayerPrefs::SetInt(GemDogManager::notifiedKey, 0); }, false},
        {"badge shown by something else", [](GameObject* b) { b->SetActive(true); }, false},
        {"flag set as text", [](GameObject*) { PlayerPrefs::SetString(GemDogManager::notifiedKey, "1"); }, true},
        {"everything deleted", [](GameObject*) { PlayerPrefs::DeleteAll(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change(badge);
        StepSeconds(0.1); // a few fixed steps
        EXPECT_EQ(badge->activeSelf(), c.shown);
    }
}

TEST_F(GemDogTest, WindingTheClockBackGivesNothingAndDaysAwayGiveOneReward) {
    manager->CheckGemDogTimes();
    ASSERT_EQ(GemDogManager::GemDogCount(), 1);
    SetNow(DateTime(2026, 3, 3, 12, 0, 0));
    manager->CheckGemDogTimes();
    EXPECT_EQ(GemDogManager::GemDogCount(), 1);
    // From 12:00 on 3 March to 10:00 on 6 March is 2 days and 22 hours, so 70h. Winding back
    // lengthens the wait and leaves the due date alone.
    EXPECT_EQ(GemDogManager::TimeLeft(), "70h0m");
    // Five days away: one trigger, not five.
    SetNow(DateTime(2026, 3, 10, 8, 0, 0));
    manager->CheckGemDogTimes();
    // The first call already moved the due date to 11 March, so the second one finds nothing to
    // give.
    manager->CheckGemDogTimes();
    EXPECT_EQ(GemDogManager::GemDogCount(), 2);
    EXPECT_EQ(GemDogManager::TriggerTime(), DateTime(2026, 3, 11, 10, 0, 0));
}

TEST_F(GemDogTest, AZoneChangeMovesTheRewardWithTheLocalWallClock) {
    SetNow(DateTime(2026, 3, 5, 9, 0, 0));
    manager->CheckGemDogTimes();                        // next: 6 March 10:00 local
    fakes().trustedClock->Advance(TimeSpan(24, 30, 0)); // 6 March 09:30 in the old zone
    manager->CheckGemDogTimes();
    EXPECT_EQ(GemDogManager::GemDogCount(), 1);
    fakes().trustedClock->SetUtcOffset(TimeSpan(1, 0, 0)); // an hour east: 10:30 there
    // No time has passed since the last check. The reward becomes due because the stored date is
    // compared with local time: 09:30 turns into 10:30, past the 10:00 mark. A date held in UTC
    // would still be half an hour away.
    manager->CheckGemDogTimes();
    EXPECT_EQ(GemDogManager::GemDogCount(), 2);
    EXPECT_EQ(GemDogManager::TriggerTime(), DateTime(2026, 3, 7, 10, 0, 0));
}

TEST_F(GemDogTest, LabelIsWrittenWhileShownAndSaysHoursInRussianWithC) {
    manager->CheckGemDogTimes();
    // The check writes the label itself, so no step is needed first. From 12:00 to 10:00 the next
    // day leaves 22 hours.
    EXPECT_EQ(label->text, game::LanguageWizard::GetGameText(game::Game::rowIds::UI_DailyReward_Time) + " 22h0m");
    game::LanguageWizard::SetLanguage(engine::SystemLanguage::Russian);
    // The hour letter is chosen on each call, so a language change shows without another check.
    EXPECT_EQ(GemDogManager::TimeLeft(), "22c0m");
}

TEST_F(GemDogTest, StreakPaysTheFirstWeekThenTheUsualWeek) {
    Open();
    std::vector<int> paid;
    for (int i = 0; i < 14; ++i) {
        // The reset has to come before each claim, because it is what puts the free gift back into
        // the slot.
        NextDay();
        ASSERT_EQ(slot->costType, game::eCurrencyType::free);
        paid.push_back(Claim());
        // After a claim the slot moves on to the paid sale until the next day.
        EXPECT_EQ(slot->costType, game::eCurrencyType::coin);
        if (i == 6) {
            // The seventh claim marks all seven days until the slot is shown again.
            for (int d = 0; d < 7; ++d) EXPECT_TRUE(Checked(d)) << d;
            Close();
            Open();
            for (int d = 0; d < 7; ++d) EXPECT_FALSE(Checked(d)) << d;
        }
    }
    // The first seven claims pay 1, 2, 1, 1, 1, 1, 3, which makes 10 gems. The next seven pay 1
    // each and 2 on the last day, which makes 8.
    EXPECT_EQ(paid, (std::vector<int>{1, 2, 1, 1, 1, 1, 3, 1, 1, 1, 1, 1, 1, 2}));
    EXPECT_EQ(PlayerPrefs::GetInt(SellSlot::firstWeekRewardKey), 1);
    // The counter is back at 0 after two full weeks, while the first week key stays set so that
    // the larger week is not paid again.
    EXPECT_EQ(PlayerPrefs::GetInt(SellSlot::totalDailyRewardsKey), 0);
}

TEST_F(GemDogTest, PaidSalesShowTheCoinIconAndPayOneGemWhateverTheRecordSays) {
    Open();
    NextDay();
    // Takes the free gift, which moves the slot on to the coin sale.
    Claim();
    // The coin sale of 1500.
    EXPECT_EQ(label->gameObject() != nullptr, true);
    EXPECT_EQ(slot->CostLabel->text, "<sprite=0>1,500");
    Inventory::AddCoins(1600);
    EXPECT_EQ(Claim(), 1);
    // 1600 - 1500 leaves 100.
    EXPECT_EQ(Inventory::GoldCount(), 100);
    // The gem sale of 3: still the coin icon.
    EXPECT_EQ(slot->CostLabel->text, "<sprite=0>3");
    EXPECT_EQ(slot->costType, game::eCurrencyType::gem);
    // Short of gems: the shop opens, the window closes, nothing is charged.
    const int gems = Inventory::GemCount();
    // The gift and the coin sale paid one gem each, so 2 are left against a price of 3. If the
    // earlier payouts grow, this stops the test before it buys by accident.
    ASSERT_LT(gems, 3);
    EXPECT_EQ(Claim(), 0);
    EXPECT_TRUE(shop->activeSelf());
    EXPECT_FALSE(window->activeSelf());
    EXPECT_EQ(Inventory::GemCount(), gems);
    EXPECT_EQ(SellSlot::PriceText(0), "<sprite=0>");
    EXPECT_EQ(SellSlot::PriceText(999), "<sprite=0>999");
    EXPECT_EQ(SellSlot::PriceText(1234567), "<sprite=0>1,234,567");
}

TEST_F(GemDogTest, EveryFifthUseShowsADecorationAndTheSaleStaysInRange) {
    Open();
    // Enough of both currencies for every tap to go through, since a refused sale would close the
    // window and not count as a use.
    Inventory::AddGem(100);
    Inventory::AddCoins(100000);
    for (int i = 0; i < 10; ++i) {
        slot->OnTap();
        EXPECT_LE(ui->CurrentSaleID(), 2);
    }
    // Ten uses at five per decoration unlock two, and the fill is back at zero with nothing left
    // over. The items appear in list order, so the third stays hidden.
    EXPECT_EQ(PlayerPrefs::GetInt(GemDogUI::storeItemsKey), 2);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(GemDogUI::fillKey), 0.f);
    EXPECT_TRUE(ui->storeItems[0]->activeSelf());
    EXPECT_TRUE(ui->storeItems[1]->activeSelf());
    EXPECT_FALSE(ui->storeItems[2]->activeSelf());
    // A used slot keeps its sales for a year: only a daily reset brings the gift back.
    EXPECT_EQ(game::DateEvents::GetDate(GemDogUI::salesDateKey), DateTime(2027, 3, 5, 10, 0, 0));
    // The setter limits the ID before storing it: 99 becomes 2, the last index of the three sales.
    ui->SetCurrentSaleID(99);
    EXPECT_EQ(PlayerPrefs::GetInt(GemDogUI::currentSaleKey), 2);
    // Writes past the setter, so the getter has to limit the value as well and turns -4 into 0.
    PlayerPrefs::SetInt(GemDogUI::currentSaleKey, -4);
    EXPECT_EQ(ui->CurrentSaleID(), 0);
}

TEST_F(GemDogTest, TheButtonOpensTheWindowOnlyWhileTheGateIsOpen) {
    auto* opener = GameObject::Create("Pearltle")->AddComponent<game::Pearltle>();
    opener->dailyReward = window;
    // The gate is static, so it applies to every opener and outlives this one.
    game::Pearltle::canOpen = false;
    opener->OpenPearltle();
    EXPECT_FALSE(window->activeSelf());
    game::Pearltle::canOpen = true;
    opener->OpenPearltle();
    EXPECT_TRUE(window->activeSelf());
    // A fresh process starts with the gate open.
    game::Pearltle::canOpen = false;
    // The gate was closed just before, so an open gate afterwards can only come from the reset.
    engine::ResetProcess();
    EXPECT_TRUE(game::Pearltle::canOpen);
}

} // namespace
