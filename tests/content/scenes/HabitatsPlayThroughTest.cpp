// The habitats and the catalogue on the real main scene, played by injected touches and keys:
// paging through the three habitats, a release moving into its habitat and showing there after
// a restart, a new adult opening the catalogue, the catalogue's treasure page, and the back key
// through them and on the release's codex.
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/FindObjects.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

#include "game/Axolog/AxologLoader.h"
#include "game/Axolog/AxologPage.h"
#include "game/Evolution/ExperienceBehaviour.h"
#include "game/Habitat/HabitatController.h"
#include "game/Habitat/HabitatObject.h"
#include "game/Habitat/HabitatUI.h"
#include "game/Items/ItemController.h"
#include "game/Items/ItemSlot.h"
#include "game/Pet/AxolotlEvolution.h"
#include "game/Release/SerpentPath.h"
#include "game/Skins/Skinner.h"
#include "game/Text/LanguageWizard.h"
#include "game/Types/ColorDataController.h"
#include "game/UI/PageSwipe.h"
#include "game/UI/Switchboard/CloseApp.h"
#include "game/UI/Widgets/SpriteSwaper.h"

#include "support/MainSceneFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::PlayerPrefs;
using game::AxolotlEvolution;
using game::eAxolotlAge;
using game::HabitatController;
using Row = game::Game::rowIds;

const std::string kBook = "BookCanvas/Book";
const std::string kPages = "BookCanvas/Book/Pages/";
const std::string kIndex = kPages + "Index/";
const std::string kHabitats = kPages + "Habitats/";

class HabitatsPlayThroughTest : public engine::test::MainSceneFixture {
protected:
    void SetUp() override {
        MainSceneFixture::SetUp();
        AfterTheFirstTutorial();
    }

    // The next start finds a pet of `type` at `age` with its experience full.
    void GrownOnNextStart(eAxolotlAge age, int type) {
        AxolotlEvolution::SetAxolotlIdentifier(type);
        AxolotlEvolution::SetAge(static_cast<int>(age));
        AxolotlEvolution::SetExp(game::ExperienceBehaviour::ThresholdOf(static_cast<int>(age)));
        Restart();
        ThroughTheSplash();
    }

    // The lit evolve button, then ten taps on the pet.
    void EvolveByTaps() {
        Tap("HUD/MainUI/UpperButtons/EvolveButton");
        StepSeconds(0.5);
        for (int i = 0; i < game::ExperienceBehaviour::tapsToEvolve; ++i) {
            TapAt(PetOnScreen());
            Step(3);
        }
    }

    void OpenBook() {
        Tap("HUD/MainUI/UpperButtons/BookButton");
        StepSeconds(0.3);
    }

    void Back() {
        if (!engine::FindObjectOfType<game::CloseApp>()) GameObject::Create("CloseApp")->AddComponent<game::CloseApp>();
        PressKey(engine::KeyCode::Escape);
    }

    static std::string Header() {
        GameObject* go = GameObject::Find("BookCanvas/Book/Frame/Header");
        return go ? go->GetComponent<engine::TextLabel>()->text : "";
    }

    static game::HabitatUI* Screen() {
        GameObject* go = GameObject::Find(kPages + "Habitats");
        return go ? go->GetComponent<game::HabitatUI>() : nullptr;
    }

    // The habitat on the page; checks there is only one.
    static game::HabitatObject* Shown() {
        game::HabitatObject* found = nullptr;
        int shown = 0;
        for (auto* habitat : engine::FindObjectsOfType<game::HabitatObject>()) {
            found = habitat;
            ++shown;
        }
        EXPECT_LE(shown, 1);
        return found;
    }

    static engine::Image* Indicator(int h) {
        return GameObject::Find(kHabitats + "Indicator" + std::to_string(h))->GetComponent<engine::Image>();
    }
};

