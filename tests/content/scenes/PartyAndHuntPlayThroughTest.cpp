// The party and the treasure hunt on the real main scene, by touches: their buttons come only
// while the pet is content; the party charges, dances seven waves of stickers and leaves the
// needs at 50; the hunt charges, takes the pet to the cove and back with a chest whose tap finds
// one treasure; the daily reward stays shut meanwhile; short coins open the shop instead.
#include "engine/core/Screen.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/FindObjects.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

#include "game/Activities/PartyEnable.h"
#include "game/Activities/TreasureHuntBehaviour.h"
#include "game/Camera/CameraDrag.h"
#include "game/Currency/Inventory.h"
#include "game/DailyReward/Pearltle.h"
#include "game/Gacha/GashaponManager.h"
#include "game/Items/ItemController.h"
#include "game/MiniGames/MiniGameMenu.h"
#include "game/MiniGames/MinigameBubble.h"
#include "game/Pet/AxolotlStats.h"
#include "game/Release/SerpentPath.h"
#include "game/Stickers/StickerParticle.h"
#include "game/Tutorial/TutorialManager.h"
#include "game/UI/Switchboard/CanvasManager.h"

#include "support/MainSceneFixture.h"

#include <gtest/gtest.h>
#include <set>

namespace {

using engine::GameObject;
using engine::PlayerPrefs;
using game::AxolotlStats;
using game::eAxolotlStat;

// The button sits inside a slot that stays active when the button hides, so the two are checked
// separately.
constexpr const char* kPartyButton = "HUD/MainUI/Activities/PartySlot/PartyButton";
constexpr const char* kHuntButton = "HUD/MainUI/Activities/TreasureHunt/HuntButton";

class PartyAndHuntPlayThrough : public engine::test::MainSceneFixture {
protected:
    // Everything here is stored before a test calls ThroughTheSplash, so the main scene starts up
    // with it already in place.
    void SetUp() override {
        MainSceneFixture::SetUp();
        engine::Screen::SetResolution(540, 960);
        FinishedFirstTutorial();
        PlayerPrefs::SetString(game::TutorialManager::axologTutorialKey, "DONE");
        // Enough released axolotls for both activity buttons, even for a baby.
        PlayerPrefs::SetInt(game::SerpentPath::TotalPathKey, 3);
        PlayerPrefs::SetInt(game::GashaponManager::getNewEggKey, 0);
        // Covers the cost of one activity. The tests compare with the count they read at their own
        // start, not with 200.
        PlayerPrefs::SetInt(game::Inventory::coinsKey, 200);
    }

    static bool Active(const std::string& path) { return ActiveObject(path); }
    // Fills the needs to 100, the state in which the activity buttons show.
    static void Content() { AxolotlStats::SetStatsAt(100); }

    static int FoundTreasures() {
        int n = 0;
        // Ids run from 0 up to but not including ItemLimits[0]. Tests compare two results to see
        // how many treasures a step added.
        for (int id = 0; id < game::ItemController::ItemLimits[0]; ++id)
            n += game::ItemController::isItemUnlocked(id, game::ItemController::CurrentRoom) ? 1 : 0;
        return n;
    }

