// Crustaceans and the end-game tank on the real main scene, by touches: a crustacean comes
// after a while, pays for three taps and vanishes; the catalogue's button opens the end-game
// tank dressed by the types collected, which keeps the crustaceans away until it closes; the
// room is not kept across a restart; nothing comes during the first tutorial.
#include "engine/core/Screen.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/scene/FindObjects.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

#include "game/Crustaceans/CrustaceanManager.h"
#include "game/Crustaceans/LoadEndGame.h"
#include "game/Crustaceans/SceneCrustaceans.h"
#include "game/Currency/Inventory.h"
#include "game/Gacha/GashaponManager.h"
#include "game/Pet/AxolotlEvolution.h"
#include "game/Pet/PetBehaviour.h"
#include "game/Release/SerpentPath.h"
#include "game/Stickers/StickerParticle.h"
#include "game/Time/DateEvents.h"
#include "game/Tutorial/FirstTutorial.h"
#include "game/Types/eAxolType.h"
#include "game/UI/Switchboard/CanvasManager.h"

#include "support/FeatureTutorials.h"
#include "support/MainSceneFixture.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using game::CrustaceanManager;
using game::SceneCrustaceans;

const std::string kPages = "BookCanvas/Book/Pages/";
const std::string kTank = "EndGameCanvas/EndGameTank";

class CrustaceansPlayThrough : public engine::test::MainSceneFixture {
protected:
    void SetUp() override {
        MainSceneFixture::SetUp();
        engine::Screen::SetResolution(540, 960);
        PlayerBeyondTheTutorial();
    }

    static void PlayerBeyondTheTutorial() {
        FinishedFirstTutorial();
        engine::test::MarkFeatureTutorialsSeen(); // the book's tour would cover the catalogue
        engine::PlayerPrefs::SetInt(game::SerpentPath::TotalPathKey, 1);
        engine::PlayerPrefs::SetInt(game::GashaponManager::getNewEggKey, 0);
    }

    static CrustaceanManager* Manager() { return engine::FindObjectOfType<CrustaceanManager>(); }
    static int Room() { return static_cast<int>(Manager()->crustaceansInRoom.size()); }

    // A shown crustacean in the view, clear of the pet and of any sticker lying over it.
    static SceneCrustaceans* Reachable() {
        const engine::Vector3 cam = engine::Camera::main()->transform()->position();
        const auto* pet = game::PetBehaviour::instance.Get();
        for (const auto& h : Manager()->crustaceansInRoom) {
            const engine::Vector3 at = h->transform()->position();
            if (std::abs(at.x - cam.x) > 2.3f) continue;
            if (pet && (pet->transform()->position() - at).magnitude() < 1.6f) continue;
            bool covered = false;
            for (auto* s : engine::FindObjectsOfType<game::StickerParticle>())
                covered |= (s->transform()->position() - at).magnitude() < 0.7f;
            if (!covered) return h.Get();
        }
        return nullptr;
    }

    // Quicker crustaceans once their first wait has been seen.
    static void Hurry() { Manager()->secondsBetweenCrustaceans = {1.f, 2.f}; }

    void OpenEndGameTank() {
        Tap("HUD/MainUI/UpperButtons/BookButton");
        StepSeconds(0.3);
        Tap(kPages + "Index/AxologButton");
        StepSeconds(0.3);
        ASSERT_TRUE(ActiveObject(kPages + "Axolog/AxologIndex/EndGameButton"));
        Tap(kPages + "Axolog/AxologIndex/EndGameButton");
        Step();
    }

    static int Unlocked() {
        int n = 0;
        for (int k = 0; k < game::eAxolTypeCount; ++k) n += game::AxolotlEvolution::IsAxolotlUnlocked(k);
        return n;
    }
};

TEST_F(CrustaceansPlayThrough, ACrustaceanComesAfterAWhilePaysForThreeTapsAndVanishes) {
    ThroughTheSplash();
    ASSERT_NE(Manager(), nullptr);
    StepSeconds(14.5);
    EXPECT_EQ(Room(), 0);
    ASSERT_TRUE(StepUntil([] { return Room() == 1; }, 60 * 46));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(CrustaceanManager::roomCountKey), 1);
    EXPECT_NE(game::DateEvents::GetDate(CrustaceanManager::lastCrustaceanKey), game::DateEvents::NeverDate());

    Hurry();
    SceneCrustaceans* c = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (c = Reachable()) != nullptr; }, 60 * 120));
    Manager()->secondsBetweenCrustaceans = {600.f, 600.f};
    const engine::Vector2 at = ScreenPointOfWorld(c->transform()->position());
    const int coins = game::Inventory::GoldCount();
    const int room = Room();
    for (int tap = 1; tap <= 3; ++tap) {
        TapAt(at);
        EXPECT_EQ(c->totalTaps, 3 - tap) << "tap " << tap << " missed";
        EXPECT_EQ(game::Inventory::GoldCount(), coins + tap);
    }
    EXPECT_FALSE(c->gameObject()->activeSelf());
    EXPECT_EQ(Room(), room - 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(CrustaceanManager::roomCountKey), room - 1);
    // Its three coin stickers collect themselves.
    ASSERT_TRUE(StepUntil([&] { return game::Inventory::GoldCount() == coins + 6; }, 60 * 10))
        << game::Inventory::GoldCount() - coins;
}