TEST_F(HabitatsPlayThroughTest, TheBookPagesThroughTheThreeHabitatsAndBackReturnsToTheIndex) {
    OpenBook();
    ASSERT_TRUE(ActiveObject(kIndex + "HabitatButton"));
    Tap(kIndex + "HabitatButton");
    ASSERT_TRUE(ActiveObject(kPages + "Habitats"));
    EXPECT_EQ(Header(), game::LanguageWizard::GetGameText(Row::Index_2));
    game::HabitatUI* ui = Screen();
    ASSERT_NE(ui, nullptr);

    // The pond first: open, every slot empty; the two others locked.
    struct Expected {
        int id, slots;
        bool locked;
    };
    const Expected habitats[] = {{0, 1, false}, {1, 3, true}, {2, 12, true}};
    for (const Expected& e : habitats) {
        SCOPED_TRACE(e.id);
        Step();
        game::HabitatObject* habitat = Shown();
        ASSERT_NE(habitat, nullptr);
        EXPECT_EQ(habitat->HabitatId, e.id);
        EXPECT_EQ(ui->CurrentHabitatID, e.id);
        ASSERT_EQ(habitat->axolots.size(), static_cast<std::size_t>(e.slots));
        for (const auto& slot : habitat->axolots) EXPECT_FALSE(slot->IsShown());
        EXPECT_EQ(ActiveObject(kHabitats + "Locked"), e.locked);
        for (int k = 0; k < 3; ++k) {
            const auto expected = k == e.id ? ui->CurrentSprite : k == 0 ? ui->UnusedSprite : ui->LockedSprite;
            EXPECT_EQ(Indicator(k)->sprite, expected) << k;
        }
        Tap(kHabitats + "Next");
    }
    Step();
    EXPECT_EQ(Shown()->HabitatId, 0); // past the lake, back to the pond

    // A swipe, the wheel and an indicator turn too; the indicator of the habitat shown keeps it.
    const engine::Vector2 centre = ScreenPointOf(kHabitats + "Habitat");
    const engine::Vector2 from = centre + engine::Vector2{120.f, 0.f}, to = centre - engine::Vector2{120.f, 0.f};
    DragFromTo(from, to);
    Step();
    const int swiped = (3 + game::PageSwipe::TurnFor(from, to)) % 3;
    EXPECT_EQ(Shown()->HabitatId, swiped);
    Tap(kHabitats + "Indicator2");
    Step();
    game::HabitatObject* lake = Shown();
    EXPECT_EQ(lake->HabitatId, 2);
    Tap(kHabitats + "Indicator2");
    Step();
    EXPECT_EQ(Shown(), lake);
    WheelAt(centre, {0.f, -1.f});
    Step();
    EXPECT_NE(Shown()->HabitatId, 2);

    Back();
    EXPECT_TRUE(ActiveObject(kPages + "Index"));
    EXPECT_FALSE(ActiveObject(kPages + "Habitats"));
    Back();
    EXPECT_FALSE(ActiveObject(kBook));
}

TEST_F(HabitatsPlayThroughTest, AReleasedPetMovesIntoThePondAndIsRevealedThereAfterARestart) {
    const int type = 5;
    GrownOnNextStart(eAxolotlAge::ADULT, type);
    EvolveByTaps();
    ASSERT_TRUE(StepUntil([] { return game::SerpentPath::GetTotalPath() == 1; }, 60 * 5));
    EXPECT_EQ(HabitatController::GetHabitatSlotBranch(0, 0), type);
    EXPECT_EQ(HabitatController::GetHabitatSlotSubType(0, 0), 0);

    // The codex ignores the back key until it may close, then closes and the gacha opens.
    auto* path = GameObject::Find("ReleaseCanvas/SerpentPath")->GetComponent<game::SerpentPath>();
    // Its first node shows the released type's own picture; the rest wait empty.
    const game::AxolotlType* released = game::Skinner::instance()->GetSpecificAxolotl(type);
    ASSERT_NE(released, nullptr);
    EXPECT_EQ(path->Nodes[0]->sprite, released->emoji);
    EXPECT_EQ(path->Nodes[0]->color, engine::Color::white());
    EXPECT_EQ(path->Nodes[1]->color, path->EmptyColor);
    ASSERT_FALSE(path->canClose);
    Back();
    EXPECT_TRUE(ActiveObject("ReleaseCanvas/SerpentPath"));
    EXPECT_FALSE(ActiveObject("GachaCanvas/EggGacha"));
    ASSERT_TRUE(StepUntil([&] { return path->canClose; }, 60 * 5));
    Back();
    EXPECT_FALSE(ActiveObject("ReleaseCanvas/SerpentPath"));
    ASSERT_TRUE(StepUntil([] { return ActiveObject("GachaCanvas/EggGacha"); }, 60 * 2));

    // Quit before ever seeing the habitats; the next start finds the new pet grown to a baby.
    AxolotlEvolution::SetAge(static_cast<int>(eAxolotlAge::BABY));
    PlayerPrefs::SetInt(game::ExperienceBehaviour::newEggKey, 0);
    Restart();
    ThroughTheSplash();
    OpenBook();
    Tap(kIndex + "HabitatButton");
    Step();
    game::HabitatObject* pond = Shown();
    ASSERT_NE(pond, nullptr);
    ASSERT_EQ(pond->HabitatId, 0);
    game::HabitatAxolotl* slot = pond->axolots[0].Get();
    // The newcomer waits hidden for its reveal.
    EXPECT_TRUE(slot->IsShown());
    EXPECT_FLOAT_EQ(slot->group->alpha, 0.f);
    EXPECT_FALSE(ActiveObject(kHabitats + "Habitat/HabitatObject_0/Effects/HabitatBFD"));
    EXPECT_EQ(pond->level(), 0);

    StepSeconds(game::HabitatUI::RevealDelay + 0.2);
    EXPECT_FLOAT_EQ(slot->group->alpha, 1.f);
    EXPECT_TRUE(ActiveObject(kHabitats + "Habitat/HabitatObject_0/Effects/HabitatBFD"));
    EXPECT_EQ(pond->level(), 1);
    EXPECT_TRUE(ActiveObject(kHabitats + "Habitat/HabitatObject_0/Level1"));
    EXPECT_FALSE(ActiveObject(kHabitats + "Habitat/HabitatObject_0/Level0"));
    // Drawn in its own adult colours, breathing its bubbles.
    const game::AxolotlType* look = game::Skinner::instance()->GetSpecificAxolotl(type);
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(slot->MainImage()->sprite, look->emoji);
    EXPECT_TRUE(slot->face->enabled());
    EXPECT_TRUE(slot->swaper->enabled());
    EXPECT_FALSE(PlayerPrefs::HasKey(game::HabitatUI::PendingHabitatKey));

    // Seen once: the next visit shows it at once and raises nothing.
    Back();
    Tap(kIndex + "HabitatButton");
    StepSeconds(game::HabitatUI::RevealDelay + 0.2);
    EXPECT_EQ(Shown()->level(), 1);
    EXPECT_FLOAT_EQ(Shown()->axolots[0]->group->alpha, 1.f);
    EXPECT_FALSE(ActiveObject(kHabitats + "Habitat/HabitatObject_0/Effects/HabitatBFD"));
}

