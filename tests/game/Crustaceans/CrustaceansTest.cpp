// The crustaceans' generator and taps, and the end-game tank's dressing, on small scenes of
// their own: the room's ceiling and timing, the three paying taps, stopping and restarting.
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/FindObjects.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"

#include "game/Crustaceans/CrustaceanManager.h"
#include "game/Crustaceans/LoadEndGame.h"
#include "game/Crustaceans/SceneCrustaceans.h"
#include "game/Currency/Inventory.h"
#include "game/Pet/AxolotlEvolution.h"
#include "game/Stickers/StickerController.h"
#include "game/Stickers/StickerParticle.h"
#include "game/Time/DateEvents.h"
#include "game/Tutorial/TutorialManager.h"
#include "game/Types/eAxolType.h"

#include "support/HeadlessFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <set>

using namespace game;
using engine::GameObject;

namespace {

// Builds a manager with hidden crustaceans, a close button and a sticker controller. Tests either
// let the generator run on game time or call AddCrustacean directly to skip the wait.
class CrustaceansTest : public engine::test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // With the first tutorial marked as done, generation starts by itself in the first frames.
        // The tutorial test deletes this key to get the opposite.
        engine::PlayerPrefs::SetString(TutorialManager::firstTutorialKey, "DONE");
        stickers_ = GameObject::Create("Stickers")->AddComponent<StickerController>();
    }

    // A small state machine: the trigger leads from any state to Tapped without a blend, and after
    // its 0.3 s the animator goes back to idle. The 0.4 s steps between taps in the tests rest on
    // that length.
    static std::shared_ptr<engine::AnimatorController> Controller() {
        auto ctrl = std::make_shared<engine::AnimatorController>("Crustacean");
        ctrl->AddTrigger(SceneCrustaceans::tapTrigger);
        ctrl->AddState(SceneCrustaceans::idleState, 1.f, true);
        ctrl->AddState("Tapped", 0.3f);
        ctrl->AddAnyStateTransition("Tapped").When(SceneCrustaceans::tapTrigger).Duration(0.f);
        ctrl->AddTransition("Tapped", SceneCrustaceans::idleState).ExitTime(1.f).Duration(0.f);
        return ctrl;
    }

    // All crustaceans begin hidden and in the waiting list, none in the room. The manager's fields
    // are filled before the caller's first Step, and a test that wants other delays must also set
    // them before it.
    CrustaceanManager* Make(int crustaceans) {
        GameObject* root = GameObject::Create("Crustaceans");
        auto* manager = root->AddComponent<CrustaceanManager>();
        for (int i = 0; i < crustaceans; ++i) {
            GameObject* go = GameObject::Create("Crustacean" + std::to_string(i), root->transform());
            go->AddComponent<engine::Animator>()->runtimeAnimatorController = Controller();
            manager->allCrustaceans.emplace_back(go->AddComponent<SceneCrustaceans>());
            go->SetActive(false);
        }
        close_ = GameObject::Create("Close")->AddComponent<engine::Button>();
        manager->_closeButton = close_;
        return manager;
    }

    // Every crustacean is in exactly one list; the room's are shown, the others hidden.
    static void ExpectListsPartition(const CrustaceanManager& m, int total) {
        // One set serves both lists, so a failed insert shows a crustacean listed twice, whether
        // within one list or across the two. The size at the end shows that none was lost.
        std::set<const SceneCrustaceans*> seen;
        for (const auto& c : m.crustaceansInRoom) {
            EXPECT_TRUE(seen.insert(c.Get()).second);
            EXPECT_TRUE(c->gameObject()->activeSelf());
        }
        for (const auto& c : m.allCrustaceans) {
            EXPECT_TRUE(seen.insert(c.Get()).second);
            EXPECT_FALSE(c->gameObject()->activeSelf());
        }
        EXPECT_EQ(static_cast<int>(seen.size()), total);
    }

    static int Room(const CrustaceanManager& m) { return static_cast<int>(m.crustaceansInRoom.size()); }

    static int StickersOut() { return static_cast<int>(engine::FindObjectsOfType<StickerParticle>().size()); }

    StickerController* stickers_ = nullptr;
    engine::Button* close_ = nullptr;
};

