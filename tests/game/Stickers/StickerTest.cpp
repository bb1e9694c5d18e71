/*
 * Tests the reward stickers that drop on the floor and pay when collected. StickerController takes
 * a StickerParticle from its queue and sends it along a path; a tap, or the timer of a
 * self-collecting one, flies it to its target, where it pays and goes back to the queue. The
 * fixture supplies a ParticleManager with flight targets, a controller and a travel object. Pay
 * arrives only after the flight, so most checks step time first.
 */
#include "engine/scene/GameObject.h"

#include "game/Currency/Inventory.h"
#include "game/Evolution/ExperienceBehaviour.h"
#include "game/Particles/ParticleManager.h"
#include "game/Pet/AxolotlEvolution.h"
#include "game/Stickers/StickerController.h"
#include "game/Stickers/StickerParticle.h"
#include "game/Trips/TravelBehaviour.h"

#include "support/HeadlessFixture.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using engine::Vector3;

class StickerTest : public engine::test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        auto* pm = engine::GameObject::Create("Particles")->AddComponent<ParticleManager>();
        // One target for each enum value, so a target can be looked up by casting its
        // eParticleTarget to an index.
        for (int i = 0; i < eParticleTargetCount; ++i) {
            auto* t = engine::GameObject::Create("Target" + std::to_string(i));
            t->transform()->SetPosition({0.0f, 5.0f, 0.0f});
            pm->ParticleTargets.emplace_back(t->transform());
        }
        explore_ = pm->ParticleTargets[static_cast<std::size_t>(eParticleTarget::explore)].Get();
        // Moves the travel button's target away from the others, which all sit at (0, 5, 0).
        explore_->SetPosition({3.0f, -4.0f, 0.0f});
        stickers_ = engine::GameObject::Create("Stickers")->AddComponent<StickerController>();
        stickers_->stickerTarget = pm->ParticleTargets[0];
        travel_ = engine::GameObject::Create("Travel")->AddComponent<TravelBehaviour>();
        Step(1);
        // A static switch, so each test sets it anew instead of relying on what an earlier one
        // left.
        ExperienceBehaviour::canAdd = true;
    }

    // Returns the sticker that TrySpawnSticker is about to use. The front of the queue is read
    // before the call, because spawning takes it out of the queue.
    StickerParticle* Spawn(eSticker kind, bool autoTap, std::function<void()> action = nullptr) {
        StickerParticle* next = stickers_->stickerQueue.empty() ? nullptr : stickers_->stickerQueue.front().Get();
        stickers_->TrySpawnSticker(kind, {2, 2, 0}, {0, 0, 0}, nullptr, autoTap, std::move(action));
        if (!next) {
            // The pool grew: the new sticker is the one switched on.
            for (auto* s : stickers_->GetComponentsInChildren<StickerParticle>())
                if (s->interactable && s->OnPath) next = s;
        }
        return next;
    }

    StickerController* stickers_ = nullptr;
    TravelBehaviour* travel_ = nullptr;
    engine::Transform* explore_ = nullptr;
};

TEST_F(StickerTest, SelfCollectingCoinPaysOneAfterFiveSecondsAndTheBlink) {
    int actions = 0;
    auto* s = Spawn(eSticker::Coin, true, [&] { ++actions; });
    EXPECT_TRUE(s->OnPath);
    StepSeconds(0.6);
    EXPECT_FALSE(s->OnPath);
    // The last point drawn is at progress 0.96 of the eased way.
    EXPECT_NEAR(s->transform()->position().x, 2.0f, 0.02f);
    EXPECT_NEAR(s->transform()->position().y, 2.0f, 0.02f);
    // 25 fixed steps out (0.5 s), 5 s, 1.72 s of blinking.
    StepSeconds(5.0 + 1.72 - 0.2);
    // By now 0.6 + 6.52 = 7.12 s have passed, just short of the 0.5 + 5 + 1.72 = 7.22 s after
    // which the sticker collects itself. The next 0.2 s cross that point.
    EXPECT_TRUE(s->interactable);
    EXPECT_TRUE(s->gameObject()->activeSelf());
    StepSeconds(0.2);
    EXPECT_FALSE(s->interactable);
    EXPECT_FALSE(s->gameObject()->activeSelf());
    // The sticker is already hidden, but its coin is still in flight and counts only on arrival.
    EXPECT_EQ(Inventory::GetCoinCount(), 0);
    StepSeconds(0.5);
    EXPECT_EQ(Inventory::GetCoinCount(), 1);
    // A coin sticker pays its coin and nothing else.
    EXPECT_EQ(actions, 0);
}