TEST_F(HabitatsPlayThroughTest, ThePetBecomingAnAdultOpensTheCatalogueOnItsType) {
    const int type = 7;
    GrownOnNextStart(eAxolotlAge::CHILD, type);
    EXPECT_FALSE(ActiveObject(kBook));
    EvolveByTaps();
    ASSERT_TRUE(StepUntil([] { return AxolotlEvolution::GetAge() == static_cast<int>(eAxolotlAge::ADULT); }, 60 * 6));
    Step(2);
    EXPECT_TRUE(ActiveObject(kBook));
    EXPECT_TRUE(ActiveObject(kPages + "Axolog/AxologIndex"));
    EXPECT_FALSE(ActiveObject(kPages + "Axolog/AxologPage"));
    EXPECT_EQ(Header(), game::LanguageWizard::GetGameText(Row::Index_0));
    auto* loader = GameObject::Find(kPages + "Axolog/AxologIndex")->GetComponent<game::AxologLoader>();
    bool listed = false;
    for (const auto* t : loader->unlockedAxos) listed = listed || static_cast<int>(t->identifier) == type;
    EXPECT_TRUE(listed);
    // The preview shows an adult the player has met, never a locked one.
    EXPECT_TRUE(game::ColorDataController::IsAdultColorUnlocked(loader->skinID)) << loader->skinID;
    EXPECT_EQ(GameObject::Find(kPages + "Axolog/AxologIndex/Emoji")->GetComponent<engine::Image>()->sprite,
              game::Skinner::instance()->GetSpecificAxolotl(loader->skinID)->emoji);
}

TEST_F(HabitatsPlayThroughTest, TheCatalogueShowsTheTreasuresFoundAndBackReturnsToTheTypes) {
    game::ItemController::UnlockItem(17, 0);
    OpenBook();
    Tap(kIndex + "AxologButton");
    Tap(kPages + "Axolog/AxologIndex/Treasures");
    ASSERT_TRUE(ActiveObject(kPages + "Axolog/AxologPage"));
    EXPECT_FALSE(ActiveObject(kPages + "Axolog/AxologIndex"));
    EXPECT_EQ(Header(), game::LanguageWizard::GetGameText(Row::Index_1));
    auto* grid = GameObject::Find(kPages + "Axolog/AxologPage/Grid")->GetComponent<game::AxologPage>();
    const int cells = static_cast<int>(grid->_slots.size());
    const int pages = (game::ItemController::ItemLimits[0] + cells - 1) / cells;

    // Page by page: each treasure once, the one found in colour, no page left blank.
    int drawn = 0;
    for (int page = 0; page < pages; ++page) {
        ASSERT_EQ(grid->PageID, page);
        int onPage = 0;
        for (const auto& cell : grid->_slots) {
            if (!cell->display->gameObject()->activeSelf()) continue;
            ++onPage;
            const bool found = cell->itemID == 17;
            EXPECT_EQ(cell->display->color, found ? engine::Color::white() : (engine::Color{0.f, 0.f, 0.f, 1.f}));
        }
        EXPECT_GT(onPage, 0) << page;
        drawn += onPage;
        Tap(kPages + "Axolog/AxologPage/Next");
    }
    EXPECT_EQ(drawn, game::ItemController::ItemLimits[0]);
    EXPECT_EQ(grid->PageID, 0);
    Tap(kPages + "Axolog/AxologPage/Previous");
    EXPECT_EQ(grid->PageID, pages - 1);

    Back();
    EXPECT_TRUE(ActiveObject(kPages + "Axolog/AxologIndex"));
    EXPECT_FALSE(ActiveObject(kPages + "Axolog/AxologPage"));
    EXPECT_EQ(Header(), game::LanguageWizard::GetGameText(Row::Index_0));
    Back();
    EXPECT_TRUE(ActiveObject(kPages + "Index"));
}

} // namespace