TEST_F(CrustaceansTest, TheFirstComesBetween15And60SecondsAfterTheStartNotAtOnce) {
    // Several seeds, since the wait is drawn at random. Each turn destroys its manager so that the
    // next starts with an empty scene.
    for (int seed : {1, 7, 42}) {
        engine::Random::InitState(seed);
        auto* m = Make(10);
        Step();
        ASSERT_TRUE(m->generating());
        // Just short of the shortest wait of 15 s, so nothing may have come yet.
        StepSeconds(14.9);
        EXPECT_EQ(Room(*m), 0) << seed;
        // The limit is in frames, 60 to a second. These 46 s on top of the 14.9 s make 60.9 s,
        // just past the longest wait.
        ASSERT_TRUE(StepUntil([&] { return Room(*m) == 1; }, 60 * 46)) << seed;
        EXPECT_EQ(engine::PlayerPrefs::GetInt(CrustaceanManager::roomCountKey), 1);
        EXPECT_NE(DateEvents::GetDate(CrustaceanManager::lastCrustaceanKey), DateEvents::NeverDate());
        engine::Destroy(m->gameObject());
        Step();
    }
}

TEST_F(CrustaceansTest, AFullRoomSwapsOneAtRandomAndNeverHoldsMoreThanSix) {
    auto* m = Make(10);
    // Short delays fill the room quickly: six arrivals at no more than 0.2 s each take about 1.2
    // s, well within the 5 s allowed.
    m->secondsBetweenCrustaceans = {0.1f, 0.2f};
    Step();
    ASSERT_TRUE(StepUntil([&] { return Room(*m) == 6; }, 60 * 5));
    ExpectListsPartition(*m, 10);
    std::set<const SceneCrustaceans*> first;
    for (const auto& c : m->crustaceansInRoom) first.insert(c.Get());
    bool changed = false;
    for (int i = 0; i < 20; ++i) {
        // The room is full, so each call has to send one back for the one it adds. Over 20 calls
        // at least one newcomer must be seen, while the size stays at six.
        m->AddCrustacean();
        EXPECT_EQ(Room(*m), 6);
        for (const auto& c : m->crustaceansInRoom) changed |= !first.count(c.Get());
    }
    EXPECT_TRUE(changed);
    ExpectListsPartition(*m, 10);
    // The generator is still running and goes on swapping, so the limit has to hold for it as well
    // as for the direct calls.
    StepSeconds(5.0);
    EXPECT_EQ(Room(*m), 6);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(CrustaceanManager::roomCountKey), 6);
}

TEST_F(CrustaceansTest, WithEveryCrustaceanShownGenerationWaitsAndAddsNothing) {
    // Three are fewer than the room's limit of six, so here the waiting list runs empty before the
    // room is full. The generator must cope with having nothing to pick and stay on.
    auto* m = Make(3);
    m->secondsBetweenCrustaceans = {0.1f, 0.2f};
    Step();
    ASSERT_TRUE(StepUntil([&] { return Room(*m) == 3; }, 60 * 3));
    StepSeconds(3.0);
    EXPECT_EQ(Room(*m), 3);
    EXPECT_TRUE(m->generating());
    ExpectListsPartition(*m, 3);
}

TEST_F(CrustaceansTest, EachOfThreeTapsPaysACoinAndASelfCollectingStickerAndTheThirdIsItsLast) {
    auto* m = Make(4);
    Step();
    // Added by hand, as the generator's first would take at least 15 s. The test's taps need far
    // less time than that, so no other crustacean arrives between them.
    m->AddCrustacean();
    SceneCrustaceans* c = m->crustaceansInRoom.front().Get();
    auto* animator = c->GetComponent<engine::Animator>();
    Step();
    // Read before the first tap, so each later sum counts from here: three coins from the taps,
    // then three more from the stickers.
    const int coins = Inventory::GoldCount();
    for (int tap = 1; tap <= 3; ++tap) {
        c->OnTap();
        EXPECT_EQ(Inventory::GoldCount(), coins + tap) << tap;
        EXPECT_EQ(StickersOut(), tap) << tap;
        // The third tap hides the crustacean, so its animation is checked only after the first
        // two. The 0.4 s outlast the Tapped state and bring it back to idle for the next tap.
        if (tap < 3) {
            Step();
            EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Tapped")) << tap;
            StepSeconds(0.4);
        }
    }
    EXPECT_EQ(c->totalTaps, 0);
    EXPECT_FALSE(c->gameObject()->activeSelf());
    EXPECT_EQ(Room(*m), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(CrustaceanManager::roomCountKey), 0);
    ExpectListsPartition(*m, 4);
    c->OnTap(); // gone: a late tap pays nothing
    EXPECT_EQ(Inventory::GoldCount(), coins + 3);
    for (StickerParticle* s : engine::FindObjectsOfType<StickerParticle>()) {
        EXPECT_EQ(s->type, eSticker::Coin);
        EXPECT_TRUE(s->autoTap);
    }
    // The stickers collect themselves: one more coin each, without a tap.
    ASSERT_TRUE(StepUntil([&] { return Inventory::GoldCount() == coins + 6; }, 60 * 10));
    // Collected stickers must also leave the scene, or they would stay to be counted and perhaps
    // collected again.
    EXPECT_EQ(StickersOut(), 0);
    // Shown again, it has its three taps back.
    m->AddCrustacean();
    EXPECT_EQ(m->crustaceansInRoom.front()->totalTaps, 3);
}

