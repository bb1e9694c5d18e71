// The minigame menu's gates and the bubble game's rules on the main scene: the menu opens only
// when the care actions and the games let it, and the streak pays on the fifth pop in a row.
#include "engine/core/Time.h"
#include "engine/scene/FindObjects.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"

#include "game/MiniGames/Bubble.h"
#include "game/MiniGames/MiniGameMenu.h"
#include "game/MiniGames/MinigameBubble.h"
#include "game/MiniGames/MinigameStreak.h"
#include "game/Stickers/StickerParticle.h"
#include "game/Tutorial/TutorialManager.h"

#include "support/MainSceneFixture.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using engine::GameObject;

// Exercises the minigame menu and the bubble game in the main scene, with the tutorial done and
// the splash passed. A request to open the menu goes through static gates (canOpen, lastTick and
// the bubble game's onPlay), which the tests set by hand. The bubble game keeps its streak in a
// static count too, and each pop passes through the streak helper, which moves the bar and pays
// out. Because this state outlives a single game, tests set or clear what they rely on.
class MinigameMenuTest : public engine::test::MainSceneFixture {
protected:
    void SetUp() override {
        MainSceneFixture::SetUp();
        FinishedFirstTutorial();
        ThroughTheSplash();
        menu_ = MiniGameMenu::instance.Get();
        ASSERT_NE(menu_, nullptr);
    }

    // Counts the coin stickers in the scene; the caller compares before and after, so stickers
    // already there do no harm.
    static int CoinStickers() {
        int n = 0;
        for (auto* s : engine::FindObjectsOfType<StickerParticle>()) n += s->type == eSticker::Coin ? 1 : 0;
        return n;
    }

    // Returns null when the scene has no bubble of that kind, so callers assert before using it.
    static Bubble* FirstBubble(bool bomb) {
        for (auto* b : engine::FindObjectsOfType<Bubble>()) {
            if (b->isBomb == bomb) return b;
        }
        return nullptr;
    }

    MiniGameMenu* menu_ = nullptr;
};

