/*
 * Checks what TutorialManager does to the store, the pet and the screen as it wakes, and what its
 * egg tutorial opens. Without a FIRST_TUTORIAL_ key the store is wiped, the pet is set up afresh
 * and the main controls are hidden; with the key the saved state stays and TutorialFinished is
 * set. Each test fills PlayerPrefs first and calls Build afterwards, because the manager acts on
 * the store during Build. The egg tests then run one frame and call EnableEggTutorial, which leads
 * to the catalogue or the egg market.
 */
#include "engine/prefs/PlayerPrefs.h"

#include "game/Markets/EggsGroupDataManager.h"
#include "game/Markets/FoodDataManager.h"
#include "game/Pet/AxolotlEvolution.h"
#include "game/Pet/eAxolotlAge.h"
#include "game/Tutorial/TutorialManager.h"
#include "game/Types/ColorDataController.h"
#include "game/Types/eAxolType.h"
#include "game/UI/Switchboard/CanvasManager.h"

#include "support/HeadlessFixture.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using engine::GameObject;
using engine::PlayerPrefs;

// Builds the canvas and the manager on request and not in SetUp, so that a test can prepare the
// store before anything wakes. The pointers below are null until Build has run.
class FirstRunSetUp : public engine::test::HeadlessTest {
protected:
    // The switchboard comes first, as in the main scene; the manager's references are set
    // before it wakes, as the scene builder does.
    TutorialManager* Build() {
        auto* root = GameObject::Create("Canvas");
        canvas = root->AddComponent<CanvasManager>();
        canvas->hud.mainUI = GameObject::Create("Hud", root->transform());
        mainUI = GameObject::Create("Controls", root->transform());
        canvas->hud.moneysUI = GameObject::Create("Moneys", root->transform());
        canvas->book.bookMenu = GameObject::Create("Book", root->transform());
        canvas->book.index = GameObject::Create("Index", root->transform());
        canvas->book.eggMarket = GameObject::Create("EggMarket", root->transform());
        canvas->book.axolog = GameObject::Create("Axolog", root->transform());
        canvas->book.axologIndex = GameObject::Create("AxologIndex", root->transform());
        // The party button is kept in the fixture as well as in the canvas, so a test can check
        // that waking the manager hides it.
        canvas->hud.partyButton = party = GameObject::Create("Party", root->transform());
        pearltle = GameObject::Create("Pearltle", root->transform());

        auto* holder = GameObject::Create("Tutorials");
        // Adding the component to an active object would wake the manager at once, while mainUI
        // and pearltle are still null. The SetActive(true) at the end is the moment it wakes, so
        // its effects are visible as soon as Build returns.
        holder->SetActive(false);
        auto* manager = holder->AddComponent<TutorialManager>();
        manager->mainUI = mainUI;
        manager->pearltle = pearltle;
        manager->eggTutorial = GameObject::Create("EggTutorial", holder->transform());
        // Hidden from the start, so finding it active later shows that EnableEggTutorial turned it
        // on.
        manager->eggTutorial->SetActive(false);
        holder->SetActive(true);
        return manager;
    }

    CanvasManager* canvas = nullptr;
    GameObject* mainUI = nullptr;
    GameObject* party = nullptr;
    GameObject* pearltle = nullptr;
};

