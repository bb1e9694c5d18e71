/*
 * Tests the reward arithmetic of the serpent path through its static functions, with no scene. A
 * release count becomes a node index in LastPathFor, the index becomes a roll from 0 to 99 in
 * RollFor, and the roll becomes a reward in RewardForRoll. Seeding the engine's random generator
 * makes the random parts repeatable.
 */
#include "engine/core/Random.h"

#include "game/Release/SerpentPath.h"

#include <gtest/gtest.h>
#include <set>

namespace game {
namespace {

// Each answer is a plain field, so a test can set "owns nothing", "owns some" or "owns everything"
// directly. Unlock does nothing because these tests look only at the returned reward.
class FakeDecorations : public DecorationSource {
public:
    bool all = false;
    bool any = false;
    int locked = 7;
    bool GotAllItems() const override { return all; }
    bool OwnsAnyItem() const override { return any; }
    int GetRandomLockedItem() const override { return locked; }
    void Unlock(int, int) override {}
    std::shared_ptr<engine::Sprite> SpriteOf(int) const override { return nullptr; }
};

TEST(SerpentRewardRoll, FirstThreeReleasesAreFixed) {
    EXPECT_EQ(SerpentPath::RollFor(0), 0);
    EXPECT_EQ(SerpentPath::RollFor(1), 65);
    EXPECT_EQ(SerpentPath::RollFor(2), 99);
}

TEST(SerpentRewardRoll, FixedRollsPayDecorationThenCoinsThenGems) {
    FakeDecorations deco;
    EXPECT_EQ(SerpentPath::RewardForRoll(SerpentPath::RollFor(0), &deco),
              (SerpentReward{eSerpentReward::Decoration, 1, 0})); // nothing owned yet: decoration 0
    EXPECT_EQ(SerpentPath::RewardForRoll(SerpentPath::RollFor(1), &deco),
              (SerpentReward{eSerpentReward::Gold, 100, -1}));
    // Only the type is compared, since the amount of gems is random.
    EXPECT_EQ(SerpentPath::RewardForRoll(SerpentPath::RollFor(2), &deco).type, eSerpentReward::Gem);
}

TEST(SerpentRewardRoll, LaterReleasesRollTheWholeRangeWithAFixedSeed) {
    engine::Random::InitState(1234);
    std::vector<int> first;
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        // The index runs from 3 to 7, past the three fixed releases, so each of these rolls is
        // random.
        const int roll = SerpentPath::RollFor(3 + i % 5);
        ASSERT_GE(roll, 0);
        ASSERT_LE(roll, 99);
        if (i < 20) first.push_back(roll);
        seen.insert(roll);
    }
    // With 2000 draws over 100 values, the chance that a given value is missed is 0.99^2000, about
    // two in a billion. The seed makes the outcome the same on each run.
    EXPECT_EQ(seen.size(), 100u);
    engine::Random::InitState(1234);
    // The first pass mixed indices 3 to 7 and this one uses only 7, yet the rolls match. Past the
    // fixed releases the index therefore has no influence on the roll.
    for (int expected : first) EXPECT_EQ(SerpentPath::RollFor(7), expected);
}

TEST(SerpentRewardRoll, RollTable) {
    struct Row {
        int roll;
        bool allOwned;
        eSerpentReward expected;
    };
    // The rows sit on the edges of the bands: 0 to 60 is a decoration, 61 to 89 coins, 90 to 99
    // gems. Once everything is owned, the decoration band pays coins and the gem band stays as it
    // was.
    const Row rows[] = {
        {0, false, eSerpentReward::Decoration}, {60, false, eSerpentReward::Decoration},
        {61, false, eSerpentReward::Gold},      {89, false, eSerpentReward::Gold},
        {90, false, eSerpentReward::Gem},       {99, false, eSerpentReward::Gem},
        {0, true, eSerpentReward::Gold},        {60, true, eSerpentReward::Gold},
        {90, true, eSerpentReward::Gem},
    };
    FakeDecorations deco;
    // With something already owned, the item comes from GetRandomLockedItem, here 7. With nothing
    // owned it would be the fixed decoration 0.
    deco.any = true;
    for (const Row& r : rows) {
        deco.all = r.allOwned;
        const SerpentReward reward = SerpentPath::RewardForRoll(r.roll, &deco);
        EXPECT_EQ(reward.type, r.expected) << "roll " << r.roll << " all owned " << r.allOwned;
        if (reward.type == eSerpentReward::Decoration) {
            EXPECT_EQ(reward.item, 7);
        }
        if (reward.type == eSerpentReward::Gold) {
            EXPECT_EQ(reward.amount, 100);
        }
        if (reward.type == eSerpentReward::Gem) {
            EXPECT_GE(reward.amount, 1);
            EXPECT_LE(reward.amount, 3);
        }
    }
    // Without a decoration source a low roll still pays something.
    EXPECT_EQ(SerpentPath::RewardForRoll(0, nullptr).type, eSerpentReward::Gold);
}

TEST(SerpentRewardRoll, GemsCoverOneToThree) {
    engine::Random::InitState(7);
    std::set<int> amounts;
    // Roll 95 lies in the gem band, which needs no decoration source, so null is fine. The set
    // shows that both ends, 1 and 3, can occur.
    for (int i = 0; i < 200; ++i) amounts.insert(SerpentPath::RewardForRoll(95, nullptr).amount);
    EXPECT_EQ(amounts, (std::set<int>{1, 2, 3}));
}

// The result is the release count capped at the last node index, so 12 releases on 10 nodes give
// 9. With no nodes it is 0, not -1.
TEST(SerpentRewardRoll, LastPathIsBoundedByTheNodes) {
    EXPECT_EQ(SerpentPath::LastPathFor(0, 0), 0);
    EXPECT_EQ(SerpentPath::LastPathFor(5, 0), 0);
    EXPECT_EQ(SerpentPath::LastPathFor(0, 10), 0);
    EXPECT_EQ(SerpentPath::LastPathFor(4, 10), 4);
    EXPECT_EQ(SerpentPath::LastPathFor(12, 10), 9);
    // Two nodes: every release after the first lands on node 1 and pays coins.
    EXPECT_EQ(SerpentPath::LastPathFor(5, 2), 1);
    // Index 1 has the fixed roll 65, which lies in the coin band, so a two-node path pays coins on
    // each later release.
    EXPECT_EQ(SerpentPath::RollFor(SerpentPath::LastPathFor(5, 2)), 65);
}

} // namespace
} // namespace game
