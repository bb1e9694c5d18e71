#include "content/scenes/MainScene.h"

#include "content/art/AxolotlPreview.h"
#include "content/art/Backdrop.h"
#include "content/art/CareIcons.h"
#include "content/art/Icons.h"
#include "content/art/Palette.h"
#include "content/scenes/MainSceneLayout.h"
#include "content/scenes/PetAnimatorController.h"
#include "content/scenes/SceneKit.h"
#include "content/sound/ClipLibrary.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/Audio/AudioManager.h"
#include "game/Currency/CurrencyArea.h"
#include "game/Input/InputManager.h"
#include "game/Pet/AxolotlStats.h"
#include "game/Pet/CleanTimer.h"
#include "game/Pet/ExperienceBehaviour.h"
#include "game/Pet/HungerTimer.h"
#include "game/Pet/LoveTimer.h"
#include "game/Pet/PetBehaviour.h"
#include "game/Pet/RestartTimers.h"
#include "game/Pet/SleepTimer.h"
#include "game/Pet/SpriteController.h"
#include "game/Pet/Timer.h"
#include "game/Time/SongOfTime.h"

#include <memory>
#include <string>

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using game::eAxolotlStat;
using kit::Box;
namespace L = layout;

constexpr int kHudSortingOrder = 10;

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
};

void BuildCamera() {
    GameObject* go = GameObject::Create("Main Camera");
    go->tag = "MainCamera";
    go->transform()->SetPosition(L::kCameraPosition);
    auto* camera = go->AddComponent<engine::Camera>();
    camera->orthographicSize = L::kCameraSize;
    camera->backgroundColor = L::kWaterColor;
}

// Sound, time and the need timers start before anything that reads them.
void BuildManagers(MainParts& parts) {
    GameObject* audio = GameObject::Create("AudioManager");
    auto* manager = audio->AddComponent<game::AudioManager>();
    for (int i = 0; i < game::eSoundClipsCount; ++i) manager->Clips.push_back(sound::ClipLibrary::Effect(static_cast<game::eSoundClips>(i)));
    GameObject* music = GameObject::Create("Music", audio->transform());
    auto* source = music->AddComponent<engine::AudioSource>();
    source->clip = sound::ClipLibrary::Music(0);
    source->loop = true;
    source->playOnAwake = false;
    manager->MusicSource = source;

    GameObject::Create("SongOfTime")->AddComponent<game::SongOfTime>();
    GameObject::Create("InputManager")->AddComponent<game::InputManager>();

    GameObject* timers = GameObject::Create("Timers");
    auto* love = timers->AddComponent<game::LoveTimer>();
    auto* hunger = timers->AddComponent<game::HungerTimer>();
    timers->AddComponent<game::CleanTimer>();
    auto* sleep = timers->AddComponent<game::SleepTimer>();
    timers->AddComponent<game::Timer>();
    parts.loveTimer = love;
    parts.hungerTimer = hunger;
    parts.sleepTimer = sleep;
    parts.cleanTimer = timers->GetComponent<game::CleanTimer>();
    auto* restart = timers->AddComponent<game::RestartTimers>();
    restart->loveTimer = love;
    restart->hungerTimer = hunger;
    restart->sleepTimer = sleep;
}

void BuildTank() {
    kit::AddSprite("Backdrop",
                   kit::Painted("Tank", L::kBackdropWidth, L::kBackdropHeight,
                                [] { return art::PaintWaterBackdrop(L::kBackdropWidth, L::kBackdropHeight); }),
                   {0.f, 0.f, 5.f}, -10);
    auto bubble = kit::Painted("Bubble", L::kBubbleSize, L::kBubbleSize, [] { return art::PaintBubble(L::kBubbleSize); });
    int i = 0;
    for (const engine::Vector3& p : L::kBubbles) kit::AddSprite("Bubble " + std::to_string(++i), bubble, p, -5);
}

// The pet: its root moves and takes touches; its body carries the look and the motion.
void BuildPet(MainParts& parts) {
    GameObject* root = GameObject::Create("Axolotl");
    root->tag = "Player";
    root->transform()->SetPosition(L::kPetPosition);
    root->AddComponent<engine::CircleCollider2D>(L::kPetTouchRadius);
    root->AddComponent<game::PetBehaviour>();
    root->AddComponent<game::ExperienceBehaviour>();
    kit::AddSprite("Body",
                   kit::Painted("Axolotl", L::kPetSpriteSize, L::kPetSpriteSize,
                                [] { return art::PaintAxolotlPreview(L::kPetSpriteSize); }),
                   {0.f, 0.f, 0.f}, 1, root->transform());
    auto* animator = root->AddComponent<engine::Animator>(MakePetAnimatorController());
    auto* sprites = root->AddComponent<game::SpriteController>();
    sprites->petAnim = animator;
    parts.pet = sprites;
}

void BuildCounter(const std::string& name, Transform* hud, const Box& box, std::shared_ptr<engine::Sprite> icon) {
    GameObject* counter = kit::Panel(name, hud, box);
    kit::AddImage(kit::Panel("Icon", counter->transform(), L::kCounterIcon), std::move(icon));
    kit::AddLabel("Count", counter->transform(), L::kCounterLabel, "000", L::kCounterTextSize);
}