TEST_F(CrustaceansTest, StoppingEmptiesTheRoomCollectsTheStickersAndGeneratesNoMore) {
    auto* m = Make(6);
    Step();
    // Three in the room make front and back two different crustaceans. Each is tapped once out of
    // three times, so both are still in the room when it is stopped.
    for (int i = 0; i < 3; ++i) m->AddCrustacean();
    m->crustaceansInRoom.front()->OnTap();
    m->crustaceansInRoom.back()->OnTap();
    StepSeconds(1.0); // both stickers have landed
    // The two taps are already paid at this point. The 2 coins expected after the stop can only
    // come from the stickers still lying there.
    const int coins = Inventory::GoldCount();
    m->BlockGeneration(false);
    EXPECT_FALSE(m->generating());
    EXPECT_EQ(Room(*m), 0);
    ExpectListsPartition(*m, 6);
    EXPECT_EQ(Inventory::GoldCount(), coins + 2);
    EXPECT_EQ(StickersOut(), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(CrustaceanManager::roomCountKey), 0);
    // Twice the longest wait of 60 s, so a generator left running would have shown itself.
    StepSeconds(120.0);
    EXPECT_EQ(Room(*m), 0);

    // A restart generates again and blocks the close button for 2 s.
    m->BlockGeneration(true);
    EXPECT_TRUE(m->generating());
    EXPECT_FALSE(close_->interactable());
    // 1.9 s and then 0.2 s more put one check on each side of the 2 s block.
    StepSeconds(1.9);
    EXPECT_FALSE(close_->interactable());
    StepSeconds(0.2);
    EXPECT_TRUE(close_->interactable());
    ASSERT_TRUE(StepUntil([&] { return Room(*m) == 1; }, 60 * 61));
}

TEST_F(CrustaceansTest, RestartsLeaveOneGeneratorAndAStopNeverLeavesTheCloseButtonBlocked) {
    auto* m = Make(10);
    // Equal bounds take the chance out of the delay: every generator adds exactly one each second,
    // so the room's size tells how many are running.
    m->secondsBetweenCrustaceans = {1.f, 1.f};
    Step();
    m->BlockGeneration(true);
    m->BlockGeneration(true);
    // Counted from the second restart, one second fits in and two do not.
    StepSeconds(1.05);
    EXPECT_EQ(Room(*m), 1); // two generators would have added two
    m->BlockGeneration(false);
    EXPECT_TRUE(close_->interactable());
    m->BlockGeneration(true);
    StepSeconds(0.5);
    m->BlockGeneration(false); // within the 2 s block
    EXPECT_TRUE(close_->interactable());
    // Runs past the moment when the 2 s block would have ended, to catch a leftover timer that
    // changes the button after the stop.
    StepSeconds(3.0);
    EXPECT_TRUE(close_->interactable());
}

TEST_F(CrustaceansTest, DuringTheFirstTutorialNothingComesUntilTheSceneRestartsIt) {
    engine::PlayerPrefs::DeleteKey(TutorialManager::firstTutorialKey);
    auto* m = Make(6);
    Step();
    EXPECT_FALSE(m->generating());
    // Longer than the longest wait of 60 s, so the empty room is not just a late first arrival.
    StepSeconds(90.0);
    EXPECT_EQ(Room(*m), 0);
    // The tutorial key is still missing here: an explicit restart generates regardless of it.
    m->BlockGeneration(true);
    ASSERT_TRUE(StepUntil([&] { return Room(*m) == 1; }, 60 * 61));
}

