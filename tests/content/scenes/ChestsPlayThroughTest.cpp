// The first loop of collection on the real main scene, by touches: map stickers fill the travel
// bar, the pet travels and comes back with a chest, the chest flies into slot 0 and brews; a
// restart keeps the slots and their dates; the chest opens for a treasure that shows in the log
// book and the cove, and the reveal's share writes a picture.
#include "engine/core/Screen.h"
#include "engine/platform/DesktopShare.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/FindObjects.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

#include "game/Chests/ChestController.h"
#include "game/Chests/ChestSlot.h"
#include "game/Currency/Inventory.h"
#include "game/Gacha/GashaponManager.h"
#include "game/Items/BFD_Chest.h"
#include "game/Items/ItemController.h"
#include "game/Pet/AxolotlEvolution.h"
#include "game/Pet/eAxolotlAge.h"
#include "game/Release/SerpentPath.h"
#include "game/Stickers/StickerParticle.h"
#include "game/Text/LanguageWizard.h"
#include "game/Time/DateEvents.h"
#include "game/Trips/TravelBehaviour.h"
#include "game/Tutorial/TutorialManager.h"
#include "game/UI/Switchboard/CanvasManager.h"
#include "game/UI/Switchboard/CloseApp.h"

#include "support/FeatureTutorials.h"
#include "support/MainSceneFixture.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::SceneManager;
using engine::Vector2;
using game::ChestController;
using game::eChestSlotState;

class ChestsPlayThrough : public engine::test::MainSceneFixture {
protected:
    void SetUp() override {
        MainSceneFixture::SetUp();
        Devices();
    }

    // The program's start on the data folder, with the fake trusted clock where it was.
    void Restart() {
        now = fakes().trustedClock->Now();
        MainSceneFixture::Restart();
        Devices();
    }

    void Devices() {
        fakes().trustedClock->Set(now);
        engine::Screen::SetResolution(540, 960);
        fakes().screenCapture->screen = engine::PixelBuffer(540, 960, engine::Rgba8{40, 120, 200, 255});
        share = std::make_shared<engine::platform::DesktopShare>(dataDir.path() / "pictures");
        engine::platform::Platform::SetShare(share);
    }

    // The map stickers the pet drops, tapped as they land.
    void CollectMaps(int wanted) {
        int collected = 0;
        for (int guard = 0; collected < wanted && guard < 60 * 200; ++guard) {
            for (auto* sticker : engine::FindObjectsOfType<game::StickerParticle>()) {
                if (sticker->type != game::eSticker::Map || !sticker->interactable || sticker->OnPath) continue;
                TapAt(ScreenPointOfWorld(sticker->transform()->position()));
                // A sticker that landed under the interface (the chest slots) takes no touch.
                if (sticker->interactable) sticker->Tap();
                ++collected;
            }
            Step();
        }
        ASSERT_EQ(collected, wanted);
    }

    game::ChestSlot* Slot(int i) {
        return GameObject::Find("HUD/MainUI/ChestArea/Slot" + std::to_string(i))->GetComponent<game::ChestSlot>();
    }

    engine::DateTime now{2026, 6, 1, 9, 0, 0};
    std::shared_ptr<engine::platform::DesktopShare> share;
};

