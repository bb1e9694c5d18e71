// The main scene's small pieces a player sees: hunger bubbles, the bursts of an egg's taps, the
// experience bar's portrait, the reveal's stage bar, the colour window and the gacha's re-draw.
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"

#include "game/Currency/Inventory.h"
#include "game/Evolution/ExperienceBehaviour.h"
#include "game/Gacha/GashaponManager.h"
#include "game/Needs/HungerTimer.h"
#include "game/Release/SerpentPath.h"
#include "game/Skins/BrushSlot.h"
#include "game/Skins/Skinner.h"
#include "game/Time/DateEvents.h"
#include "game/Types/ColorDataController.h"

#include "support/MainSceneFixture.h"

namespace {

using engine::PlayerPrefs;
using game::AxolotlEvolution;
using game::eAxolotlAge;

// Checks what the player sees on the main scene: particles, portrait, bar and egg sprite. SetUp
// fixes the clock and puts the first tutorial behind the player; each test then stores the pet's
// state, goes through the splash and compares the live objects with the colours and sprites of the
// pet's type. The state has to be stored before the splash, so that the scene starts with it.
class MainSceneEffectsTest : public engine::test::MainSceneFixture {
protected:
    void SetUp() override {
        // The base opens the preference store, so it comes before anything is saved.
        MainSceneFixture::SetUp();
        ClocksAt(now_);
        FinishedFirstTutorial();
    }
    // Called once the scene is up, with a type the skinner knows, as the result is dereferenced
    // directly.
    static engine::Color BodyColourOf(int type) {
        return game::Skinner::instance()->GetSpecificAxolotl(type)->bodyColor;
    }
    // Call before the splash. The key is 1 here; the re-draw test stores 0 to reach the gacha
    // screen instead.
    void EggWaitingForItsTaps() {
        AxolotlEvolution::SetAge(static_cast<int>(eAxolotlAge::EGG));
        AxolotlEvolution::SetExp(0.f);
        PlayerPrefs::SetInt(game::GashaponManager::getNewEggKey, 1);
    }
    engine::DateTime now_{2026, 3, 5, 12, 0, 0, engine::DateTimeKind::Local};
};

TEST_F(MainSceneEffectsTest, HungryPetHasBubblesOverItsHead) {
    // 4000 seconds before the fixed noon puts the hunger stamp at 10:53:20.
    game::DateEvents::UpdateDatePair(game::HungerTimer::timerString, now_.AddSeconds(-4000));
    ThroughTheSplash();
    StepSeconds(3);
    auto* hunger = game::HungerTimer::instance.Get();
    ASSERT_NE(hunger, nullptr);
    // This list is indexed by age minus one, unlike stage.bodies, which takes the age itself. The
    // test stores no age and expects a baby here.
    auto* bubbles = hunger->hungerParticles[static_cast<std::size_t>(eAxolotlAge::BABY) - 1].Get();
    ASSERT_NE(bubbles, nullptr);
    EXPECT_TRUE(bubbles->activeInHierarchy());
    EXPECT_GT(bubbles->GetComponent<engine::ParticleSystem>()->particleCount(), 0);
}

TEST_F(MainSceneEffectsTest, TappingAnEggBurstsAndTheRevealShowsTheStageBarInItsColour) {
    EggWaitingForItsTaps();
    ThroughTheSplash();
    // The first tap stands alone so that the burst is counted right after it, while its particles
    // are still alive.
    TapAt(PetOnScreen());
    auto* burst = engine::GameObject::Find("Emitters/EggTapBurst");
    ASSERT_NE(burst, nullptr);
    EXPECT_GT(burst->GetComponent<engine::ParticleSystem>()->particleCount(), 0);

    // Starts at 1 because the tap above already counts: with ten taps to evolve, nine remain. The
    // pet's position is asked again for each tap, so the taps follow it if it moves.
    for (int i = 1; i < game::ExperienceBehaviour::tapsToEvolve; ++i) {
        TapAt(PetOnScreen());
        Step(3);
    }
    ASSERT_TRUE(StepUntil([] { return ActiveObject("RevealCanvas/Reveal/StageBar"); }, 60 * 3));
    // Any movement of the bar has to be over by now, as fillAmount is compared with one exact
    // value.
    StepSeconds(1.5);
    auto* growth = game::ExperienceBehaviour::instance.Get();
    EXPECT_FLOAT_EQ(growth->bar.progressBar->fillAmount, 0.185f);
    // Without this, an empty list would let the loop below pass with nothing checked.
    ASSERT_FALSE(growth->bar.axolotlfaceProgressBar.empty());
    const engine::Color colour = BodyColourOf(AxolotlEvolution::GetAxolotlIdentifier());
    for (const auto& face : growth->bar.axolotlfaceProgressBar) EXPECT_EQ(face->color, colour);
}

TEST_F(MainSceneEffectsTest, PortraitShowsTheCurrentTypeAndTheColourWindowChangesIt) {
    const int first = 3;
    PlayerPrefs::SetInt(AxolotlEvolution::currentAxolotlDataName, first);
    game::ColorDataController::UnlockColor(first);
    game::ColorDataController::UnlockColor(7);
    game::Inventory::AddCoins(100);
    ThroughTheSplash();
    auto* growth = game::ExperienceBehaviour::instance.Get();
    ASSERT_NE(growth->bar.evoStrongestImage->sprite, nullptr);
    EXPECT_EQ(growth->bar.evoStrongestImage->sprite, game::ColorDataController::GetSprite(first));
    EXPECT_EQ(growth->bar.evoStrongestBackImage->color, BodyColourOf(first));

    Tap("HUD/MainUI/UpperButtons/ExperienceBar/Portrait");
    ASSERT_TRUE(ActiveObject("ColorCanvas/ColorWindow"));
    // The offer is drawn at random; a slot that drew the current colour stays hidden.
    std::string slot;
    // Takes the first slot showing: if Slot0 is hidden and Slot1 is active, `slot` is filled at i
    // = 1 and the loop ends.
    for (int i = 0; i < 4 && slot.empty(); ++i)
        if (ActiveObject("ColorCanvas/ColorWindow/Slots/Slot" + std::to_string(i)))
            slot = "ColorCanvas/ColorWindow/Slots/Slot" + std::to_string(i);
    ASSERT_FALSE(slot.empty());
    // The colour is read before the tap, because the later checks need it after the window has
    // closed.
    const int other = static_cast<int>(engine::GameObject::Find(slot)->GetComponent<game::BrushSlot>()->color);
    EXPECT_NE(other, first); // the current colour is never offered
    Tap(slot);
    // Payment is taken at the tap, before the type changes. Ending at 0 means the 100 coins added
    // above cover exactly one colour.
    EXPECT_EQ(game::Inventory::GoldCount(), 0);
    // The colour flies to the portrait and takes over when it lands.
    EXPECT_EQ(AxolotlEvolution::GetAxolotlIdentifier(), first);
    ASSERT_TRUE(StepUntil([&] { return AxolotlEvolution::GetAxolotlIdentifier() == other; }, 60 * 6));
    EXPECT_FALSE(ActiveObject("ColorCanvas/ColorWindow"));
    EXPECT_EQ(growth->bar.evoStrongestImage->sprite, game::ColorDataController::GetSprite(other));
}

TEST_F(MainSceneEffectsTest, GachaRedrawDressesThePetInTheNewEgg) {
    // These three values together bring up the gacha screen after the splash: a path total of 1,
    // the egg age and the key at 0.
    PlayerPrefs::SetInt(game::SerpentPath::TotalPathKey, 1);
    AxolotlEvolution::SetAge(static_cast<int>(eAxolotlAge::EGG));
    PlayerPrefs::SetInt(game::GashaponManager::getNewEggKey, 0);
    game::Inventory::AddCoins(100);
    ThroughTheSplash();
    ASSERT_TRUE(StepUntil([] { return ActiveObject("GachaCanvas/EggGacha"); }, 60));
    Tap("GachaCanvas/EggGacha/Turn");
    // Retry appears some time after the turn, so tapping it without waiting could miss.
    ASSERT_TRUE(StepUntil([] { return ActiveObject("GachaCanvas/EggGacha/Retry"); }, 60 * 5));
    for (int attempt = 0; attempt < 1; ++attempt) Tap("GachaCanvas/EggGacha/Retry");
    ASSERT_TRUE(StepUntil([] { return ActiveObject("GachaCanvas/EggGacha/TakeEgg"); }, 60 * 5));
    // Read after the re-draw, so a pet still dressed in the first egg fails, unless both draws
    // share a sprite.
    const int type = AxolotlEvolution::GetAxolotlIdentifier();
    auto* egg = game::ExperienceBehaviour::instance->stage.EggRenderer.Get();
    ASSERT_NE(egg, nullptr);
    ASSERT_NE(egg->sprite, nullptr);
    // Compares names, not pointers, so two sprite objects of the same name count as equal.
    EXPECT_EQ(egg->sprite->name, game::ColorDataController::GetEggSprite(type)->name);
}

} // namespace