TEST_F(StickerTest, TapsOnTheWayOutAndSecondTapsAreIgnored) {
    auto* s = Spawn(eSticker::Coin, true);
    // A tap straight after spawning, while the sticker is still on its path, must not collect it.
    s->Tap();
    EXPECT_TRUE(s->interactable);
    // 6.1 s after spawning lies inside the blink, which runs from about 5.5 s to 7.22 s.
    StepSeconds(0.6 + 5.5);
    // During the blink a tap collects at once.
    s->Tap();
    EXPECT_FALSE(s->interactable);
    s->Tap();
    // Runs past the moment the sticker would have collected itself, so a second payment from the
    // second tap or from the timer would show up.
    StepSeconds(3.0);
    EXPECT_EQ(Inventory::GetCoinCount(), 1);
}

TEST_F(StickerTest, ExperienceStickerReachesTheBarThenRunsItsAction) {
    std::vector<eSticker> taps;
    auto sub = StickerController::OnStickerTap().Subscribe([&](eSticker k) { taps.push_back(k); });
    auto* s = Spawn(eSticker::Experience, false, [] { AxolotlEvolution::AddExp(1.0f); });
    StepSeconds(10.0);
    // Without autoTap it waits for the player.
    EXPECT_TRUE(s->interactable);
    s->Tap();
    // The event is not raised by the tap itself but at the end of the flight, together with the
    // action that adds the experience.
    EXPECT_TRUE(taps.empty());
    StepSeconds(0.5);
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0], eSticker::Experience);
    EXPECT_FLOAT_EQ(AxolotlEvolution::GetExp(), 1.0f);
}

TEST_F(StickerTest, MapStickerFliesToTheTravelButtonAndAddsEnergy) {
    travel_->value = 90.0f;
    auto* s = Spawn(eSticker::Map, false);
    StepSeconds(0.6);
    s->Tap();
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(travel_->value, 100.0f);
}

TEST_F(StickerTest, ThePoolGrowsWhenEmptyAndNeverShrinks) {
    EXPECT_EQ(stickers_->poolSize(), StickerController::initialStickers);
    std::vector<StickerParticle*> out;
    for (int i = 0; i < 11; ++i) out.push_back(Spawn(eSticker::Coin, false));
    EXPECT_EQ(stickers_->poolSize(), 11);
    // All eleven must have left their paths first, because taps on the way out are ignored.
    StepSeconds(0.6);
    for (auto* s : out) s->Tap();
    StepSeconds(0.5);
    EXPECT_EQ(stickers_->poolSize(), 11);
    // The sticker added when the pool ran dry goes back to the queue like the others, so the pool
    // keeps its larger size.
    EXPECT_EQ(stickers_->stickerQueue.size(), 11u);
    EXPECT_EQ(Inventory::GetCoinCount(), 11);
}

TEST_F(StickerTest, AnEvolutionSweepsTheFloorUnpaid) {
    int paid = 0;
    for (int i = 0; i < 3; ++i) Spawn(eSticker::Experience, true, [&] { ++paid; });
    StepSeconds(1.0);
    ExperienceBehaviour::OnAvatarMode().Invoke();
    // All three stickers are back in the queue as soon as the event has been raised, with no frame
    // in between.
    EXPECT_EQ(stickers_->stickerQueue.size(), 10u);
    // Longer than the 7.22 s a self-collecting sticker needs, so a timer left running after the
    // sweep would have paid by now.
    StepSeconds(10.0);
    EXPECT_EQ(paid, 0);
}

TEST_F(StickerTest, WithoutFlightsACollectedStickerPaysAtOnce) {
    ParticleManager::instance->gameObject()->SetActive(false);
    engine::Destroy(ParticleManager::instance->gameObject());
    Step(1);
    auto* s = Spawn(eSticker::Coin, false);
    StepSeconds(0.6);
    s->Tap();
    // No time is stepped after the tap: without a ParticleManager there is no flight to wait for,
    // and the coin is paid inside Tap.
    EXPECT_EQ(Inventory::GetCoinCount(), 1);
}

} // namespace
} // namespace game