TEST_F(ChestsPlayThrough, MapsTripChestBrewRestartOpenLogBookCoveAndShare) {
    // A player past the first tutorial and the feature tutorials.
    engine::PlayerPrefs::SetString(game::TutorialManager::firstTutorialKey, "DONE");
    engine::test::MarkFeatureTutorialsSeen();
    engine::PlayerPrefs::SetInt(game::SerpentPath::TotalPathKey, 1);
    game::AxolotlEvolution::SetAge(static_cast<int>(game::eAxolotlAge::BABY));
    game::AxolotlEvolution::SetAxolotlIdentifier(7);
    engine::PlayerPrefs::SetInt(game::GashaponManager::getNewEggKey, 0);
    ThroughTheSplash();
    ASSERT_TRUE(ActiveObject("HUD/MainUI"));
    ASSERT_TRUE(game::TravelBehaviour::instance);
    auto* travel = game::TravelBehaviour::instance.Get();
    EXPECT_EQ(ChestController::GetSlotState(0), eChestSlotState::Empty);
    EXPECT_EQ(Slot(1)->ChestRenderer->sprite, Slot(1)->LockedSprite);

    // A tap on the trip button before the bar is full does nothing.
    TapAt(ScreenPointOf("HUD/MainUI/ChestArea/TripButton"));
    EXPECT_FALSE(travel->isTraveling);

    // Four map stickers fill the bar.
    CollectMaps(4);
    ASSERT_TRUE(StepUntil([&] { return travel->value >= 100.f; }, 60 * 5)) << travel->value;
    auto* fill = GameObject::Find("HUD/MainUI/ChestArea/TravelBar/Fill")->GetComponent<engine::Image>();
    EXPECT_FLOAT_EQ(fill->fillAmount, 1.f);

    // The trip: up and away, back with a chest; a tap on the pet sends it to slot 0.
    TapAt(ScreenPointOf("HUD/MainUI/ChestArea/TripButton"));
    EXPECT_TRUE(travel->isTraveling);
    EXPECT_FLOAT_EQ(travel->value, 0.f);
    EXPECT_FALSE(
        GameObject::Find("HUD/MainUI/LowerButtons/LoveButton")->GetComponent<engine::Button>()->interactable());
    ASSERT_TRUE(StepUntil([&] { return travel->CarriesChest; }, 60 * 10));
    EXPECT_TRUE(ActiveObject("Axolotl/Chest"));
    TapAt(PetOnScreen());
    EXPECT_FALSE(ActiveObject("Axolotl/Chest"));
    ASSERT_TRUE(StepUntil([&] { return !travel->isTraveling; }, 60 * 6));
    EXPECT_EQ(ChestController::GetSlotState(0), eChestSlotState::Brewing);
    const engine::DateTime opens = ChestController::GetChestOpenDate(0);
    EXPECT_EQ(opens, fakes().trustedClock->Now() + engine::TimeSpan::FromMinutes(1));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ChestScheduleCount", 0), 1);
    const int item = ChestController::GetChestItem(0);
    ASSERT_TRUE(game::ItemController::IsValidItem(item, 0));
    StepSeconds(1.1);
    EXPECT_EQ(Slot(0)->ChestRenderer->sprite, Slot(0)->ChestSprite);
    EXPECT_TRUE(ActiveObject("HUD/MainUI/ChestArea/Slot0/PopUp"));
    EXPECT_EQ(Slot(0)->TimerLabel->text, "60s");
    EXPECT_TRUE(GameObject::Find("HUD/MainUI/LowerButtons/LoveButton")->GetComponent<engine::Button>()->interactable());

    // Slot 1 bought for five gems.
    game::Inventory::AddGem(5 - game::Inventory::GemCount());
    TapAt(ScreenPointOf("HUD/MainUI/ChestArea/Slot1"));
    ASSERT_TRUE(ActiveObject("HUD/ChestPurchaser"));
    TapAt(ScreenPointOf("HUD/ChestPurchaser/Confirm"));
    EXPECT_EQ(game::Inventory::GemCount(), 0);
    EXPECT_EQ(ChestController::GetSlotState(1), eChestSlotState::Empty);

    // A restart on the same data folder keeps the slots and the chest's date.
    Restart();
    ThroughTheSplash();
    EXPECT_EQ(ChestController::GetSlotState(0), eChestSlotState::Brewing);
    EXPECT_EQ(ChestController::GetChestOpenDate(0), opens);
    EXPECT_EQ(ChestController::GetChestItem(0), item);
    EXPECT_EQ(ChestController::GetSlotState(1), eChestSlotState::Empty);
    EXPECT_EQ(ChestController::GetSlotState(2), eChestSlotState::Locked);
    EXPECT_FLOAT_EQ(game::TravelBehaviour::instance->value, 0.f); // the energy is not kept

    // Brewing ends on the trusted clock; the ready sign comes up.
    fakes().trustedClock->Advance(engine::TimeSpan::FromSeconds(61));
    StepSeconds(1.1);
    EXPECT_EQ(ChestController::GetSlotState(0), eChestSlotState::Ready);
    EXPECT_TRUE(ActiveObject("HUD/MainUI/ChestArea/Slot0/PopUp/ReadyGroup"));

    // Opening: the reveal with the treasure, five coins at the end of its animation.
    const int coins = game::Inventory::GoldCount();
    TapAt(ScreenPointOf("HUD/MainUI/ChestArea/Slot0"));
    ASSERT_TRUE(ActiveObject("ChestRevealCanvas/ChestReveal"));
    EXPECT_TRUE(game::ItemController::isItemUnlocked(item, 0));
    EXPECT_EQ(ChestController::GetSlotState(0), eChestSlotState::Empty);
    auto* bfd = GameObject::Find("ChestRevealCanvas/ChestReveal")->GetComponent<game::BFD_Chest>();
    EXPECT_EQ(bfd->itemDescription->text, game::LanguageWizard::GetItemDescription(item, 0));
    ASSERT_TRUE(StepUntil([&] { return bfd->animFinished; }, 60 * 3));
    EXPECT_EQ(game::Inventory::GoldCount(), coins + 5);

    // The share writes the card's picture into the data folder and pays 15 coins.
    ASSERT_TRUE(ActiveObject("ChestRevealCanvas/ChestReveal/Card/Share"));
    TapAt(ScreenPointOf("ChestRevealCanvas/ChestReveal/Card/Share"));
    Step(2);
    EXPECT_EQ(game::Inventory::GoldCount(), coins + 20);
    ASSERT_FALSE(share->lastFile().empty());
    EXPECT_TRUE(std::filesystem::exists(share->lastFile()));
    EXPECT_EQ(share->lastFile().parent_path(), dataDir.path() / "pictures");
    ASSERT_FALSE(fakes().dialogs->toasts.empty());
    EXPECT_NE(fakes().dialogs->toasts.back().text.find(share->lastFile().string()), std::string::npos);
    StepSeconds(2);
    EXPECT_EQ(game::Inventory::GoldCount(), coins + 20); // the reveal's flights are for show

    // The back key leaves the reveal once it has paid (rule 6).
    auto* closer = engine::FindObjectOfType<game::CloseApp>();
    if (!closer) closer = GameObject::Create("CloseApp")->AddComponent<game::CloseApp>();
    EXPECT_EQ(closer->OnBackKey(), game::eBackAction::ExitChestReveal);
    EXPECT_FALSE(ActiveObject("ChestRevealCanvas/ChestReveal"));
    Step(2);

    // The log book: the treasure's cell in colour on its page; a tap shows its text.
    auto* cm = game::CanvasManager::instance.Get();
    cm->OpenBook(true);
    cm->CloseAllBookPages();
    cm->book.itemsLog->SetActive(true);
    Step(2);
    for (int page = 0; page < item / 16; ++page) TapAt(ScreenPointOf("BookCanvas/Book/Pages/ItemsLog/Next"));
    const std::string cell = "BookCanvas/Book/Pages/ItemsLog/Page/Cell" + std::to_string(item % 16);
    EXPECT_EQ(GameObject::Find(cell + "/Item")->GetComponent<engine::Image>()->color, engine::Color::white());
    TapAt(ScreenPointOf(cell));
    EXPECT_EQ(GameObject::Find("BookCanvas/Book/Pages/ItemsLog/Description")->GetComponent<engine::TextLabel>()->text,
              game::LanguageWizard::GetItemDescription(item, 0));
    EXPECT_EQ(closer->OnBackKey(), game::eBackAction::ReturnToBookIndex);

    // The cove, from the log book: the treasure stands in its place.
    cm->CloseAllBookPages();
    cm->book.itemsLog->SetActive(true);
    Step();
    TapAt(ScreenPointOf("BookCanvas/Book/Pages/ItemsLog/CoveButton"));
    ASSERT_TRUE(StepUntil([] { return ActiveObject("CoveCanvas/CoveUI/Back"); }, 60 * 3));
    EXPECT_FALSE(ActiveObject("HUD/MainUI"));
    const std::string placed = "TreasureCove/Item" + std::to_string(item);
    ASSERT_TRUE(ActiveObject(placed));
    EXPECT_FALSE(ActiveObject("TreasureCove/Item" + std::to_string((item + 1) % 60)));
    TapAt(ScreenPointOfWorld(GameObject::Find(placed)->transform()->position()));
    ASSERT_TRUE(ActiveObject("CoveCanvas/ItemDescription"));
    EXPECT_EQ(GameObject::Find("CoveCanvas/ItemDescription/Text")->GetComponent<engine::TextLabel>()->text,
              game::LanguageWizard::GetItemDescription(item, 0));
    // Back hides the description first (rule 12), then presses the cove's close button (rule 5).
    EXPECT_EQ(closer->OnBackKey(), game::eBackAction::HideItemDescription);
    EXPECT_FALSE(ActiveObject("CoveCanvas/ItemDescription"));
    EXPECT_EQ(closer->OnBackKey(), game::eBackAction::PressTreasureClose);
    ASSERT_TRUE(StepUntil([] { return !ActiveObject("TreasureCove"); }, 60 * 3));
    EXPECT_TRUE(ActiveObject("HUD/MainUI"));
    EXPECT_TRUE(ActiveObject("Backdrop"));
    EXPECT_FALSE(ActiveObject("CoveCanvas/CoveUI"));
}

} // namespace
