/*
 * Assembles the snake minigame's scene in code: camera, tank, sound, input, pickups, the hazard
 * spawner, the swimmer and the interface. The parts meet through the pointers and tags set here:
 * the swimmer is handed the input manager, the back button calls the swimmer, and worms, coins and
 * urchins go through one helper that gives them a sprite, a trigger circle and a tag. The coin
 * counter and the fun bar get no link to the swimmer here. Sizes, counts and speeds come from the
 * snake layout, while the camera, the backdrop and the counter's inner boxes reuse the main
 * scene's.
 */
#include "content/scenes/SnakeScene.h"

#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

#include "game/Audio/AudioManager.h"
#include "game/Input/InputManager.h"
#include "game/Interactions/FunBehaviour.h"
#include "game/MiniGames/Snake/Coin.h"
#include "game/MiniGames/Snake/Collectible.h"
#include "game/MiniGames/Snake/Hazard.h"
#include "game/MiniGames/Snake/HazardsSpawner.h"
#include "game/MiniGames/Snake/SnakePlayer.h"

#include "content/art/AxolotlPreview.h"
#include "content/art/Backdrop.h"
#include "content/art/CareIcons.h"
#include "content/art/Icons.h"
#include "content/art/Palette.h"
#include "content/art/SnakeArt.h"
#include "content/scenes/MainSceneLayout.h"
#include "content/scenes/SceneKit.h"
#include "content/scenes/SnakeCoinCounter.h"
#include "content/scenes/SnakeSceneLayout.h"
#include "content/sound/ClipLibrary.h"

#include <string>