// An accepted request leaves canOpen false while the menu is up. A refused one sets it to true,
// even where it was false before.
TEST_F(MinigameMenuTest, TheGatesDecideWhetherARequestOpensOrCloses) {
    struct Case {
        const char* name;
        bool canOpen;
        float tickAhead; // lastTick relative to now
        bool bubbleGame;
        bool opens;
        bool gateAfter;
    };
    const Case cases[] = {
        {"open gate", true, -1.f, false, true, false},
        {"closed by a care action", false, -1.f, false, false, true},
        {"too early after care", true, 5.f, false, false, true},
        {"bubble game running", true, -1.f, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        menu_->SetExit(true);
        MiniGameMenu::canOpen = c.canOpen;
        // With tickAhead at 5 the last tick lies five seconds in the future, so the request comes
        // too early; -1 puts it in the past.
        MiniGameMenu::lastTick = engine::Time::time() + c.tickAhead;
        MinigameBubble::onPlay = c.bubbleGame;
        menu_->AddOpenMenu();
        EXPECT_EQ(menu_->isOpen(), c.opens);
        EXPECT_EQ(MiniGameMenu::canOpen, c.gateAfter);
        MinigameBubble::onPlay = false;
        MiniGameMenu::lastTick = 0.f;
        menu_->OpenMenu(); // the gate is open again (or the menu closes) for the next case
        // After a refused case the call above may have opened the menu, so a second call shuts it
        // before the next case.
        if (menu_->isOpen()) menu_->OpenMenu();
    }
}

TEST_F(MinigameMenuTest, ARequestDuringCareOnlyReopensTheGateAndASecondTapCloses) {
    MiniGameMenu::canOpen = false; // a care action runs
    // The first tap finds the gate closed and only opens the gate; the second tap opens the menu.
    Tap("HUD/MainUI/LowerButtons/MinigameButton");
    EXPECT_FALSE(menu_->isOpen());
    EXPECT_TRUE(MiniGameMenu::canOpen);
    Tap("HUD/MainUI/LowerButtons/MinigameButton");
    EXPECT_TRUE(menu_->isOpen());
    // A second tap while open closes it at once, and the old timer does not close a later opening.
    StepSeconds(2.0);
    // The first opening is 2 s old here. The next check comes 1.5 s after the reopening, 3.5 s
    // after the first opening, when a leftover timer would have shut the menu. The last check is
    // 3.5 s after the reopening, and by then its own timer has closed it.
    Tap("HUD/MainUI/LowerButtons/MinigameButton");
    EXPECT_FALSE(menu_->isOpen());
    Tap("HUD/MainUI/LowerButtons/MinigameButton");
    EXPECT_TRUE(menu_->isOpen());
    StepSeconds(1.5);
    EXPECT_TRUE(menu_->isOpen());
    StepSeconds(2.0);
    EXPECT_FALSE(menu_->isOpen());
    EXPECT_TRUE(MiniGameMenu::canOpen);
}

TEST_F(MinigameMenuTest, TheMenuStaysShutDuringTheFirstTutorial) {
    // Without this key the first tutorial counts as unfinished, which undoes what the setup did.
    engine::PlayerPrefs::DeleteKey(TutorialManager::firstTutorialKey);
    menu_->AddOpenMenu();
    EXPECT_FALSE(menu_->isOpen());
    EXPECT_TRUE(MiniGameMenu::canOpen);
}

TEST_F(MinigameMenuTest, StreakBarStepsAndPaysOnTheFifth) {
    // Streaks 0 to 4 each have their own fill; anything outside that range, such as 5 or -1, gives
    // an empty bar.
    const std::pair<int, float> bars[] = {{0, 0.16f}, {1, 0.368f}, {2, 0.577f}, {3, 0.784f},
                                          {4, 1.f},   {5, 0.f},    {-1, 0.f}};
    for (auto [streak, fill] : bars) EXPECT_FLOAT_EQ(MinigameStreak::Fill(streak), fill) << streak;

    MinigameBubble::instance->OnPointerClick();
    GameObject* fillObject = GameObject::Find("MinigameCanvas/BubblesScreen/StreakBar/Fill");
    ASSERT_NE(fillObject, nullptr);
    engine::Image* bar = fillObject->GetComponent<engine::Image>();
    int streak = 0;
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(MinigameStreak::Add(streak, bar));
    EXPECT_EQ(streak, 4);
    // Add draws the fill for the count before it raises it: the fourth call takes the streak from
    // 3 to 4 and shows Fill(3), 0.784.
    EXPECT_FLOAT_EQ(bar->fillAmount, 0.784f);
    const int before = CoinStickers();
    // The fifth call pays one coin sticker, returns true and resets both count and bar, so the
    // full bar of Fill(4) does not remain afterwards.
    EXPECT_TRUE(MinigameStreak::Add(streak, bar));
    EXPECT_EQ(streak, 0);
    EXPECT_FLOAT_EQ(bar->fillAmount, 0.f);
    EXPECT_EQ(CoinStickers(), before + 1);
}

TEST_F(MinigameMenuTest, BombsResetTheStreakAndAStreakCarriesIntoTheNextGame) {
    auto* bubbles = MinigameBubble::instance.Get();
    ASSERT_NE(bubbles, nullptr);
    bubbles->OnPointerClick();
    Step();
    Bubble* bubble = FirstBubble(false);
    Bubble* bomb = FirstBubble(true);
    ASSERT_TRUE(bubble && bomb);
    // The bar is taken from a plain bubble, yet the bomb's tap empties it as well, so both kinds
    // work on one bar.
    engine::Image* bar = bubble->fill.Get();

    Bubble::itt = 3;
    bomb->TappingBubbles();
    EXPECT_EQ(Bubble::itt, 0);
    EXPECT_FLOAT_EQ(bar->fillAmount, 0.f);
    bubble->TappingBubbles();
    EXPECT_FLOAT_EQ(bar->fillAmount, 0.16f);

    // Three in a row, the game closed and opened again: the fourth pop goes on from there.
    bubble->TappingBubbles();
    bubble->TappingBubbles();
    EXPECT_EQ(Bubble::itt, 3);
    bubbles->FinishGame();
    bubbles->OnPointerClick();
    bubble->TappingBubbles();
    EXPECT_EQ(Bubble::itt, 4);
    // The fourth pop raises 3 to 4 and draws Fill(3), which shows that closing the game kept the
    // count.
    EXPECT_FLOAT_EQ(bar->fillAmount, 0.784f);
    bubbles->FinishGame();
}

TEST_F(MinigameMenuTest, ABubbleLeavingTheTopComesBackFromBelow) {
    MinigameBubble::instance->OnPointerClick();
    Step();
    Bubble* bubble = FirstBubble(false);
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(Bubble::bubblesList.size(), engine::FindObjectsOfType<Bubble>().size());
    engine::Vector3 at = bubble->transform()->position();
    // Just below the top edge, so a single frame of rising carries the bubble over it.
    at.y = Bubble::topY - 0.001f;
    bubble->transform()->SetPosition(at);
    bubble->canMove = true;
    Step();
    const float local = bubble->transform()->localPosition().y;
    // The top is compared in world space but the restart in local space: the bubble lands below
    // startY by a distance between minDelay and maxDelay.
    EXPECT_LE(local, Bubble::startY - bubble->minDelay);
    EXPECT_GE(local, Bubble::startY - bubble->maxDelay);
    EXPECT_GE(bubble->speed, bubble->minSpeed);
    EXPECT_LT(bubble->speed, bubble->maxSpeed);
    EXPECT_TRUE(bubble->canMove);
}

TEST_F(MinigameMenuTest, TappingAnotherBubbleLetsTheFirstRiseOn) {
    MinigameBubble::instance->OnPointerClick();
    Step();
    auto all = engine::FindObjectsOfType<Bubble>();
    ASSERT_GE(all.size(), 2u);
    engine::PointerEventData data(nullptr);
    all[0]->OnPointerDown(data);
    EXPECT_FALSE(all[0]->canMove);
    all[1]->OnPointerDown(data);
    // Pressing a second bubble releases the first, so of these two only the one pressed last
    // stands still.
    EXPECT_TRUE(all[0]->canMove);
    EXPECT_FALSE(all[1]->canMove);
}

} // namespace
} // namespace game
