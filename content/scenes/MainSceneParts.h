#pragma once
// What the main scene's builders hand each other, and the overlay areas built in their own file
// (the release with the serpent path, the egg gacha, the reveal).
#include "engine/anim/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include "game/Evolution/ExperienceBehaviour.h"
#include "game/Gacha/GashaponManager.h"
#include "game/Interactions/HungerBehaviour.h"
#include "game/Interactions/ShowerheadBehaviour.h"
#include "game/MiniGames/MiniGameMenu.h"
#include "game/Needs/CleanTimer.h"
#include "game/Needs/HungerTimer.h"
#include "game/Needs/LoveTimer.h"
#include "game/Needs/SleepTimer.h"
#include "game/Net/QuenNetActions.h"
#include "game/Particles/ParticleEmitterController.h"
#include "game/Pet/SpriteController.h"
#include "game/Release/ReleaseEvent.h"
#include "game/Trips/TravelBehaviour.h"
#include "game/UI/Switchboard/CanvasManager.h"

#include "content/art/ColorF.h"
#include "content/scenes/SceneKit.h"

#include <functional>
#include <memory>
#include <vector>

namespace content::mainscene {

namespace order {
inline constexpr int kNightSortingOrder = 5;
inline constexpr int kHudSortingOrder = 10;
inline constexpr int kBookSortingOrder = 12;
inline constexpr int kReleaseSortingOrder = 14;
inline constexpr int kGachaSortingOrder = 15;
inline constexpr int kRevealSortingOrder = 16;
inline constexpr int kTutorialSortingOrder = 20;
inline constexpr int kColorSortingOrder = 18;
inline constexpr int kExitSortingOrder = 30;
} // namespace order

using engine::GameObject;
using engine::Transform;

// What the builders hand each other: the parts later areas bind to.
struct MainParts {
    engine::Handle<game::SpriteController> pet;
    engine::Handle<game::LoveTimer> loveTimer;
    engine::Handle<game::HungerTimer> hungerTimer;
    engine::Handle<game::CleanTimer> cleanTimer;
    engine::Handle<game::SleepTimer> sleepTimer;
    Transform* hud = nullptr;
    Transform* mainUI = nullptr;
    Transform* moneysUI = nullptr;
    Transform* upperButtons = nullptr;
    Transform* lowerButtons = nullptr;
    engine::Handle<engine::Image> experienceFill;
    engine::Handle<engine::Button> evolveButton;
    engine::Handle<engine::Button> bookButton;
    engine::Handle<engine::Button> loveButton;
    engine::Handle<engine::Button> foodButton;
    engine::Handle<engine::Button> showerButton;
    engine::Handle<engine::Button> sleepButton;
    engine::Handle<GameObject> petRoot;
    engine::Handle<GameObject> petBody;
    engine::Handle<game::ShowerheadBehaviour> showerhead;
    engine::Handle<GameObject> activities;
    engine::Handle<GameObject> foodMenu;
    engine::Handle<game::HungerBehaviour> feeding;
    engine::Handle<game::ExperienceBehaviour> growth;
    std::vector<engine::Handle<engine::Transform>> waypoints;
    engine::Handle<engine::Transform> tankCentre;
    engine::Handle<engine::Transform> expBarTarget;
    engine::Handle<engine::Transform> coinsTarget;
    engine::Handle<engine::Transform> exploreTarget;
    engine::Handle<game::CanvasManager> canvas;
    engine::Handle<game::ReleaseEvent> release;
    engine::Handle<engine::Animator> transition;
    std::vector<std::shared_ptr<engine::Sprite>> gachaEggs;
    // The book and the container its pages go under.
    engine::Handle<GameObject> book;
    Transform* bookPages = nullptr;
    // The chest slots' area and the trips.
    engine::Handle<GameObject> chestArea;
    engine::Handle<game::TravelBehaviour> travel;
    // The daily reward's opener on the heads-up display.
    engine::Handle<GameObject> pearltle;
    // The burst effects fired at a point.
    engine::Handle<game::ParticleEmitterController> emitter;
    engine::Handle<game::GashaponManager> gacha;
    // The circle menu of minigames.
    engine::Handle<game::MiniGameMenu> minigameMenu;
    // The promotional-code interpreter, whose hooks redraw the screens its commands change.
    engine::Handle<game::QuenNetActions> netActions;
};

// A rounded panel sprite, and a button with a row of the interface table on it, shared by
// the overlay screens and the book.
std::shared_ptr<engine::Sprite> PanelSprite(const std::string& name, content::art::ColorF fill,
                                            content::art::ColorF border);
engine::Button* TextButton(const std::string& name, Transform* parent, const kit::Box& box, game::Game::rowIds row);

// The two arrows of a paged grid.
void AddPageArrows(Transform* parent, const kit::Box& previousBox, const kit::Box& nextBox,
                   std::function<void()> previous, std::function<void()> next);

void BuildBook(MainParts& parts);
void BuildMarkets(MainParts& parts);
void BuildSettings(MainParts& parts);
void BuildAxolog(MainParts& parts);
void BuildDecorations(MainParts& parts);
// The habitat page of the book: the three habitats and the released axolotls living in them.
void BuildHabitats(MainParts& parts);
void BuildRelease(MainParts& parts);
void BuildGacha(MainParts& parts);
void BuildReveal(MainParts& parts);
// The chest slots, the purchase of a slot, the trip button and its energy bar, the pet's chest.
void BuildChests(MainParts& parts);
// The treasures: the log book page, the cove in the tank, the chest's reveal and the sharing.
void BuildTreasures(MainParts& parts);
void BuildShop(MainParts& parts);
void BuildDailyReward(MainParts& parts);
void BuildAdOffers(MainParts& parts);
// The back key (Escape) and the question before leaving the game.
void BuildBackKey(MainParts& parts);
// The emitter's bursts and the hunger bubbles over the pet.
void BuildEffects(MainParts& parts);
// The experience bar's portrait, the reveal's stage bar and the colour window.
void BuildPortrait(MainParts& parts);
// A bar's frame and its empty horizontal fill, which it returns.
engine::Image* AddFilledBar(GameObject* bar);
// Makes the button the snake minigame's entry: a tap loads the snake scene in place of this one.
void BindSnakeEntry(engine::Button& entry);
// The minigame menu over the pet, its button, the minigame canvas and the games.
void BuildMinigames(MainParts& parts);
// The party and the treasure hunt: their buttons among the activities, the hunt's panel.
void BuildParty(MainParts& parts);
// The promotional-code interpreter and its field (the settings page, or a page of its own).
void BuildPromoCodes(MainParts& parts);
// The promotional-code commands' hooks: the markets, food menu, hat, decorations and egg they change.
void BuildPromoHooks(MainParts& parts);
// The studio's other games: the "more games" book page, its index button, the catalogue's
// downloader and the start-up promotion.
void BuildMoreGames(MainParts& parts);
// The crustaceans on the sand and the end-game tank opened from the catalogue.
void BuildEndGameTank(MainParts& parts);
// The feature tutorials: the egg market's, the first trip's, the catalogue's and the book's.
// After the first tutorial's manager exists.
void BuildFeatureTutorials(MainParts& parts);

} // namespace content::mainscene