// Builds a tank with one object for each axolotl type and the four dressings, and reads back what
// it wears. The number of unlocked types is the input, and switching the tank on applies it.
class EndGameTest : public engine::test::HeadlessTest {
protected:
    LoadEndGame* Make() {
        GameObject* go = GameObject::Create("EndGame");
        // Off while the lists are filled, so that the work the tank does on activation happens
        // when a test switches it on and finds them complete.
        go->SetActive(false);
        auto* tank = go->AddComponent<LoadEndGame>();
        // The position in the list is the type's number; the test compares each slot with the
        // unlock state of the same number.
        for (int k = 0; k < eAxolTypeCount; ++k)
            tank->axolotlsObjs.emplace_back(GameObject::Create("Axolotl" + std::to_string(k), go->transform()));
        for (int i = 0; i < 2; ++i) tank->stonesMold.emplace_back(GameObject::Create("Stone", go->transform()));
        tank->dirtWater = GameObject::Create("Dirt", go->transform());
        tank->algae = GameObject::Create("Algae", go->transform());
        tank->backlight = GameObject::Create("Backlight", go->transform());
        return tank;
    }
    // The values follow the order of the Dressing fields: stones, dirt, algae, backlight. Stones
    // count as worn only when both are on. The objects' own flags are read, since the parent tank
    // may be off.
    static LoadEndGame::Dressing Worn(const LoadEndGame& t) {
        return {t.stonesMold[0]->activeSelf() && t.stonesMold[1]->activeSelf(), t.dirtWater->activeSelf(),
                t.algae->activeSelf(), t.backlight->activeSelf()};
    }
    // Steps of 7 spread the unlocked types over the range, so a tank that merely showed the first
    // few would fail. The types are distinct as long as the number of types is no multiple of 7;
    // otherwise the level check would fail.
    static void Unlock(int count) {
        for (int k = 0; k < count; ++k) AxolotlEvolution::SetUnlockedAxolotl((k * 7) % eAxolTypeCount);
    }
};

// Compares field by field, so a field added to Dressing must be added here too or the tests will
// ignore it.
bool operator==(const LoadEndGame::Dressing& a, const LoadEndGame::Dressing& b) {
    return a.stonesMold == b.stonesMold && a.dirtWater == b.dirtWater && a.algae == b.algae &&
           a.backlight == b.backlight;
}

TEST_F(EndGameTest, TheTankIsDressedByTheNumberOfTypesUnlockedAndOtherCountsKeepItsState) {
    using D = LoadEndGame::Dressing;
    struct Case {
        int unlocked;
        bool dressed; // false: the tank keeps what it wore before
        D expected;
    };
    // No types unlocked gives dirt alone, 1 a bare tank, 2 algae, 3 stones and algae, 8 algae and
    // backlight. The cases marked false stand for counts that have no dressing of their own.
    const Case cases[] = {
        {0, true, {false, true, false, false}},
        {1, true, {false, false, false, false}},
        {2, true, {false, false, true, false}},
        {3, true, {true, false, true, false}},
        {4, false, {}},
        {7, false, {}},
        {8, true, {false, false, true, true}},
        {9, false, {}},
        {eAxolTypeCount, false, {}},
    };
    for (const Case& c : cases) {
        // Unlocked types are stored, so without this the cases would add up: 1 after 0 is right,
        // but 3 after 2 would rely on what was left behind.
        engine::PlayerPrefs::DeleteAll();
        Unlock(c.unlocked);
        LoadEndGame* tank = Make();
        tank->SetAll(true); // what the scene wore before, so "kept" shows
        const D before = Worn(*tank);
        // Switched on twice, to show that a second activation gives the same dressing and does not
        // build on the first.
        for (int activation = 0; activation < 2; ++activation) {
            tank->gameObject()->SetActive(true);
            EXPECT_EQ(tank->currentLevel, c.unlocked) << c.unlocked;
            EXPECT_TRUE(Worn(*tank) == (c.dressed ? c.expected : before)) << c.unlocked << " " << activation;
            tank->gameObject()->SetActive(false);
        }
        int shown = 0;
        // Checks each slot and also the total, so that both a wrong axolotl and a wrong number of
        // them are caught.
        for (int k = 0; k < eAxolTypeCount; ++k) {
            const bool on = tank->axolotlsObjs[static_cast<std::size_t>(k)]->activeSelf();
            EXPECT_EQ(on, AxolotlEvolution::IsAxolotlUnlocked(k)) << k;
            shown += on;
        }
        EXPECT_EQ(shown, c.unlocked);
        // DressingFor returns nothing for the counts that leave the tank as it was, which is how
        // the two kinds of cases are told apart.
        EXPECT_EQ(LoadEndGame::DressingFor(c.unlocked).has_value(), c.dressed);
        engine::Destroy(tank->gameObject());
        Step();
    }
}

TEST_F(EndGameTest, SetAllSwitchesEveryDressingTogether) {
    LoadEndGame* tank = Make();
    tank->SetAll(true);
    // The inner parentheses keep the commas of the braces from being read as separate macro
    // arguments.
    EXPECT_TRUE(Worn(*tank) == (LoadEndGame::Dressing{true, true, true, true}));
    tank->SetAll(false);
    EXPECT_TRUE(Worn(*tank) == (LoadEndGame::Dressing{false, false, false, false}));
}

} // namespace