// The interface canvas and its groups: the counters, the upper buttons and the lower (care)
// buttons, all under the main interface that the tutorials and menus hide.
void BuildHud(MainParts& parts) {
    GameObject* canvas = kit::RootCanvas("HUD", kHudSortingOrder);
    parts.hud = canvas->transform();
    parts.mainUI = kit::Fill("MainUI", parts.hud)->transform();
    parts.moneysUI = kit::Fill("MoneysUI", parts.mainUI)->transform();
    parts.upperButtons = kit::Fill("UpperButtons", parts.mainUI)->transform();
    parts.lowerButtons = kit::Fill("LowerButtons", parts.mainUI)->transform();

    parts.moneysUI->gameObject()->AddComponent<game::CurrencyArea>();
    BuildCounter("Coins", parts.moneysUI, L::kCoins, kit::Painted("Coin", 96, 96, [] { return art::PaintCoin(96); }));
    BuildCounter("Gems", parts.moneysUI, L::kGems, kit::Painted("Gem", 96, 96, [] { return art::PaintGem(96); }));

    GameObject* bar = kit::Panel("ExperienceBar", parts.upperButtons, L::kExperienceBar);
    kit::AddImage(bar, kit::Painted("BarFrame", 64, 32, [] { return art::PaintBarFrame(64, 32); }, 16));
    auto* fill = kit::AddImage(kit::Fill("Fill", bar->transform()),
                               kit::Painted("BarFill", 64, 32, [] { return art::PaintBarFill(64, 32); }), L::kExperienceColor);
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::FillMethod::Horizontal;
    fill->fillAmount = 0.f;
    parts.experienceFill = fill;

    auto* evolve = kit::AddButton("EvolveButton", parts.upperButtons, L::kEvolveButton,
                                  kit::Painted("EvolveFace", 120, 60, [] {
                                      const auto& pal = art::Palette::Aquarium();
                                      return art::PaintRoundedPanel(120, 60, 26.f, pal.accent, pal.white);
                                  }, 28));
    kit::AddLocalizedLabel("Label", evolve->transform(), {{0.5f, 0.5f}, {0.f, 0.f}, L::kEvolveButton.size},
                           game::Game::rowIds::Evolve, L::kEvolveTextSize);
    evolve->gameObject()->SetActive(false); // lit when experience reaches the age's threshold
    parts.evolveButton = evolve;

    parts.bookButton = kit::AddButton(
        "BookButton", parts.upperButtons, L::kBookButton,
        kit::Painted("BookFace", 128, 128, [] { return art::PaintRoundButton(128, art::ColorF::Hex(0x7FC8A9)); }),
        kit::Painted("Book", 128, 128, [] { return art::PaintBook(128); }), 0.8f);
}

struct CareButton {
    const char* name;
    engine::Handle<engine::Button> MainParts::*slot;
    eAxolotlStat stat;
    Color color;
    engine::PixelBuffer (*icon)(int);
};
const CareButton kCareButtons[] = {
    {"LoveButton", &MainParts::loveButton, eAxolotlStat::LOVE, L::kLoveColor, &art::PaintHandIcon},
    {"FoodButton", &MainParts::foodButton, eAxolotlStat::FOOD, L::kFoodColor, &art::PaintFoodIcon},
    {"ShowerButton", &MainParts::showerButton, eAxolotlStat::CLEAN, L::kCleanColor, &art::PaintShowerIcon},
    {"SleepButton", &MainParts::sleepButton, eAxolotlStat::SLEEP, L::kSleepColor, &art::PaintMoonIcon},
};

// Each care button sits in a ring that fills with its need.
void BuildCareButtons(MainParts& parts) {
    const int n = static_cast<int>(std::size(kCareButtons));
    auto ring = kit::Painted("NeedRing", 128, 128, [] {
        const auto& pal = art::Palette::Aquarium();
        return art::PaintRoundButton(128, pal.white);
    });
    for (int i = 0; i < n; ++i) {
        const CareButton& care = kCareButtons[i];
        const Vector2 at{L::CareButtonX(i, n), L::kCareButtonBottom};
        GameObject* ringObject = kit::Panel(std::string(care.name) + "Ring", parts.lowerButtons,
                                            {{0.5f, 0.f}, at - Vector2{L::kNeedRingGrow / 2, L::kNeedRingGrow / 2},
                                             {L::kCareButtonSize + L::kNeedRingGrow, L::kCareButtonSize + L::kNeedRingGrow}});
        auto* fill = kit::AddImage(ringObject, ring, care.color);
        fill->type = engine::Image::Type::Filled;
        fill->fillMethod = engine::FillMethod::Radial360;
        fill->fillAmount = game::AxolotlStats::GetStat(care.stat) / 100.f;

        auto paintIcon = care.icon;
        const Color face = care.color;
        parts.*care.slot = kit::AddButton(care.name, parts.lowerButtons, {{0.5f, 0.f}, at, {L::kCareButtonSize, L::kCareButtonSize}},
                       kit::Painted(std::string(care.name) + "Face", 128, 128,
                                    [face] { return art::PaintRoundButton(128, art::ColorF{face.r, face.g, face.b, 1.f}); }),
                       kit::Painted(std::string(care.name) + "Icon", 128, 128, [paintIcon] { return paintIcon(128); }));
    }
}

} // namespace

void MainScene::Build(engine::Scene&) {
    MainParts parts;
    BuildCamera();
    BuildManagers(parts);
    BuildTank();
    BuildPet(parts);
    kit::EventSystemObject();
    BuildHud(parts);
    BuildCareButtons(parts);
}

} // namespace content