TEST_F(CrustaceansPlayThrough, TheCatalogueOpensTheEndGameTankWhichKeepsTheCrustaceansAwayUntilItCloses) {
    for (int type : {2, 19, 30}) game::AxolotlEvolution::SetUnlockedAxolotl(type);
    ThroughTheSplash();
    Hurry();
    ASSERT_TRUE(StepUntil([] { return Room() >= 2; }, 60 * 65));
    OpenEndGameTank();
    ASSERT_TRUE(ActiveObject(kTank));
    auto* tank = GameObject::Find(kTank)->GetComponent<game::LoadEndGame>();
    const int level = Unlocked();
    ASSERT_EQ(level, 3);
    EXPECT_EQ(tank->currentLevel, level);
    for (int k = 0; k < game::eAxolTypeCount; ++k)
        EXPECT_EQ(tank->axolotlsObjs[static_cast<std::size_t>(k)]->activeSelf(),
                  game::AxolotlEvolution::IsAxolotlUnlocked(k))
            << k;
    // Three types: algae and moulded stones in clean water.
    EXPECT_TRUE(tank->algae->activeSelf());
    EXPECT_TRUE(tank->stonesMold.front()->activeSelf());
    EXPECT_FALSE(tank->dirtWater->activeSelf());
    EXPECT_FALSE(tank->backlight->activeSelf());

    // The aquarium behind is out of sight: its crustaceans leave and no more come.
    Step();
    EXPECT_EQ(Room(), 0);
    EXPECT_FALSE(Manager()->generating());
    StepSeconds(5.0);
    EXPECT_EQ(Room(), 0);

    // Its close button brings back the catalogue, and the crustaceans start again; the button
    // waits 2 s before it takes a tap.
    Tap(kTank + "/Column/Close");
    EXPECT_FALSE(ActiveObject(kTank));
    EXPECT_TRUE(ActiveObject(kPages + "Axolog/AxologIndex"));
    Step();
    EXPECT_TRUE(Manager()->generating());
    engine::Button* close = game::CanvasManager::instance->reveals.endGameCloseButton.Get();
    ASSERT_NE(close, nullptr);
    EXPECT_FALSE(close->interactable());
    StepSeconds(2.1);
    EXPECT_TRUE(close->interactable());
    ASSERT_TRUE(StepUntil([] { return Room() >= 1; }, 60 * 3));

    // A new type later shows at the next opening; the back key closes the tank first.
    game::AxolotlEvolution::SetUnlockedAxolotl(44);
    Tap(kPages + "Axolog/AxologIndex/EndGameButton");
    Step();
    EXPECT_EQ(tank->currentLevel, 4);
    EXPECT_TRUE(tank->axolotlsObjs[44]->activeSelf());
    EXPECT_TRUE(tank->algae->activeSelf()); // four types keep the tank as it was
    EXPECT_TRUE(tank->stonesMold.front()->activeSelf());
    Back();
    EXPECT_FALSE(ActiveObject(kTank));
    EXPECT_TRUE(ActiveObject(kPages + "Axolog/AxologIndex"));
}

TEST_F(CrustaceansPlayThrough, TheRoomIsNotKeptAcrossARestart) {
    ThroughTheSplash();
    Hurry();
    ASSERT_TRUE(StepUntil([] { return Room() == 3; }, 60 * 65));
    Manager()->secondsBetweenCrustaceans = {600.f, 600.f};
    const engine::DateTime last = game::DateEvents::GetDate(CrustaceanManager::lastCrustaceanKey);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(CrustaceanManager::roomCountKey), 3);

    // Five types by the next start.
    for (int type : {1, 9, 17, 25, 33}) game::AxolotlEvolution::SetUnlockedAxolotl(type);
    const int types = Unlocked();

    Restart();
    ThroughTheSplash();
    EXPECT_EQ(Room(), 0);
    for (const auto& c : Manager()->allCrustaceans) EXPECT_FALSE(c->gameObject()->activeSelf());
    // The stored count and date stay as written; nothing reads them back.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(CrustaceanManager::roomCountKey), 3);
    EXPECT_EQ(game::DateEvents::GetDate(CrustaceanManager::lastCrustaceanKey), last);
    StepSeconds(14.5);
    EXPECT_EQ(Room(), 0);
    ASSERT_TRUE(StepUntil([] { return Room() == 1; }, 60 * 46));

    // The tank counts the stored types; a count without a dressing of its own shows the
    // scene's: clean water, algae, stones and the backlight.
    OpenEndGameTank();
    auto* tank = GameObject::Find(kTank)->GetComponent<game::LoadEndGame>();
    EXPECT_EQ(tank->currentLevel, types);
    ASSERT_FALSE(game::LoadEndGame::DressingFor(types).has_value()) << types;
    EXPECT_FALSE(tank->dirtWater->activeSelf());
    EXPECT_TRUE(tank->algae->activeSelf());
    EXPECT_TRUE(tank->stonesMold.back()->activeSelf());
    EXPECT_TRUE(tank->backlight->activeSelf());
}

TEST_F(CrustaceansPlayThrough, NothingComesDuringTheFirstTutorialAndTheEndOfItStartsThem) {
    engine::PlayerPrefs::DeleteAll();
    ThroughTheSplash();
    ASSERT_TRUE(game::TutorialManager::OnMainTutorial());
    StepSeconds(70.0);
    EXPECT_EQ(Room(), 0);
    EXPECT_FALSE(Manager()->generating());

    ASSERT_TRUE(game::FirstTutorial::instance);
    game::FirstTutorial::instance->EndTutorial();
    Step(2);
    EXPECT_TRUE(Manager()->generating());
    ASSERT_TRUE(StepUntil([] { return Room() == 1; }, 60 * 61));
}

} // namespace
