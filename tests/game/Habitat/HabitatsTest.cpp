// Where released axolotls go: the order in which the 16 slots fill and the habitats open, stored
// slots and pending reveals checked before use, and a habitat's looks by level.
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"

#include "game/Habitat/HabitatController.h"
#include "game/Habitat/HabitatObject.h"
#include "game/Habitat/HabitatUI.h"

#include "support/HeadlessFixture.h"

#include <gtest/gtest.h>

using namespace game;
using engine::GameObject;
using engine::PlayerPrefs;

namespace {

class HabitatsTest : public engine::test::HeadlessTest {
protected:
    // Bare habitats: a root and its slot pictures.
    void SetUp() override {
        HeadlessTest::SetUp();
        // The template paths come from HabitatUI itself, so the screen finds these builders under
        // the names it looks up. The lambda copies h because it runs later, after the loop has
        // moved on.
        for (int h = 0; h < HabitatController::TotalHabitats; ++h)
            engine::Templates::Register(HabitatUI::TemplatePath(h), [h](engine::Transform* parent) {
                GameObject* root = GameObject::Create("HabitatObject_" + std::to_string(h), parent);
                auto* habitat = root->AddComponent<HabitatObject>();
                habitat->HabitatId = h;
                // The number of slot pictures follows GetHabitatLength, so the pictures match the
                // slots that the controller accepts.
                for (int s = 0; s < HabitatController::GetHabitatLength(h); ++s)
                    habitat->axolots.emplace_back(GameObject::Create("Slot" + std::to_string(s), root->transform())
                                                      ->AddComponent<HabitatAxolotl>());
                return root;
            });
    }
    void TearDown() override {
        // Undoes the registrations of SetUp before the base fixture goes down, so these builders
        // don't stay behind for other tests.
        for (int h = 0; h < HabitatController::TotalHabitats; ++h)
            engine::Templates::Unregister(HabitatUI::TemplatePath(h));
        HeadlessTest::TearDown();
    }
    // The active state is set before the component is added: a shown screen starts up and reads
    // the pending reveal, while a hidden one can be filled through direct calls alone.
    HabitatUI* Screen(bool shown) {
        GameObject* go = GameObject::Create("Habitats");
        go->SetActive(shown);
        return go->AddComponent<HabitatUI>();
    }
};

TEST_F(HabitatsTest, ReleasesFillThePondThenTheLagoonThenTheLakeOpeningEachWhenReached) {
    EXPECT_TRUE(HabitatController::IsHabitatUnlocked(0));
    EXPECT_FALSE(HabitatController::IsHabitatUnlocked(1));
    EXPECT_FALSE(HabitatController::IsHabitatUnlocked(2));
    HabitatUI* ui = Screen(false);
    struct Expected {
        int habitat, slot;
        bool lagoonOpen, lakeOpen;
    };
    // The slots number 1, 3 and 12, which makes 16 releases. Releases 1 to 4 are listed and the
    // loop adds the twelve of habitat 2. A habitat opens with the release that first lands in it:
    // release 2 opens habitat 1 and release 5 opens habitat 2.
    std::vector<Expected> order = {{0, 0, false, false}, {1, 0, true, false}, {1, 1, true, false}, {1, 2, true, false}};
    for (int s = 0; s < 12; ++s) order.push_back({2, s, true, true});
    for (std::size_t i = 0; i < order.size(); ++i) {
        SCOPED_TRACE("release " + std::to_string(i + 1));
        const Expected& e = order[i];
        // Each release has its own type, 3 for the first up to 18 for the last, so a value written
        // to the wrong slot would be noticed.
        const int type = static_cast<int>(i) + 3;
        ui->TrySetReleasedAxolotl(type, 0);
        EXPECT_EQ(ui->LastHabitatReleased, e.habitat);
        EXPECT_EQ(ui->LastSlotID, e.slot);
        EXPECT_EQ(HabitatController::GetHabitatSlotBranch(e.habitat, e.slot), type);
        EXPECT_EQ(HabitatController::GetHabitatSlotSubType(e.habitat, e.slot), 0);
        EXPECT_EQ(HabitatController::IsHabitatUnlocked(1), e.lagoonOpen);
        EXPECT_EQ(HabitatController::IsHabitatUnlocked(2), e.lakeOpen);
    }
    // A seventeenth release finds no room and changes nothing.
    const auto before = PlayerPrefs::Keys();
    // Both ids are set to -1 first, so a release that recorded a slot could not go unseen.
    ui->LastHabitatReleased = ui->LastSlotID = -1;
    ui->TrySetReleasedAxolotl(40, 0);
    EXPECT_EQ(ui->LastHabitatReleased, -1);
    EXPECT_EQ(PlayerPrefs::Keys(), before);
}

TEST_F(HabitatsTest, SlotsOutsideTheHabitatsReadEmptyAndAreNeverWritten) {
    struct Slot {
        int h, s;
    };
    // Covers a habitat below and above the range 0 to 2, a negative slot, and for each habitat the
    // first slot past its end: 1, 3 and 12.
    for (const Slot& bad : {Slot{-1, 0}, Slot{3, 0}, Slot{0, 1}, Slot{1, 3}, Slot{2, 12}, Slot{2, -1}}) {
        SCOPED_TRACE(std::to_string(bad.h) + "," + std::to_string(bad.s));
        HabitatController::SetHabitatSlotBranch(bad.h, bad.s, 4);
        HabitatController::SetHabitatSlotSubType(bad.h, bad.s, 0);
        EXPECT_EQ(HabitatController::GetHabitatSlotBranch(bad.h, bad.s), HabitatController::Empty);
    }
    // Empty storage shows that the writes were dropped, not merely hidden by the range check on
    // reading.
    EXPECT_TRUE(PlayerPrefs::Keys().empty());
}

TEST_F(HabitatsTest, APendingRevealSurvivesARestartUnlessItsSlotIsEmpty) {
    // Only slot 2 of habitat 1 is filled. The pending reveal for slot 2 is therefore kept, while
    // the one for slot 1 points at an empty slot and is dropped along with its key.
    HabitatController::SetHabitatSlotBranch(1, 2, 6);
    for (const int slot : {2, 1}) {
        SCOPED_TRACE(slot);
        PlayerPrefs::SetInt(HabitatUI::PendingHabitatKey, 1);
        PlayerPrefs::SetInt(HabitatUI::PendingSlotKey, slot);
        HabitatUI* ui = Screen(true);
        const bool kept = slot == 2;
        // A kept reveal brings its habitat up at once.
        EXPECT_EQ(ui->CurrentHabitatID, kept ? 1 : 0);
        EXPECT_EQ(ui->LastHabitatReleased, kept ? 1 : -1);
        EXPECT_EQ(ui->LastSlotID, kept ? 2 : -1);
        EXPECT_EQ(PlayerPrefs::HasKey(HabitatUI::PendingHabitatKey), kept);
        engine::Destroy(ui->gameObject());
        // Destruction is completed by stepping, so the old screen is gone before the next one
        // opens.
        Step();
    }
}

TEST_F(HabitatsTest, ALevelShowsItsOwnLookAndALevelPastTheLooksChangesNothing) {
    GameObject* root = GameObject::Create("HabitatObject_1");
    auto* habitat = root->AddComponent<HabitatObject>();
    habitat->HabitatId = 1;
    HabitatLevelList looks;
    std::vector<GameObject*> objects;
    for (int level = 0; level < 3; ++level) {
        objects.push_back(GameObject::Create("Level" + std::to_string(level), root->transform()));
        looks.pairs.push_back({{objects.back()}});
    }
    // The three entries are copies of one list and share the same objects, so the look depends on
    // the level alone, whichever entry is used.
    habitat->LevelPairs.assign(3, looks);

    habitat->SetHabitatLevel(2);
    EXPECT_FALSE(objects[0]->activeSelf());
    EXPECT_FALSE(objects[1]->activeSelf());
    EXPECT_TRUE(objects[2]->activeSelf());
    EXPECT_EQ(habitat->level(), 2);

    habitat->SetHabitatLevel(3);
    EXPECT_TRUE(objects[2]->activeSelf());
    // The default of -1 tells a stored level from a missing one. The key must still hold 2: a
    // level past the last look is neither shown nor saved.
    EXPECT_EQ(PlayerPrefs::GetInt(HabitatController::LevelKey + "1", -1), 2);

    // Going down works as going up does, with the higher look switched off again.
    habitat->SetHabitatLevel(1);
    EXPECT_TRUE(objects[1]->activeSelf());
    EXPECT_FALSE(objects[2]->activeSelf());
    EXPECT_EQ(habitat->level(), 1);
}

} // namespace
