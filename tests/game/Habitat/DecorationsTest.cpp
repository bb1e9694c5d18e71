// The aquarium's decorations: hidden until unlocked, the random locked draw wrapping to the
// lowest locked id, and the counter that only a redraw brings back in step.
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"

#include "game/Habitat/HabitatItemController.h"

#include "support/HeadlessFixture.h"

#include <gtest/gtest.h>

using namespace game;
using engine::GameObject;

namespace {

class DecorationsTest : public engine::test::HeadlessTest {
protected:
    HabitatItemController* Make(int n) {
        GameObject* root = GameObject::Create("Decorations");
        auto* controller = root->AddComponent<HabitatItemController>();
        for (int i = 0; i < n; ++i) {
            GameObject* go = GameObject::Create("Decoration" + std::to_string(i), root->transform());
            controller->items.emplace_back(go->AddComponent<HabitatItem>());
            go->SetActive(false);
        }
        Step();
        return controller;
    }
    static bool Shown(HabitatItemController* c, int id) {
        return c->items[static_cast<std::size_t>(id)]->gameObject()->activeSelf();
    }
};

TEST_F(DecorationsTest, StoredDecorationsShowAtStartAndAnUnlockShowsAtOnce) {
    engine::PlayerPrefs::SetInt(HabitatItemController::Key(2, 0), 1);
    auto* c = Make(4);
    EXPECT_TRUE(Shown(c, 2));
    EXPECT_FALSE(Shown(c, 0));
    EXPECT_TRUE(c->GotAnyItems());
    c->Unlock(0, 0);
    EXPECT_TRUE(Shown(c, 0));
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("HABITAT_ITEM_0_0"));
    c->Unlock(9, 0); // no such decoration: nothing stored
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("HABITAT_ITEM_9_0"));
    EXPECT_EQ(c->totalUnlockedItems, 2);

    // Hidden, the counter still answers until the next redraw.
    c->HideItems();
    EXPECT_FALSE(Shown(c, 2));
    EXPECT_TRUE(c->GotAnyItems());
    engine::PlayerPrefs::DeleteAll();
    c->DrawItems();
    EXPECT_FALSE(c->GotAnyItems());
}

TEST_F(DecorationsTest, RandomLockedDrawScansUpAndWrapsToTheLowestLocked) {
    auto* c = Make(6);
    for (int id : {1, 4, 5}) c->Unlock(id, 0);
    for (int seed = 0; seed < 40; ++seed) {
        engine::Random::InitState(seed);
        const int item = c->GetRandomLockedItem();
        EXPECT_FALSE(c->IsUnlocked(item, 0)) << seed;
    }
    // Everything from the draw's start up is owned: the lowest locked id comes back.
    for (int id : {2, 3}) c->Unlock(id, 0);
    for (int seed = 0; seed < 20; ++seed) {
        engine::Random::InitState(seed);
        EXPECT_EQ(c->GetRandomLockedItem(), 0) << seed;
    }
    c->Unlock(0, 0);
    EXPECT_TRUE(c->GotAllItems());
    EXPECT_EQ(c->GetRandomLockedItem(), 0);
}

} // namespace