namespace content {
namespace {

using engine::GameObject;
namespace L = snakelayout;
// The tank is the main scene's: the same view, water and backdrop.
namespace T = layout;

void BuildSound() {
    auto* manager = GameObject::Create("AudioManager")->AddComponent<game::AudioManager>();
    // Clips go in by enum order, so a clip's position in the list equals its eSoundClips value;
    // skipping one would shift those after it.
    for (int i = 0; i < game::eSoundClipsCount; ++i)
        manager->Clips.push_back(sound::ClipLibrary::Effect(static_cast<game::eSoundClips>(i)));
}

void BuildTank() {
    kit::AddSprite("Backdrop",
                   kit::Painted("Tank", T::kBackdropWidth, T::kBackdropHeight,
                                [] { return art::PaintWaterBackdrop(T::kBackdropWidth, T::kBackdropHeight); }),
                   {0.f, 0.f, 5.f}, -10);
}

// A world object that the swimmer touches: a sprite, a trigger circle and a tag.
GameObject* AddPickup(const std::string& name, const char* tag, std::shared_ptr<engine::Sprite> sprite, float radius,
                      engine::Transform* parent = nullptr) {
    // Starts at position zero, with no place chosen here. Order 2 draws it over the backdrop at
    // -10 and under the swimmer's model at 5.
    GameObject* go = kit::AddSprite(name, std::move(sprite), {0.f, 0.f, 0.f}, 2, parent);
    go->tag = tag;
    auto* circle = go->AddComponent<engine::CircleCollider2D>();
    circle->radius = radius;
    // As a trigger the circle reports a touch without pushing the swimmer aside.
    circle->isTrigger = true;
    return go;
}

game::SnakePlayer* BuildSwimmer(game::InputManager* input) {
    GameObject* go = GameObject::Create("SnakePlayer");
    go->tag = "Player";
    go->transform()->SetPosition(L::kSwimmerStart);
    // The picture faces the viewer with its head at the top, so it swims head first along its up.
    kit::AddSprite("Model",
                   kit::Painted("SnakeAxolotl", L::kSwimmerPixels, L::kSwimmerPixels,
                                [] { return art::PaintAxolotlPreview(L::kSwimmerPixels); }),
                   {0.f, 0.f, 0.f}, 5, go->transform());
    // The capsule sits on the root, not on the Model child, and stands 0.6 wide by 1.1 tall like
    // the upright picture, so turning the root turns both together.
    auto* capsule =
        go->AddComponent<engine::CapsuleCollider2D>(L::kSwimmerCapsule, engine::CapsuleDirection2D::Vertical);
    capsule->isTrigger = true;
    // Kinematic: moved by code, not by gravity or forces. The pickups built here get a collider
    // but no body, so the swimmer brings the body to each touching pair.
    go->AddComponent<engine::Rigidbody2D>()->bodyType = engine::RigidbodyType2D::Kinematic;
    auto* player = go->AddComponent<game::SnakePlayer>();
    player->input = input;
    player->maxSpeed = L::kSwimSpeed;
    player->maxRot = L::kTurnSpeed;
    player->mode = true;
    return player;
}

// The worms share one painted sprite and the coins another, so raising a count adds objects but no
// pictures. Names count from 1: Worm1 to Worm3, Coin1 and Coin2.
void BuildTreatsAndCoins() {
    auto worm = kit::Painted("SnakeWorm", L::kTreatPixels, L::kTreatPixels,
                             [] { return art::PaintWormTreat(L::kTreatPixels); });
    GameObject* treats = GameObject::Create("Collectibles");
    for (int i = 0; i < L::kTreats; ++i)
        AddPickup("Worm" + std::to_string(i + 1), "Collectible", worm, L::kTreatRadius, treats->transform())
            ->AddComponent<game::Collectible>();
    auto coin =
        kit::Painted("SnakeCoin", L::kCoinPixels, L::kCoinPixels, [] { return art::PaintCoin(L::kCoinPixels); });
    GameObject* coins = GameObject::Create("Coins");
    for (int i = 0; i < L::kCoins; ++i)
        AddPickup("Coin" + std::to_string(i + 1), "Coin", coin, L::kCoinRadius, coins->transform())
            ->AddComponent<game::Coin>();
}

void BuildHazards() {
    auto* spawner = GameObject::Create("HazardsSpawner")->AddComponent<game::HazardsSpawner>();
    auto urchin = kit::Painted("SnakeUrchin", L::kUrchinPixels, L::kUrchinPixels,
                               [] { return art::PaintUrchin(L::kUrchinPixels); });
    // The template is a function rather than a ready object: each run makes a complete tagged
    // urchin under the parent it is given. The function holds the sprite by value, so the picture
    // outlives BuildHazards.
    spawner->hazardObj = engine::Templates::Builder([urchin](engine::Transform* parent) {
        GameObject* go = AddPickup("Urchin", "Hazard", urchin, L::kUrchinRadius, parent);
        go->AddComponent<game::Hazard>();
        return go;
    });
}

void BuildInterface(game::SnakePlayer* player) {
    const auto& pal = art::Palette::Aquarium();
    GameObject* canvas = kit::RootCanvas("SnakeCanvas", 10);
    kit::EventSystemObject();

    auto* back = kit::AddButton(
        "BackButton", canvas->transform(), L::kBackButton,
        kit::Painted("SnakeBackFace", 128, 128, [] { return art::PaintRoundButton(128, art::ColorF::Hex(0x7FC8A9)); }),
        kit::Painted("SnakeBackArrow", 128, 128, [] { return art::PaintArrow(128, art::ColorF::Hex(0xFFFFFF)); }));
    // The painted arrow points down; the back button's points left.
    if (engine::Transform* icon = back->transform()->Find("Icon")) icon->SetLocalEulerAngles({0.f, 0.f, -90.f});
    // The click handler keeps a handle instead of the raw pointer, so a click after the swimmer is
    // destroyed does nothing rather than reaching a dead object.
    engine::Handle<game::SnakePlayer> swimmer = player;
    back->onClick.AddListener([swimmer] {
        if (auto* s = swimmer.Get()) s->LoadMainScene();
    });

    GameObject* counter = kit::Panel("Coins", canvas->transform(), L::kCoinCounter);
    kit::AddImage(kit::Panel("Icon", counter->transform(), T::kCounterIcon),
                  kit::Painted("Coin", 96, 96, [] { return art::PaintCoin(96); }));
    // The text "000" stands until the counter's Start draws the real count. The counter skips
    // drawing when it has no label, so without this link the text would stay at 000.
    auto* coins = counter->AddComponent<SnakeCoinCounter>();
    coins->label = kit::AddLabel("Count", counter->transform(), T::kCounterLabel, "000", T::kCounterTextSize);

    // The fun bar: the love need, which the worms fill.
    GameObject* bar = kit::Panel("FunBar", canvas->transform(), L::kFunBar);
    kit::AddImage(bar, kit::Painted(
                           "SnakeBarFrame", 200, 34, [] { return art::PaintBarFrame(200, 34); }, 16));
    GameObject* fillGo = kit::Fill("Fill", bar->transform());
    auto* fill =
        kit::AddImage(fillGo, kit::Painted("SnakeBarFill", 200, 34, [] { return art::PaintBarFill(200, 34); }));
    // A filled image is cut off at its fill amount instead of being squeezed: at 0.5 the left or
    // right half of the picture shows at its normal scale.
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    // The painter captures its own copy of the palette, so it does not depend on this function's
    // locals whenever it runs.
    kit::AddImage(kit::Panel("Heart", bar->transform(), L::kFunHeart),
                  kit::Painted("SnakeHeart", 64, 64, [pal] { return art::PaintHeart(64, pal.heart); }));
    auto* fun = bar->AddComponent<game::FunBehaviour>();
    fun->fillImage = fill;
}

} // namespace

void SnakeScene::Build(engine::Scene&) {
    kit::AddMainCamera(T::kCameraPosition, T::kCameraSize, T::kWaterColor);
    BuildSound();
    BuildTank();
    auto* input = GameObject::Create("InputManager")->AddComponent<game::InputManager>();
    BuildTreatsAndCoins();
    BuildHazards();
    // The swimmer stores the input manager's pointer and the back button stores the swimmer's, so
    // the three must be created in this order.
    game::SnakePlayer* player = BuildSwimmer(input);
    BuildInterface(player);
}

} // namespace content