TEST_F(FirstRunSetUp, InterruptedTutorialRestartsWithAFreshAdultPinkSimple) {
    // Leftovers of a run that never finished its tutorial. The age, the notice and the opt-out
    // must survive; the language, the counter and the blue baby pet must not.
    PlayerPrefs::SetInt("PlayerAge", 21);
    PlayerPrefs::SetInt("HasShownGDPR", 1);
    PlayerPrefs::SetInt("GDPROut", 1);
    PlayerPrefs::SetInt("SAVED_LANGUAGE", 10);
    PlayerPrefs::SetInt("SERPENTPATH_COUNT", 4);
    AxolotlEvolution::SetAge(static_cast<int>(eAxolotlAge::BABY));
    AxolotlEvolution::SetExp(3.0f);
    AxolotlEvolution::SetAxolotlIdentifier(static_cast<int>(eAxolType::Blue_Draco));

    auto* manager = Build();

    EXPECT_EQ(TutorialManager::instance.Get(), manager);
    EXPECT_EQ(AxolotlEvolution::GetAge(), static_cast<int>(eAxolotlAge::ADULT));
    EXPECT_FLOAT_EQ(AxolotlEvolution::GetExp(), 30.0f);
    EXPECT_EQ(AxolotlEvolution::GetAxolotlIdentifier(), static_cast<int>(eAxolType::Pink_Simple));
    // The plain number pins the enum's value: reordering eAxolType would fail here, and the colour
    // check below uses the same id.
    EXPECT_EQ(AxolotlEvolution::GetAxolotlIdentifier(), 19);
    EXPECT_TRUE(ColorDataController::IsColorUnlocked(19));
    // The default of -1 is none of the expected values, so a key lost in the wipe cannot pass for
    // a kept one.
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerAge", -1), 21);
    EXPECT_EQ(PlayerPrefs::GetInt("HasShownGDPR", -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("GDPROut", -1), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("SAVED_LANGUAGE"));
    EXPECT_FALSE(PlayerPrefs::HasKey("SERPENTPATH_COUNT"));
    // Restarting the tutorial must not count as finishing it; this mark is set only on the other
    // path, tested below.
    EXPECT_FALSE(PlayerPrefs::HasKey("TutorialFinished"));

    // The controls the tutorial brings in one by one are hidden; the book is shut.
    EXPECT_FALSE(mainUI->activeSelf());
    EXPECT_FALSE(pearltle->activeSelf());
    EXPECT_FALSE(canvas->book.bookMenu->activeSelf());
    EXPECT_FALSE(party->activeSelf());

    Step(); // Start: slot 0 gets food 0 once
    // The food is handed out on the first frame and not while the manager wakes, so this check
    // needs the Step above. ForceFoodId1 is set to 1 along with it.
    EXPECT_EQ(FoodDataManager::GetSlotFood(0), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("ForceFoodId1", 0), 1);
}

TEST_F(FirstRunSetUp, FinishedTutorialKeepsTheStoreAndMarksTutorialFinished) {
    // The value is deliberately not DONE: having the key is enough to count as finished. The
    // counter and the baby age then show that neither the wipe nor the pet's reset ran.
    PlayerPrefs::SetString("FIRST_TUTORIAL_", "anything");
    PlayerPrefs::SetInt("SERPENTPATH_COUNT", 4);
    AxolotlEvolution::SetAge(static_cast<int>(eAxolotlAge::BABY));

    Build();

    EXPECT_EQ(PlayerPrefs::GetInt("TutorialFinished", 0), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("SERPENTPATH_COUNT", 0), 4);
    EXPECT_EQ(AxolotlEvolution::GetAge(), static_cast<int>(eAxolotlAge::BABY));
    EXPECT_TRUE(mainUI->activeSelf());
}

TEST_F(FirstRunSetUp, EggTutorialWithEveryGroupBoughtOpensTheCatalogue) {
    PlayerPrefs::SetString("FIRST_TUTORIAL_", "DONE");
    for (int g = 0; g < EggsGroupDataManager::TotalGroups; ++g) EggsGroupDataManager::UnlockEggGroup(g);
    auto* manager = Build();
    Step();

    // With every group bought there is no egg left to buy, so the tutorial is marked DONE straight
    // away. Its panel stays hidden, duringEggTutorial is false, and the book opens at the axolog
    // page instead of the market.
    manager->EnableEggTutorial();

    EXPECT_EQ(PlayerPrefs::GetString("EGG_TUTORIAL_"), "DONE");
    EXPECT_FALSE(TutorialManager::duringEggTutorial);
    EXPECT_FALSE(manager->eggTutorial->activeSelf());
    EXPECT_TRUE(canvas->book.bookMenu->activeSelf());
    EXPECT_TRUE(canvas->book.axolog->activeSelf());
    EXPECT_FALSE(canvas->book.eggMarket->activeSelf());
}

TEST_F(FirstRunSetUp, EggTutorialOpensTheEggMarket) {
    PlayerPrefs::SetString("FIRST_TUTORIAL_", "DONE");
    auto* manager = Build();
    Step();
    int intro = 0;
    // Stands in for the intro and counts its runs. It has to be set before EnableEggTutorial,
    // which calls it exactly once.
    manager->playEggTutorialIntro = [&] { ++intro; };

    manager->EnableEggTutorial();

    EXPECT_TRUE(TutorialManager::duringEggTutorial);
    EXPECT_TRUE(manager->eggTutorial->activeSelf());
    EXPECT_EQ(intro, 1);
    EXPECT_TRUE(canvas->book.bookMenu->activeSelf());
    EXPECT_TRUE(canvas->book.eggMarket->activeSelf());
    EXPECT_FALSE(canvas->book.index->activeSelf());
    // Opening the market only begins the egg tutorial, so its DONE mark must not be stored yet.
    EXPECT_FALSE(PlayerPrefs::HasKey("EGG_TUTORIAL_"));
}

} // namespace
} // namespace game