    // The daily reward's button as the player would press it: nothing opens while the gate is shut.
    static bool DailyRewardOpens() {
        // The argument also finds an inactive object, so a hidden one does not look missing.
        auto* pearltle = engine::FindObjectOfType<game::Pearltle>(true);
        EXPECT_NE(pearltle, nullptr);
        if (!pearltle || !pearltle->dailyReward) return false;
        // The earlier state is kept and put back, so this probe can run in mid-test without
        // leaving the reward open.
        const bool was = pearltle->dailyReward->activeSelf();
        pearltle->OpenPearltle();
        // Only a change from closed to open counts; a reward that was already showing gives false.
        const bool opened = !was && pearltle->dailyReward->activeSelf();
        pearltle->dailyReward->SetActive(was);
        return opened;
    }
};

TEST_F(PartyAndHuntPlayThrough, TheButtonsComeOnlyWhileThePetIsContent) {
    ThroughTheSplash();
    AxolotlStats::SetStatsAt(60);
    Step();
    EXPECT_TRUE(Active("HUD/MainUI/Activities/PartySlot"));
    EXPECT_FALSE(Active(kPartyButton));
    EXPECT_FALSE(Active(kHuntButton));
    Content();
    Step();
    EXPECT_TRUE(Active(kPartyButton));
    EXPECT_TRUE(Active(kHuntButton));
    // Sleep does not count; any of the other three does.
    AxolotlStats::SetStat(eAxolotlStat::SLEEP, 10.f);
    // No frame is stepped after SetStat, so the buttons must follow a change of need at once.
    EXPECT_TRUE(Active(kPartyButton));
    // Content means completely full: one point below 100 on a need that counts hides both buttons.
    AxolotlStats::SetStat(eAxolotlStat::CLEAN, 99.f);
    EXPECT_FALSE(Active(kPartyButton));
    EXPECT_FALSE(Active(kHuntButton));
}

TEST_F(PartyAndHuntPlayThrough, APartyChargesDancesSevenWavesAndLeavesTheNeedsAtFifty) {
    ThroughTheSplash();
    Content();
    Step();
    ASSERT_TRUE(Active(kPartyButton));
    EXPECT_TRUE(Active(std::string(kPartyButton) + "/Hint"));
    const int coins = game::Inventory::GoldCount();
    EXPECT_TRUE(DailyRewardOpens()); // before the party

    // Each wave pops one experience sticker; count them as they appear, the first with the tap.
    std::set<game::StickerParticle*> shown;
    int waves = 0;
    // Compares this frame's experience stickers with those of the frame before. One that stays for
    // thirty frames counts once, when it first appears.
    auto countWaves = [&] {
        std::set<game::StickerParticle*> now;
        for (auto* s : engine::FindObjectsOfType<game::StickerParticle>())
            if (s->type == game::eSticker::Experience) now.insert(s);
        for (auto* s : now) waves += shown.count(s) ? 0 : 1;
        // The set is replaced, not added to. A later sticker that gets the address of one already
        // gone is therefore still counted as new.
        shown = now;
    };
    Tap(kPartyButton);
    // The first wave comes with the tap itself, so it is counted here before the loop steps any
    // further.
    countWaves();
    EXPECT_EQ(waves, 1);
    EXPECT_EQ(game::Inventory::GoldCount(), coins - game::PartyEnable::instance->partyCost);
    EXPECT_TRUE(Stored(game::PartyEnable::firstTimeKey));
    EXPECT_FALSE(Active("HUD/MainUI"));
    EXPECT_TRUE(game::CameraDrag::Locked);
    EXPECT_FALSE(game::Pearltle::canOpen);
    EXPECT_FALSE(DailyRewardOpens());
    EXPECT_TRUE(game::PartyEnable::instance->partying());

    // Ends as soon as the party does, and after 480 frames at the latest. Counting after every
    // single step keeps a short-lived sticker from being missed.
    for (int frame = 0; frame < 60 * 8 && game::PartyEnable::instance->partying(); ++frame) {
        Step();
        countWaves();
    }
    EXPECT_EQ(waves, game::PartyEnable::waves);
    EXPECT_FALSE(game::PartyEnable::instance->partying());
    StepSeconds(2.5); // the need timers' next refresh
    // Sleep is left out, as a party does not depend on it. The tolerance of 1 allows for the needs
    // falling a little during the wait.
    for (eAxolotlStat need : {eAxolotlStat::LOVE, eAxolotlStat::FOOD, eAxolotlStat::CLEAN})
        EXPECT_NEAR(AxolotlStats::GetStat(need), 50.f, 1.f) << EnumName(need);

    // Over: the interface back, the gates open, the party button gone with the full needs.
    EXPECT_TRUE(Active("HUD/MainUI"));
    EXPECT_FALSE(game::CameraDrag::Locked);
    EXPECT_TRUE(game::Pearltle::canOpen);
    EXPECT_TRUE(game::CanvasManager::instance->care.loveButton->interactable());
    EXPECT_FALSE(Active(kPartyButton));
}

TEST_F(PartyAndHuntPlayThrough, APartyEndsARunningBubbleGameFirst) {
    ThroughTheSplash();
    Content();
    Tap("HUD/MainUI/LowerButtons/MinigameButton");
    Tap("MinigameMenuCanvas/MinigameMenu/Circle/Bubbles");
    ASSERT_TRUE(game::MinigameBubble::onPlay);
    // Called directly, so the test does not depend on the party button being within reach during
    // the bubble game. No frame follows, so the game must end inside this call.
    game::PartyEnable::instance->StartParty();
    EXPECT_FALSE(game::MinigameBubble::onPlay);
    EXPECT_FALSE(Active("BubbleGame"));
    EXPECT_FALSE(Active("MinigameCanvas"));
    EXPECT_TRUE(game::PartyEnable::instance->partying());
    EXPECT_FALSE(game::Pearltle::canOpen);
}

TEST_F(PartyAndHuntPlayThrough, TheHuntBringsAChestWhoseTapFindsOneTreasure) {
    ThroughTheSplash();
    Content();
    Step();
    ASSERT_TRUE(Active(kHuntButton));
    // Both counts are taken before the hunt, so the checks below measure only what it changes.
    const int coins = game::Inventory::GoldCount();
    const int found = FoundTreasures();

    Tap(kHuntButton);
    ASSERT_TRUE(StepUntil([] { return Active("HuntCanvas/HuntPanel/Shade/Card/Go"); }, 30));
    // Opening the panel is enough to count as the first use, before anything is paid.
    EXPECT_TRUE(Stored(game::TreasureHuntBehaviour::firstTimeKey));
    EXPECT_FALSE(Active(std::string(kHuntButton) + "/Hint"));
    EXPECT_FALSE(game::MiniGameMenu::canOpen);

    Tap("HuntCanvas/HuntPanel/Shade/Card/Go");
    auto* hunt = game::TreasureHuntBehaviour::instance.Get();
    ASSERT_NE(hunt, nullptr);
    // The charge falls on Go; opening the panel cost nothing.
    EXPECT_EQ(game::Inventory::GoldCount(), coins - hunt->travelCost);
    EXPECT_TRUE(hunt->isTraveling);
    EXPECT_FALSE(Active("HUD/MainUI"));
    ASSERT_TRUE(StepUntil([] { return !Active("HuntCanvas/HuntPanel/Shade"); }, 30));
    // A tap before the chest shows in the cove takes nothing.
    ASSERT_TRUE(StepUntil([] { return Active("TreasureCove"); }, 60));
    EXPECT_FALSE(Active("Axolotl/Chest"));
    TapAt(PetOnScreen());
    // CarriesChest is already true on arrival, while the chest is still hidden. The tap must
    // therefore depend on the chest being visible, not on this flag alone.
    EXPECT_TRUE(hunt->CarriesChest);
    EXPECT_EQ(FoundTreasures(), found);
    ASSERT_TRUE(StepUntil([] { return Active("TreasureCove") && Active("Axolotl/Chest"); }, 60 * 3));
    EXPECT_TRUE(hunt->CarriesChest);
    EXPECT_FALSE(game::Pearltle::canOpen);
    EXPECT_FALSE(DailyRewardOpens());

    // The tap on the pet takes the chest: its treasure is found and shown.
    StepSeconds(1.0);
    TapAt(PetOnScreen());
    EXPECT_FALSE(hunt->CarriesChest);
    EXPECT_FALSE(Active("Axolotl/Chest"));
    EXPECT_TRUE(Active("ChestRevealCanvas/ChestReveal"));
    EXPECT_EQ(FoundTreasures(), found + 1);
    // The reveal stores the id of the treasure it drew; -1 would mean none was stored. The same id
    // names the object looked for in the cove further down.
    const int item = PlayerPrefs::GetInt(game::ItemController::lastItemKey, -1);
    ASSERT_GE(item, 0);
    EXPECT_TRUE(game::ItemController::isItemUnlocked(item, 0));
    EXPECT_TRUE(game::Pearltle::canOpen);
    // Both gates open again when the chest is taken, before the pet has travelled back.
    EXPECT_TRUE(game::MiniGameMenu::canOpen);

    // On through the reveal to the cove, and back out to the tank with the interface whole.
    ASSERT_TRUE(StepUntil([] { return Active("ChestRevealCanvas/ChestReveal/Card/Continue"); }, 60 * 5));
    Tap("ChestRevealCanvas/ChestReveal/Card/Continue");
    ASSERT_TRUE(StepUntil([] { return Active("CoveCanvas/CoveUI/Back"); }, 60 * 5));
    EXPECT_TRUE(Active("TreasureCove/Item" + std::to_string(item)));
    Tap("CoveCanvas/CoveUI/Back");
    ASSERT_TRUE(StepUntil([] { return !Active("TreasureCove"); }, 60 * 4));
    // The journey lasts through the reveal and the visit to the cove, and ends only once the cove
    // is left.
    EXPECT_FALSE(hunt->isTraveling);
    EXPECT_TRUE(Active("HUD/MainUI"));
    EXPECT_TRUE(game::CanvasManager::instance->care.loveButton->interactable());
    EXPECT_EQ(game::Inventory::GoldCount(), coins - hunt->travelCost + 5); // the reveal's coins
}

TEST_F(PartyAndHuntPlayThrough, ShortCoinsOpenTheShopAndChangeNothingElse) {
    ThroughTheSplash();
    Content();
    Step();
    // Spends the whole purse. The needs are already full, so the missing coins are the only thing
    // that can stop either activity.
    game::Inventory::PurchaseWithCoins(game::Inventory::GoldCount());
    struct Case {
        const char* name;
        std::function<void()> start;
    };
    const Case cases[] = {
        {"party", [] { game::PartyEnable::instance->StartParty(); }},
        {"hunt", [] { game::TreasureHuntBehaviour::instance->Travel(); }},
    };
    for (const Case& c : cases) {
        // Closes the book left open by the round before, so an open shop can only come from this
        // round's start.
        game::CanvasManager::instance->OpenBook(false);
        c.start();
        EXPECT_TRUE(Active("BookCanvas")) << c.name;
        EXPECT_TRUE(game::CanvasManager::instance->book.Shop->activeInHierarchy()) << c.name;
        EXPECT_EQ(game::Inventory::GoldCount(), 0) << c.name;
        EXPECT_FALSE(game::PartyEnable::instance->partying()) << c.name;
        EXPECT_FALSE(game::TreasureHuntBehaviour::instance->isTraveling) << c.name;
        EXPECT_TRUE(game::Pearltle::canOpen) << c.name;
        // A party would have brought this down to 50, so 100 shows that none of its effects ran.
        EXPECT_FLOAT_EQ(AxolotlStats::GetStat(eAxolotlStat::LOVE), 100.f) << c.name;
    }
    // A refused party does not count as the first use, so its tap hint is not used up.
    EXPECT_FALSE(Stored(game::PartyEnable::firstTimeKey));
}

TEST_F(PartyAndHuntPlayThrough, EndingAHuntWithoutAChestPaysNothingAndGivesTheInterfaceBack) {
    ThroughTheSplash();
    Content();
    Step();
    auto* hunt = game::TreasureHuntBehaviour::instance.Get();
    ASSERT_NE(hunt, nullptr);
    const int coins = game::Inventory::GoldCount();
    // Hides the interface as a journey does, so that Finish has something to give back although no
    // hunt was started.
    game::CanvasManager::instance->HideAllMenu(false);
    hunt->Finish();
    EXPECT_EQ(FoundTreasures(), 0);
    EXPECT_FALSE(Active("ChestRevealCanvas/ChestReveal"));
    // No treasure was drawn, so no last item may be stored either.
    EXPECT_FALSE(Stored(game::ItemController::lastItemKey));
    EXPECT_EQ(game::Inventory::GoldCount(), coins);
    EXPECT_TRUE(Active("HUD/MainUI"));
    EXPECT_TRUE(game::Pearltle::canOpen);
}

TEST_F(PartyAndHuntPlayThrough, TheTapHintsShowOnlyUntilFirstUseAndForTheFirstFewAxolotls) {
    struct Case {
        bool used;
        int released;
        bool hint;
    };
    // The limit lies between 3 and 4 released axolotls, and a first use hides the hint whatever
    // the count: used with 0 released gives none.
    const Case cases[] = {{false, 0, true}, {false, 3, true}, {false, 4, false}, {true, 0, false}, {true, 4, false}};
    // ShowsTapHint is static and follows the stored values, so the cases need no running scene.
    for (const Case& c : cases) {
        // Both keys are set afresh in each case, as the store keeps what the case before wrote. An
        // unused activity is a missing key, not a stored 0.
        for (const std::string& key : {game::PartyEnable::firstTimeKey, game::TreasureHuntBehaviour::firstTimeKey}) {
            if (c.used)
                PlayerPrefs::SetInt(key, 1);
            else
                PlayerPrefs::DeleteKey(key);
        }
        PlayerPrefs::SetInt(game::SerpentPath::TotalPathKey, c.released);
        EXPECT_EQ(game::PartyEnable::ShowsTapHint(), c.hint) << c.used << " " << c.released;
        EXPECT_EQ(game::TreasureHuntBehaviour::ShowsTapHint(), c.hint) << c.used << " " << c.released;
    }
}

} // namespace
