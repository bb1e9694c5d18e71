/*
 * Builds the game's main scene in code: camera, managers, tank, pet, interface, care actions,
 * growth, feeding, rewards and the first tutorial. Each builder creates its objects, wires them to
 * one another and leaves what later builders need in a shared MainParts, so the order of calls in
 * Build is also the order of dependencies. The tank, the pet and their props are world sprites,
 * while the interface hangs under canvases with their own sorting orders. Clicks reach the game's
 * behaviours through listeners that hold handles, because MainParts itself is gone once Build
 * returns.
 */
#include "content/scenes/MainScene.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CreateUIObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputModule.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

#include "game/Audio/AudioManager.h"
#include "game/Camera/CameraDrag.h"
#include "game/Currency/CurrencyArea.h"
#include "game/Currency/Inventory.h"
#include "game/Evolution/ExperienceBehaviour.h"
#include "game/Evolution/HidCanvas.h"
#include "game/Feeding/DragFood.h"
#include "game/Feeding/FoodStore.h"
#include "game/Gacha/GashaponManager.h"
#include "game/Input/InputManager.h"
#include "game/Interactions/CleanBehaviour.h"
#include "game/Interactions/HungerBehaviour.h"
#include "game/Interactions/LoveBehaviour.h"
#include "game/Interactions/ManageDropParticles.h"
#include "game/Interactions/ShowerheadBehaviour.h"
#include "game/Interactions/SleepBehaviour.h"
#include "game/Needs/CleanTimer.h"
#include "game/Needs/HungerTimer.h"
#include "game/Needs/LoveTimer.h"
#include "game/Needs/RestartTimers.h"
#include "game/Needs/SleepTimer.h"
#include "game/Needs/Timer.h"
#include "game/Notifications/NotificationController.h"
#include "game/Particles/ParticleEmitterController.h"
#include "game/Particles/ParticleManager.h"
#include "game/Particles/ScaleTweener.h"
#include "game/Pet/AxolotlEvolution.h"
#include "game/Pet/AxolotlStats.h"
#include "game/Pet/PetBehaviour.h"
#include "game/Pet/PetInput.h"
#include "game/Pet/SpriteController.h"
#include "game/Release/BFDNewSticker.h"
#include "game/Release/BFD_Godhead.h"
#include "game/Release/ReleaseEvent.h"
#include "game/Release/SerpentPath.h"
#include "game/Skins/PetSkinController.h"
#include "game/Skins/Skinner.h"
#include "game/Stickers/StickerController.h"
#include "game/Time/SongOfTime.h"
#include "game/Trips/TravelBehaviour.h"
#include "game/Tutorial/AnimatedGameText.h"
#include "game/Tutorial/FirstTutorial.h"
#include "game/Tutorial/TutorialManager.h"
#include "game/Types/ColorDataController.h"
#include "game/UI/Switchboard/CanvasManager.h"
#include "game/UI/Widgets/UpdateButtonBar.h"

#include "content/art/AxolotlPreview.h"
#include "content/art/Backdrop.h"
#include "content/art/CareIcons.h"
#include "content/art/Icons.h"
#include "content/art/Palette.h"
#include "content/pet/PetLooks.h"
#include "content/scenes/MainSceneLayout.h"
#include "content/scenes/MainSceneParts.h"
#include "content/scenes/SceneKit.h"
#include "content/sound/ClipLibrary.h"

#include <memory>
#include <string>

namespace content {
namespace {

using mainscene::MainParts;
using namespace mainscene::order;

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using game::eAxolotlStat;
using kit::Box;
namespace L = layout;

// Binds a member function without arguments to a button's click. Both ends are handles: a button
// that doesn't resolve leaves nothing bound, and the target is resolved again at each click, so a
// click whose target has gone does nothing.
template <typename T>
void OnClick(const engine::Handle<engine::Button>& button, engine::Handle<T> target, void (T::*action)()) {
    // The handle and the member pointer are captured by value, since the listener runs long after
    // this call has returned.
    if (auto* b = button.Get())
        b->onClick.AddListener([target, action] {
            if (auto* t = target.Get()) (t->*action)();
        });
}

// Adds the main camera and, as its child, the surface that takes drags. The surface's place is a
// local offset, so it keeps its distance to the camera while the camera moves.
void BuildCamera() {
    auto* camera = kit::AddMainCamera(L::kCameraPosition, L::kCameraSize, L::kWaterColor);
    GameObject* go = camera->gameObject();
    // The drag surface rides with the camera behind the whole tank, so anything in the tank
    // takes a touch before it; it covers the view of any window.
    GameObject* surface = GameObject::Create("DragSurface", go->transform());
    surface->transform()->SetLocalPosition(L::kDragSurfaceOffset);
    surface->AddComponent<engine::BoxCollider2D>()->size = L::kDragSurfaceSize;
    // Touches find the topmost collider by its sprite's order first: an empty renderer puts the
    // surface under every sprite of the tank.
    surface->AddComponent<engine::SpriteRenderer>()->sortingOrder = L::kDragSurfaceOrder;
    auto* drag = surface->AddComponent<game::CameraDrag>();
    drag->mCamera = camera;
    // Half the backdrop in world units, because the backdrop is centred on the world's origin and
    // the limit counts from there. A backdrop 2000 pixels wide at 100 pixels per unit would give
    // 2000 / 100 / 2 = 10.
    drag->limitMaxX = L::kBackdropWidth / kit::kPixelsPerUnit / 2.f;
    drag->limitMaxY = L::kBackdropHeight / kit::kPixelsPerUnit / 2.f;
}

// Sound, time and the need timers start before anything that reads them.
void BuildManagers(MainParts& parts) {
    // The first objects of the scene after the camera. The timers and the emitter go into parts,
    // because the care actions are wired to the timers several builders later.
    GameObject* audio = GameObject::Create("AudioManager");
    auto* manager = audio->AddComponent<game::AudioManager>();
    // Clips are pushed in the order of eSoundClips, so a clip's index equals its enum value.
    // Skipping one here would shift the sounds after it.
    for (int i = 0; i < game::eSoundClipsCount; ++i)
        manager->Clips.push_back(sound::ClipLibrary::Effect(static_cast<game::eSoundClips>(i)));
    GameObject* music = GameObject::Create("Music", audio->transform());
    auto* source = music->AddComponent<engine::AudioSource>();
    source->clip = sound::ClipLibrary::Music(0);
    source->loop = true;
    // The source doesn't start by itself; the manager holds it as MusicSource and can start it
    // when wanted.
    source->playOnAwake = false;
    manager->MusicSource = source;

    GameObject::Create("SongOfTime")->AddComponent<game::SongOfTime>();
    GameObject::Create("Notifications")->AddComponent<game::NotificationController>();
    parts.emitter = GameObject::Create("Emitters")->AddComponent<game::ParticleEmitterController>();
    GameObject::Create("Travel")->AddComponent<game::TravelBehaviour>();
    GameObject::Create("InputManager")->AddComponent<game::InputManager>();

    // The four need timers share one object with RestartTimers, which is why the clean timer can
    // be fetched from that object below instead of being kept at its creation.
    GameObject* timers = GameObject::Create("Timers");
    auto* love = timers->AddComponent<game::LoveTimer>();
    auto* hunger = timers->AddComponent<game::HungerTimer>();
    timers->AddComponent<game::CleanTimer>();
    auto* sleep = timers->AddComponent<game::SleepTimer>();
    // No fun drain: it would pull a full love need below 100 between the love curve's refreshes.
    parts.loveTimer = love;
    parts.hungerTimer = hunger;
    parts.sleepTimer = sleep;
    parts.cleanTimer = timers->GetComponent<game::CleanTimer>();
    // The timers are handed over by pointer, so they have to exist before this component is filled
    // in.
    auto* restart = timers->AddComponent<game::RestartTimers>();
    restart->loveTimer = love;
    restart->hungerTimer = hunger;
    restart->sleepTimer = sleep;
}

void BuildTank() {
    // The last number is the draw order. Within this file it runs from the backdrop at -10 and the
    // bubbles at -5, over the dirt at 2, the showerhead at 18 and the petting hand at 20, to the
    // tutorial's hints at 30. A new tank sprite has to fit into that range.
    kit::AddSprite("Backdrop",
                   kit::Painted("Tank", L::kBackdropWidth, L::kBackdropHeight,
                                [] { return art::PaintWaterBackdrop(L::kBackdropWidth, L::kBackdropHeight); }),
                   {0.f, 0.f, 5.f}, -10);
    // One sprite serves the whole set of bubbles; they differ in position and name.
    auto bubble =
        kit::Painted("Bubble", L::kBubbleSize, L::kBubbleSize, [] { return art::PaintBubble(L::kBubbleSize); });
    // Counted up before use, so the names run from "Bubble 1".
    int i = 0;
    for (const engine::Vector3& p : L::kBubbles) kit::AddSprite("Bubble " + std::to_string(++i), bubble, p, -5);
}

// Where the pet swims: waypoints around the tank and its centre.
void BuildWaypoints(MainParts& parts) {
    // Fills parts.waypoints in the order of L::kWaypoints and sets parts.tankCentre. BuildPet
    // hands both to the pet's movement, so this has to run before it.
    GameObject* waypoints = GameObject::Create("Waypoints");
    int i = 0;
    for (const engine::Vector3& p : L::kWaypoints) {
        // The nodes are named from zero, so a node's number matches its index in parts.waypoints.
        GameObject* node = GameObject::Create("Node" + std::to_string(i++), waypoints->transform());
        node->transform()->SetPosition(p);
        parts.waypoints.emplace_back(node->transform());
    }
    GameObject* centre = GameObject::Create("Center");
    // The centre is the same point the pet is placed at when it is built, so the pet starts there.
    centre->transform()->SetPosition(L::kPetPosition);
    parts.tankCentre = centre->transform();
}

// World points under the heads-up display where flights and stickers land.
void BuildFlightTargets(MainParts& parts) {
    // Empty objects that serve as positions. They live in the world, not on the canvas, because
    // what flies to them are world sprites; moving a counter on the canvas therefore means moving
    // its target in the layout too.
    GameObject* targets = GameObject::Create("HudTargets");
    auto target = [&](const char* name, engine::Vector3 at) {
        GameObject* go = GameObject::Create(name, targets->transform());
        go->transform()->SetPosition(at);
        return go;
    };
    GameObject* bar = target("ExpBar", L::kExpBarTarget);
    // The experience bar's target can also swell: BuildRewards fetches this tweener from the same
    // object for the stickers, so the two have to stay together.
    bar->AddComponent<game::ScaleTweener>();
    parts.expBarTarget = bar->transform();
    parts.coinsTarget = target("Coins", L::kCoinsTarget)->transform();
    parts.exploreTarget = target("Explore", L::kExploreTarget)->transform();
}

// The pet: the appearance catalogue first, then the pet whose bodies dress from it. Its root
// moves and takes touches; the model below carries the look and the motion.
void BuildPet(MainParts& parts) {
    // The skinner is filled before anything reads from it: the loop below registers its eggs and
    // emojis, the gacha's egg list is copied from it, and the rig is built after it.
    auto* skinner = GameObject::Create("Skinner")->AddComponent<game::Skinner>();
    content::pet::PetLooks::FillSkinner(*skinner);
    // The growth and the gacha load a type's egg by its path.
    for (const game::AxolotlType& type : skinner->axolotls) {
        // A path already in the registry is left alone. Resources outlive one build of the scene,
        // so building it a second time must not register the same egg again; a type without an egg
        // is skipped.
        const std::string path = game::ColorDataController::EggPath(type.iD);
        if (type.egg && !engine::Resources::IsRegistered(path))
            engine::Resources::Register<engine::Sprite>(path, type.egg);
        // The portrait and the colour window show a type by its emoji.
        const std::string emoji = game::ColorDataController::EmojiPath(type.iD);
        // The same rule as for the egg, checked on its own, so a type may have one picture without
        // the other.
        if (type.emoji && !engine::Resources::IsRegistered(emoji))
            engine::Resources::Register<engine::Sprite>(emoji, type.emoji);
    }
    // Copies the skinner's egg list, in its order, for the gacha's builder.
    parts.gachaEggs.assign(skinner->eggs.begin(), skinner->eggs.end());
    content::pet::PetRig rig = content::pet::PetLooks::BuildPet();
    GameObject* root = rig.root;
    root->tag = "Player";
    // Petting looks for the pet on this layer: BuildCare makes its mask from the same constant, so
    // a change here must go through L::kPetLayer.
    root->layer = L::kPetLayer;
    root->transform()->SetPosition(L::kPetPosition);
    root->AddComponent<game::PetInput>();
    auto* movement = root->AddComponent<game::PetBehaviour>();
    // The waypoints are handed over as they stand at this moment; nodes added to parts.waypoints
    // later are not part of this assignment.
    movement->positionNodes = parts.waypoints;
    movement->CenterPosition = parts.tankCentre;
    // Every age's body stands centred on the pet's root, so the centre is the same for all.
    movement->adultCenterLift = 0.f;
    movement->eggCenterLift = 0.f;
    // The growth shows the age's body; switching it off and on (a new adult) leaves the timers be.
    GameObject* growthObject = GameObject::Create("Growth", root->transform());
    // The growth sits on a child of its own, not on the root or on a body, so a body can be
    // switched off without switching off the component that decides which body shows.
    auto* growth = growthObject->AddComponent<game::ExperienceBehaviour>();
    // Runs up to and including ADULT, so the position in stage.bodies is the numeric value of the
    // age. The rig needs one body for each of these values, in the same order.
    for (int a = 0; a <= static_cast<int>(game::eAxolotlAge::ADULT); ++a)
        growth->stage.bodies.emplace_back(rig.ages[static_cast<std::size_t>(a)]);
    // Age zero is the egg. Its renderer is passed on when that body has a skin controller;
    // otherwise the field keeps its default.
    if (auto* skin = rig.ages[0]->GetComponent<game::PetSkinController>()) growth->stage.EggRenderer = skin->egg;
    parts.growth = growth;
    parts.petRoot = root;
    // The node that carries the motion. BuildCare hangs the dirt on it so that the dirt moves with
    // the body, and the rig has to keep a child at this path, as the result is used directly.
    parts.petBody = root->transform()->Find("Model/Action")->gameObject();
    parts.pet = rig.sprites;
}

engine::TextLabel* BuildCounter(const std::string& name, Transform* hud, const Box& box,
                                std::shared_ptr<engine::Sprite> icon) {
    // Builds one counter, an icon and a number, and returns the label so that the wallet can write
    // to it. The text "000" is what shows until then.
    GameObject* counter = kit::Panel(name, hud, box);
    kit::AddImage(kit::Panel("Icon", counter->transform(), L::kCounterIcon), std::move(icon));
    // CounterPulse finds this label by the path of names, such as "Coins/Count". Renaming the
    // label or the counter means changing the paths there as well.
    return kit::AddLabel("Count", counter->transform(), L::kCounterLabel, "000", L::kCounterTextSize);
}

// Both counters swell a moment at each change of the wallet.
engine::Animator* CounterPulse(GameObject* area) {
    // Builds the controller in code: a resting state and a pulse, both driven by the "Pressed"
    // trigger. The animator sits on the parent of both counters, so one trigger swells both
    // numbers.
    auto ctrl = std::make_shared<engine::AnimatorController>("Currency");
    ctrl->AddState("Idle", 1.f, true);
    // The scale starts at 1, peaks at the 0.4 mark and is back at 1 at the end, so going to rest
    // makes no visible jump. The same curve is used for both axes, which keeps the digits in
    // proportion.
    const engine::AnimationCurve pulse({{0.f, 1.f}, {0.4f, L::kCounterPulseScale}, {1.f, 1.f}});
    auto& pressed = ctrl->AddState("Pressed", L::kCounterPulseSeconds, false);
    for (const char* path : {"Coins/Count", "Gems/Count"}) pressed.AnimateLocalScale(path, pulse, pulse);
    ctrl->AddTrigger("Pressed");
    ctrl->AddTransition("Idle", "Pressed").When("Pressed").Duration(0.f);
    // A second change of the wallet during a pulse starts the pulse again; without this transition
    // the trigger would have no way out of the pressed state.
    ctrl->AddTransition("Pressed", "Pressed").When("Pressed").Duration(0.f);
    // Leaves when the state has played to its end, with no trigger needed.
    ctrl->AddTransition("Pressed", "Idle").ExitTime(1.f).Duration(0.f);
    auto* animator = area->AddComponent<engine::Animator>();
    animator->runtimeAnimatorController = std::move(ctrl);
    return animator;
}

// A full-height column as wide as the tank, centred: in a window wider than the tank the
// interface stays over the tank instead of running to the window's edges.
void KeepInTankColumn(Transform* t) {
    // The transform must belong to an interface object, as those made by kit::Fill do; the cast
    // isn't checked.
    auto* rt = static_cast<engine::RectTransform*>(t);
    // Both anchors share x = 0.5, so the width in sizeDelta is a fixed one. Vertically they run
    // from 0 to 1, so a height of 0 in sizeDelta means exactly the parent's height.
    rt->anchorMin = {0.5f, 0.f};
    rt->anchorMax = {0.5f, 1.f};
    rt->pivot = {0.5f, 0.5f};
    rt->anchoredPosition = {0.f, 0.f};
    rt->sizeDelta = {kit::kReferenceResolution.x, 0.f};
}

// The interface canvas and its groups: the counters, the upper buttons and the lower (care)
// buttons, all under the main interface that the tutorials and menus hide.
void BuildHud(MainParts& parts) {
    // Creates the groups that the rest of the interface hangs from, so it runs before the care
    // buttons, the growth and the food menu. Hiding a group hides what is under it, which is why
    // counters, upper and lower buttons are kept apart.
    GameObject* canvas = kit::RootCanvas("HUD", kHudSortingOrder);
    parts.hud = canvas->transform();
    parts.mainUI = kit::Fill("MainUI", parts.hud)->transform();
    KeepInTankColumn(parts.mainUI);
    parts.moneysUI = kit::Fill("MoneysUI", parts.mainUI)->transform();
    parts.upperButtons = kit::Fill("UpperButtons", parts.mainUI)->transform();
    parts.lowerButtons = kit::Fill("LowerButtons", parts.mainUI)->transform();
    parts.activities = kit::Fill("Activities", parts.mainUI);
    // Starts closed. BuildFoodMenu fills it while it is inactive, and the food button's listener
    // passes it to the feeding behaviour to be opened.
    GameObject* foodMenu = kit::Fill("FoodMenu", parts.mainUI->transform());
    foodMenu->SetActive(false);
    parts.foodMenu = foodMenu;

    // The wallet's component sits on the group of the counters, the same object the pulse animator
    // goes on.
    auto* wallet = parts.moneysUI->gameObject()->AddComponent<game::CurrencyArea>();
    wallet->coinLabel = BuildCounter("Coins", parts.moneysUI, L::kCoins,
                                     kit::Painted("Coin", 96, 96, [] { return art::PaintCoin(96); }));
    wallet->gemLabel =
        BuildCounter("Gems", parts.moneysUI, L::kGems, kit::Painted("Gem", 96, 96, [] { return art::PaintGem(96); }));
    wallet->CurrencyAnimator = CounterPulse(parts.moneysUI->gameObject());

    GameObject* bar = kit::Panel("ExperienceBar", parts.upperButtons, L::kExperienceBar);
    kit::AddImage(bar, kit::Painted(
                           "BarFrame", 64, 32, [] { return art::PaintBarFrame(64, 32); }, 16));
    // The fill sits inside the frame's rim, painted at its own size so its rounded ends keep their
    // shape as it grows.
    GameObject* fillObject = kit::Fill("Fill", bar->transform());
    auto* fillRect = static_cast<engine::RectTransform*>(fillObject->transform());
    // The rectangle is stretched over the frame, so a negative size shrinks it: an inset of 5
    // gives -10, which leaves 5 free on each side.
    fillRect->sizeDelta = {-2.f * L::kExperienceInset, -2.f * L::kExperienceInset};
    // The painted size repeats the rectangle's size in whole pixels. A bar 300 wide with an inset
    // of 5 gives 290. If one changes without the other, the rounded ends are stretched.
    constexpr int fillW = static_cast<int>(L::kExperienceBar.size.x - 2.f * L::kExperienceInset);
    constexpr int fillH = static_cast<int>(L::kExperienceBar.size.y - 2.f * L::kExperienceInset);
    auto* fill =
        kit::AddImage(fillObject, kit::Painted("BarFill", fillW, fillH, [] { return art::PaintBarFill(fillW, fillH); }),
                      L::kExperienceColor);
    // A filled image is cut off at fillAmount, from 0 for empty to 1 for full, instead of being
    // scaled. It starts empty, and BuildGrowth gives it to the growth to drive.
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::FillMethod::Horizontal;
    fill->fillAmount = 0.f;
    parts.experienceFill = fill;

    auto* evolve = kit::AddButton("EvolveButton", parts.upperButtons, L::kEvolveButton,
                                  kit::Painted(
                                      "EvolveFace", 120, 60,
                                      [] {
                                          const auto& pal = art::Palette::Aquarium();
                                          return art::PaintRoundedPanel(120, 60, 26.f, pal.accent, pal.white);
                                      },
                                      28));
    kit::AddLocalizedLabel("Label", evolve->transform(), {{0.5f, 0.5f}, {0.f, 0.f}, L::kEvolveButton.size},
                           game::Game::rowIds::Evolve, L::kEvolveTextSize);
    // The click itself is bound in BuildGrowth, once the growth and the button both exist.
    evolve->SetInteractable(false); // lit when experience reaches the age's threshold
    parts.evolveButton = evolve;

    parts.bookButton = kit::AddButton(
        "BookButton", parts.upperButtons, L::kBookButton,
        kit::Painted("BookFace", 128, 128, [] { return art::PaintRoundButton(128, art::ColorF::Hex(0x7FC8A9)); }),
        kit::Painted("Book", 128, 128, [] { return art::PaintBook(128); }), 0.8f);
}

// One row of the table the care buttons are built from: the object's name, where the button is
// stored, the need its ring shows, the colour of face and ring, and the function that paints its
// icon.
struct CareButton {
    const char* name;
    // A pointer to a member of MainParts, so that one loop can fill four different fields.
    engine::Handle<engine::Button> MainParts::*slot;
    eAxolotlStat stat;
    Color color;
    // Takes the size in pixels and returns a square picture of that size.
    engine::PixelBuffer (*icon)(int);
};
// The order of the rows is the order on screen, and a row's index is its position. BuildTutorial
// relies on love being 0 and food being 1 when it places its hands, and on the shower coming next.
const CareButton kCareButtons[] = {
    {"LoveButton", &MainParts::loveButton, eAxolotlStat::LOVE, L::kLoveColor, &art::PaintHandIcon},
    {"FoodButton", &MainParts::foodButton, eAxolotlStat::FOOD, L::kFoodColor, &art::PaintFoodIcon},
    {"ShowerButton", &MainParts::showerButton, eAxolotlStat::CLEAN, L::kCleanColor, &art::PaintShowerIcon},
    {"SleepButton", &MainParts::sleepButton, eAxolotlStat::SLEEP, L::kSleepColor, &art::PaintMoonIcon},
};

// Each care button wears a ring that fills with its need; the ring is the button's child, so it
// hides with it.
void BuildCareButtons(MainParts& parts) {
    // The number of rows also goes into CareButtonX, so adding a row moves the other buttons to
    // make room.
    const int n = static_cast<int>(std::size(kCareButtons));
    // The ring is painted once and tinted with each need's colour when it is added.
    auto ring = kit::Painted("NeedRing", 128, 128, [] { return art::PaintNeedRing(128); });
    for (int i = 0; i < n; ++i) {
        const CareButton& care = kCareButtons[i];
        const Vector2 at{L::CareButtonX(i, n), L::kCareButtonBottom};
        // Copied out of the row so that the painting lambdas below can capture plain values and
        // don't depend on the loop's reference.
        auto paintIcon = care.icon;
        const Color face = care.color;
        auto* button = kit::AddButton(
            care.name, parts.lowerButtons, {{0.5f, 0.f}, at, {L::kCareButtonSize, L::kCareButtonSize}},
            kit::Painted(std::string(care.name) + "Face", 128, 128,
                         [face] {
                             // The face is painted opaque whatever alpha the need's colour has.
                             return art::PaintRoundButton(128, art::ColorF{face.r, face.g, face.b, 1.f});
                         }),
            kit::Painted(std::string(care.name) + "Icon", 128, 128, [paintIcon] { return paintIcon(128); }));
        // Stores the button in the field named by the row, for instance parts.loveButton for the
        // first one.
        parts.*care.slot = button;
        // Centred on the button and larger by kNeedRingGrow in total, so the ring reaches half of
        // that beyond each edge.
        GameObject* ringObject = kit::Panel(
            std::string(care.name) + "Ring", button->transform(),
            {{0.5f, 0.5f}, {0.f, 0.f}, {L::kCareButtonSize + L::kNeedRingGrow, L::kCareButtonSize + L::kNeedRingGrow}});
        auto* fill = kit::AddImage(ringObject, ring, care.color);
        fill->type = engine::Image::Type::Filled;
        fill->fillMethod = engine::FillMethod::Radial360;
        // Needs run from 0 to 100 and the fill from 0 to 1, so a need of 75 starts the ring at
        // 0.75. UpdateButtonBar holds the same image and need for the changes that follow.
        fill->fillAmount = game::AxolotlStats::GetStat(care.stat) / 100.f;
        auto* bar = ringObject->AddComponent<game::UpdateButtonBar>();
        bar->stat = care.stat;
        bar->imageToFill = fill;
    }
}

// Petting, the shower and sleep: each care button starts its action; the actions reach the
// pet, its timers and the tank's props.
void BuildCare(MainParts& parts) {
    // Builds the behaviours for petting, feeding, the shower and sleep together with their props.
    // It needs the timers, the pet and the care buttons, and leaves parts.feeding and
    // parts.showerhead for later builders.
    GameObject* care = GameObject::Create("Care");

    GameObject* hand = kit::AddSprite("PettingHand",
                                      kit::Painted("PettingHand", L::kPettingHandSize, L::kPettingHandSize,
                                                   [] { return art::PaintHandIcon(L::kPettingHandSize); }),
                                      {0.f, 0.f, 0.f}, 20);
    // Hidden until the petting behaviour, which holds it, shows it.
    hand->SetActive(false);
    auto* love = GameObject::Create("Love", care->transform())->AddComponent<game::LoveBehaviour>();
    love->loveTimer = parts.loveTimer;
    love->pettingHand = hand;
    // A mask with the one bit of the pet's layer set: layer 8 would give 1 << 8 = 256. Passing the
    // layer's number itself would select other layers.
    love->mascara = 1 << L::kPetLayer;
    OnClick(parts.loveButton, engine::Handle<game::LoveBehaviour>(love), &game::LoveBehaviour::Trigger);

    // Created here without its menu. BuildFoodMenu completes it and BuildGrowth refers to it, so
    // both run after this.
    parts.feeding = GameObject::Create("Feeding", care->transform())->AddComponent<game::HungerBehaviour>();

    // The shower: a head that follows the finger with its stream of drops, which wash the gunk
    // away. The behaviour parks its anchor off screen; the head is drawn on the stream, so it
    // shows over the pet while the shower is open and goes with the finger.
    GameObject* head = GameObject::Create("Showerhead");
    // The anchor starts at the behaviour's own startY, so scene and behaviour agree on where it is
    // parked.
    head->transform()->SetPosition({0.f, game::ShowerheadBehaviour::startY, 0.f});
    auto* shower = GameObject::Create("Shower", care->transform())->AddComponent<game::ShowerheadBehaviour>();
    shower->showerhead = head->transform();
    auto gunk = kit::Painted("Gunk", L::kGunkSize, L::kGunkSize, [] { return art::PaintGunk(L::kGunkSize); });
    // One patch of dirt for each age, all with the same picture. They hang on the pet's body, so
    // they follow its motion, and start hidden because the shower behaviour holds them and decides
    // which to show.
    for (auto* ageDirt : {&shower->babyDirt, &shower->childDirt, &shower->adultDirt}) {
        GameObject* dirt = kit::AddSprite("Dirt", gunk, {0.f, 0.f, 0.f}, 2, parts.petBody->transform());
        dirt->SetActive(false);
        ageDirt->emplace_back(dirt);
    }
    parts.showerhead = shower;
    // The clean timer was made long before the shower, so the link back to it is closed here.
    if (auto* clean = parts.cleanTimer.Get()) clean->showerhead = shower;

    // The stream of drops and the drawn head are one object under the anchor, so activating or
    // deactivating the stream does the same for the head.
    GameObject* stream = GameObject::Create("Drops", head->transform());
    auto* ps = stream->AddComponent<engine::ParticleSystem>();
    ps->main.playOnAwake = false;
    // The drops start at rest and gravity alone pulls them down, so they fall straight.
    ps->main.startSpeed = 0.f;
    ps->main.startLifetime = 3.f;
    ps->main.startSize = 0.25f;
    ps->main.startColor = Color{0.75f, 0.92f, 1.f, 0.9f};
    ps->main.gravityModifier = 1.f;
    // Simulated in the world, so drops already falling keep to their own path when the finger
    // moves the head sideways.
    ps->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    // Ten drops a second that live three seconds make about 30 alive at once, which bounds the
    // cost of the effect.
    ps->emission.rateOverTime = 10.f;
    ps->shape.shapeType = engine::ParticleSystemShapeType::Edge;
    ps->shape.radius = 0.4f;
    ps->trigger.enabled = true;
    // The drops are tested against the pet's collider, so the rig must put a collider on its root.
    // Without one the system has nothing to report hits on.
    ps->trigger.AddCollider(parts.petRoot->GetComponent<engine::Collider2D>());
    auto* drops = stream->AddComponent<game::ManageDropParticles>();
    drops->ps = ps;
    drops->showerheadBehaviour = shower;
    // The same height that places the stream over the pet when the shower opens, so that the head
    // doesn't jump when the finger takes over.
    drops->offset = L::kShowerStreamHeight;
    kit::AddSprite("Head",
                   kit::Painted("Showerhead", L::kShowerheadSize, L::kShowerheadSize,
                                [] { return art::PaintShowerhead(L::kShowerheadSize); }),
                   {0.f, L::kShowerheadAboveStream, 0.f}, 18, stream->transform());
    // Switched off after it has been set up in full; the clean behaviour's events turn it on and
    // off from here on.
    stream->SetActive(false);

    auto* clean = GameObject::Create("Clean", care->transform())->AddComponent<game::CleanBehaviour>();
    clean->showerhead = shower;
    clean->cleanTimer = parts.cleanTimer;
    clean->dropManager = drops;
    // The listeners below keep handles, not pointers, because they may run after the objects have
    // been destroyed.
    engine::Handle<GameObject> streamHandle(stream);
    // The stream comes on after the frame of the button's click, so the lift that ended the click
    // is not taken for the lift that ends the shower.
    engine::Handle<GameObject> petHandle = parts.petRoot;
    clean->onTriggerCleanEvent.AddListener([streamHandle, petHandle] {
        // The handles are captured a second time because the posted function runs later, when the
        // listener's own frame is gone.
        engine::MainThreadQueue::Post([streamHandle, petHandle] {
            auto* s = streamHandle.Get();
            // The stream may have gone between the click and the posted call.
            if (!s) return;
            // The head waits over the pet until a finger takes it.
            if (auto* pet = petHandle.Get()) {
                const engine::Vector3 p = pet->transform()->position();
                // Takes x and y from the pet and keeps the stream's own depth. With the pet at y =
                // -1 and a stream height of 3, the head waits at y = 2.
                s->transform()->SetPosition({p.x, p.y + L::kShowerStreamHeight, s->transform()->position().z});
            }
            s->SetActive(true);
        });
    });
    // Hiding needs no delay, unlike showing: no click has to be kept away from a stream that is
    // going off.
    clean->onFinishCleanEvent.AddListener([streamHandle] {
        if (auto* s = streamHandle.Get()) s->SetActive(false);
    });
    OnClick(parts.showerButton, engine::Handle<game::CleanBehaviour>(clean), &game::CleanBehaviour::Trigger);

    // Sleep dims the tank and lays the pet on the floor.
    GameObject* nightCanvas = kit::RootCanvas("NightLight", kNightSortingOrder);
    // With no sprite the image is a flat colour that fills the canvas, which makes the whole view
    // darker.
    kit::AddImage(kit::Fill("Dim", nightCanvas->transform()), nullptr, L::kNightLight);
    nightCanvas->SetActive(false);
    GameObject* floor = GameObject::Create("SleepFloor", care->transform());
    // A single point serves both as the floor position and as the target of the sleep behaviour,
    // so moving it changes both.
    floor->transform()->SetPosition(L::kSleepFloor);
    auto* sleep = GameObject::Create("Sleep", care->transform())->AddComponent<game::SleepBehaviour>();
    sleep->sleepTimer = parts.sleepTimer;
    sleep->nightLight = nightCanvas;
    sleep->floorPos = floor->transform();
    sleep->target = floor->transform();
    sleep->pet = parts.petRoot;
    OnClick(parts.sleepButton, engine::Handle<game::SleepBehaviour>(sleep), &game::SleepBehaviour::Trigger);
}

// The growth's interface: the bar and the evolve button, the ten tap markers over the pet.
void BuildGrowth(MainParts& parts) {
    // Completes the growth that BuildPet created, now that the bar, the button and the feeding
    // exist. The handle is used without a check, so BuildPet has to come first.
    auto* growth = parts.growth.Get();
    growth->bar.evoBarFill = parts.experienceFill;
    growth->evolve.evolutionButton = parts.evolveButton;
    // The sparkle glows behind the button, so its label stays readable.
    GameObject* sparkle =
        kit::Panel("EvolveParticles", parts.upperButtons,
                   {L::kEvolveButton.anchor, L::kEvolveButton.position + Vector2{0.f, L::kEvolveButton.size.y * 0.2f},
                    L::kEvolveButton.size * 1.4f});
    kit::AddImage(sparkle, kit::Painted("Sparkle", 96, 96, [] { return art::PaintStar(96); }));
    // Later siblings are drawn over earlier ones. The sparkle was added last; taking the button's
    // index pushes the button one place on. With the bar at 0 and the button at 1, the sparkle
    // lands at 1 and the button moves to 2.
    sparkle->transform()->SetSiblingIndex(parts.evolveButton->transform()->GetSiblingIndex());
    sparkle->SetActive(false);
    growth->evolve.evolutionButtonParticles = sparkle;
    GameObject* arrow = kit::Panel("EvolveArrow", parts.upperButtons, L::kEvolveArrow);
    kit::AddImage(arrow, kit::Painted("EvolveArrowSprite", 96, 96,
                                      [] { return art::PaintArrow(96, art::Palette::Aquarium().accent); }));
    arrow->transform()->SetLocalEulerAngles({0.f, 0.f, 180.f}); // below the button, pointing up at it
    arrow->SetActive(false);
    growth->evolve.evolveArrow = arrow;
    // The markers hang on the canvas itself and not under the main interface, so they can stay
    // visible while that is hidden.
    GameObject* markers = kit::Panel("EvolutionSteps", parts.hud, L::kEvolutionSteps);
    auto lit = kit::Painted("StepLit", 64, 64, [] { return art::PaintStar(64); });
    auto dark = kit::Painted("StepDark", 64, 64, [] { return art::PaintBubble(64); });
    const int n = game::ExperienceBehaviour::tapsToEvolve;
    for (int i = 0; i < n; ++i) {
        // Spreads the markers evenly around the middle. With ten of them the first lies at -4.5
        // spacings and the last at +4.5. Dividing by 2.f matters, since whole-number division
        // would give 4 and shift the row.
        const Box box{{0.5f, 0.5f},
                      {(static_cast<float>(i) - (n - 1) / 2.f) * L::kEvolutionStepSpacing, 0.f},
                      {L::kEvolutionStepSize, L::kEvolutionStepSize}};
        GameObject* on = kit::Panel("Step" + std::to_string(i), markers->transform(), box);
        kit::AddImage(on, lit);
        on->SetActive(false);
        // The dark marker has the same box as the lit one, so swapping the two looks like one
        // marker lighting up.
        GameObject* off = kit::Panel("StepDark" + std::to_string(i), markers->transform(), box);
        kit::AddImage(off, dark);
        off->SetActive(false);
        // Both lists grow together, so index i means the same step in each.
        growth->evolve.evolutionSteps.emplace_back(on);
        growth->evolve.evolutionStepsDark.emplace_back(off);
    }
    growth->hungBehRef = parts.feeding;
    OnClick(parts.evolveButton, parts.growth, &game::ExperienceBehaviour::SetEvolutionState);
}

// The food menu over the care buttons: each slot holds a food the player drags to the pet.
void BuildFoodMenu(MainParts& parts) {
    // Fills the menu made in BuildHud and ties it to the feeding behaviour made in BuildCare; both
    // have to exist by now.
    GameObject* menu = parts.foodMenu.Get();
    auto* store = menu->AddComponent<game::FoodStore>();
    auto* feeding = parts.feeding.Get();
    feeding->menu = menu;
    store->hungerRef = feeding;
    // Each slot is a bubble the food floats in; an empty slot is an empty bubble, not a blank disc.
    auto slotFace = kit::Painted("FoodSlot", 128, 128, [] { return art::PaintBubble(128); });
    auto food = kit::Painted("Food", 128, 128, [] { return art::PaintFoodIcon(128); });
    // Everything for a slot is a direct child of the menu and shares the slot's box. The food is
    // not a child of its bubble, so the bubble stays in place while the food is dragged away.
    for (int i = 0; i < L::kFoodSlots; ++i) {
        const Box box{{0.5f, 0.f}, {L::FoodSlotX(i), L::kFoodSlotBottom}, {L::kFoodSlotSize, L::kFoodSlotSize}};
        GameObject* slot = kit::Panel("Slot" + std::to_string(i), menu->transform(), box);
        kit::AddImage(slot, slotFace);
        GameObject* foodObject = kit::Panel("Food" + std::to_string(i), menu->transform(), box);
        auto* image = kit::AddImage(foodObject, food, Color::white(), true);
        auto* drag = foodObject->AddComponent<game::DragFood>();
        drag->isFree = i == L::kFreeFoodSlot;
        // The free slot costs nothing and its label is left blank; the others show and charge
        // L::kFoodPrice. The label is set once here, from the same flag as the price.
        drag->price = drag->isFree ? 0 : L::kFoodPrice;
        // The drag keeps the bubble's transform, which stays where the food began.
        drag->startTrans = slot->transform();
        drag->FoodRenderer = image;
        drag->hungBehavRef = feeding;
        drag->priceText = kit::AddLabel("Price", foodObject->transform(), L::kFoodPriceLabel,
                                        drag->isFree ? "" : std::to_string(L::kFoodPrice), L::kFoodPriceSize);
        // The behaviour's and the store's lists each get one entry per pass, so index i is the
        // same slot in foods, dragFoods, noFoodButtons and freeFoodStuff. An entry left out for
        // one slot would shift the ones after it.
        feeding->foods.emplace_back(foodObject);
        store->dragFoods.emplace_back(drag);
        // Lies over the slot with a button but no picture, so that it can take a tap there when it
        // is switched on.
        GameObject* empty = kit::Panel("NoFood" + std::to_string(i), menu->transform(), box);
        empty->AddComponent<engine::Button>();
        empty->SetActive(false);
        store->noFoodButtons.emplace_back(empty);
        // A star at the slot's upper right: for a slot of size 100 it sits 35 to the right of and
        // 70 above the slot's own position.
        GameObject* free = kit::Panel(
            "FreeFood" + std::to_string(i), menu->transform(),
            {{0.5f, 0.f}, box.position + Vector2{L::kFoodSlotSize * 0.35f, L::kFoodSlotSize * 0.7f}, {40.f, 40.f}});
        kit::AddImage(free, kit::Painted("FreeStar", 64, 64, [] { return art::PaintStar(64); }));
        free->SetActive(false);
        store->freeFoodStuff.emplace_back(free);
    }
    engine::Handle<game::HungerBehaviour> feedingRef(feeding);
    engine::Handle<GameObject> menuRef(menu);
    // Two calls and an argument are needed, so this doesn't go through OnClick. The order matters
    // to the wiring: the feeding is triggered first and the menu is handed to it after that.
    parts.foodButton->onClick.AddListener([feedingRef, menuRef] {
        if (!feedingRef) return;
        feedingRef->Trigger();
        feedingRef->EnableUI(menuRef.Get());
    });
}

// Reward flights and the experience stickers, landing on the heads-up display.
void BuildRewards(MainParts& parts) {
    // Sets up the two systems that send pictures to the display. The targets come from
    // BuildFlightTargets, which has to run earlier.
    auto* particles = GameObject::Create("Particles")->AddComponent<game::ParticleManager>();
    // Targets are picked by index: 0 to 2 are the experience bar, 3 the coins and 4 the explore
    // point. New ones belong at the end, so that the existing numbers keep their meaning.
    particles->ParticleTargets = {parts.expBarTarget, parts.expBarTarget, parts.expBarTarget, parts.coinsTarget,
                                  parts.exploreTarget};
    // Also a list by position: white, then love, food, sleep and clean. This differs from the care
    // buttons' table, where the shower comes before sleep.
    particles->particleColors = {Color::white(), L::kLoveColor, L::kFoodColor, L::kSleepColor, L::kCleanColor};
    // Callers pick by index: 1 the experience drop, 4 the coin, 5 the gem.
    particles->ParticleSprites = {
        kit::Painted("FlightStar", 64, 64, [] { return art::PaintStar(64); }),
        kit::Painted("FlightHeart", 64, 64, [] { return art::PaintHeart(64, art::Palette::Aquarium().heart); }),
        kit::Painted("FlightStar2", 64, 64, [] { return art::PaintStar(64); }),
        kit::Painted("FlightBubble", 64, 64, [] { return art::PaintBubble(64); }),
        kit::Painted("FlightCoin", 64, 64, [] { return art::PaintCoin(64); }),
        kit::Painted("FlightGem", 64, 64, [] { return art::PaintGem(64); })};
    auto* stickers = GameObject::Create("Stickers")->AddComponent<game::StickerController>();
    stickers->stickerTarget = parts.expBarTarget;
    // Taken from the same object as the sticker's target, so the thing that swells is the place
    // where the sticker lands.
    stickers->barTween = parts.expBarTarget->GetComponent<game::ScaleTweener>();
    stickers->coinSprite = kit::Painted("StickerCoin", 96, 96, [] { return art::PaintCoin(96); });
    // The coin is painted once and used twice, as coinSprite and as entry 1 of the list, so
    // coinSprite has to be set first.
    stickers->sprites = {kit::Painted("StickerStar", 96, 96, [] { return art::PaintStar(96); }), stickers->coinSprite,
                         kit::Painted("StickerGem", 96, 96, [] { return art::PaintGem(96); })};
}

// The switchboard over the interface; it registers itself before the tutorial manager starts.
void BuildSwitchboard(MainParts& parts) {
    // Sits on the canvas object, above the groups it switches, so hiding the main interface
    // doesn't switch off the component that has to show it again.
    auto* canvas = parts.hud->gameObject()->AddComponent<game::CanvasManager>();
    parts.canvas = canvas;
    // Gets the groups from BuildHud and the buttons from BuildCareButtons, so it has to run after
    // both.
    canvas->hud.mainUI = parts.mainUI->gameObject();
    canvas->hud.moneysUI = parts.moneysUI->gameObject();
    canvas->hud.foodMenu = parts.foodMenu;
    canvas->hud.uppperButtons = parts.upperButtons->gameObject();
    canvas->hud.LowerButtons = parts.lowerButtons->gameObject();
    canvas->hud.bookButton = parts.bookButton->gameObject();
    canvas->hud.realBookButton = parts.bookButton;
    canvas->care.evoButton = parts.evolveButton;
    canvas->care.loveButton = parts.loveButton;
    canvas->care.foodButton = parts.foodButton;
    canvas->care.showerButton = parts.showerButton;
    canvas->care.sleepButton = parts.sleepButton;
    // Feeding holds the camera on the tank.
    canvas->hooks.stopCameraFollow = [] {
        if (auto* drag = game::CameraDrag::instance.Get()) drag->followTarget = false;
    };
}

// A hint bubble over a care button, on the button itself: it draws with the interface, under the
// release, the gacha and the reveal, and hides when the button does.
GameObject* HintBubble(const std::string& name, engine::Button* button) {
    // Centred on its button as a child. The button is dereferenced at once, so the caller must
    // pass one that exists.
    GameObject* go =
        kit::Panel(name, button->transform(), {{0.5f, 0.5f}, {0.f, 0.f}, {L::kBubbleHintSize, L::kBubbleHintSize}});
    kit::AddImage(go, kit::Painted("HintBubble", 128, 128, [] { return art::PaintBubble(128); }));
    go->SetActive(false);
    return go;
}

// A hidden hint in the world, drawn at order 30 and so above the tank's other sprites. The
// position is a world position as long as the hint isn't given a parent.
GameObject* WorldHint(const std::string& name, std::shared_ptr<engine::Sprite> sprite, engine::Vector3 at) {
    GameObject* go = kit::AddSprite(name, std::move(sprite), at, 30);
    go->SetActive(false);
    return go;
}

// The first tutorial: a text box that types each line, arrows and hands that point the way,
// and bubbles over the care buttons. The tutorial's own object decides at start whether it runs.
void BuildTutorial(MainParts& parts) {
    // Builds the tutorial's canvas, its manager and the tutorial itself, then hands over the
    // things they point at. It reads the care buttons, the pet, the activities and the showerhead
    // from parts, so it comes late in the build.
    const int n = static_cast<int>(std::size(kCareButtons));
    GameObject* canvas = kit::RootCanvas("TutorialCanvas", kTutorialSortingOrder);
    // The manager holds this overlay as its firstTutorial, and the tutorial's own object is a
    // child of it. Switching the overlay off therefore makes the whole tutorial inactive, apart
    // from the hints placed in the world.
    GameObject* overlay = kit::Fill("FirstTutorial", canvas->transform());
    KeepInTankColumn(overlay->transform());
    GameObject* popUp = kit::Fill("PopUp", overlay->transform());
    popUp->SetActive(false);
    GameObject* dialog = kit::Panel("Dialog", popUp->transform(), L::kTutorialDialog);
    const auto& pal = art::Palette::Aquarium();
    kit::AddImage(dialog, kit::Painted(
                              "DialogBox", 96, 96,
                              [] {
                                  const auto& p = art::Palette::Aquarium();
                                  return art::PaintRoundedPanel(96, 96, 30.f, p.cream, p.panelBorder);
                              },
                              40));
    // The label starts empty because AnimatedGameText, which sits on the same object, types the
    // lines into it.
    auto* label = kit::AddLabel("Text", dialog->transform(), L::kTutorialText, "", L::kTutorialTextSize,
                                Color::FromRgba8(pal.text.ToRgba8()));
    label->fontMaterialIndex = 0;
    auto* text = label->gameObject()->AddComponent<game::AnimatedGameText>();
    text->label = label;
    text->DelayTime = L::kTutorialTypingSeconds;
    auto arrowSprite =
        kit::Painted("Arrow", 96, 96, [] { return art::PaintArrow(96, art::Palette::Aquarium().accent); });
    // Two arrows share one place in the dialog: this one belongs to the typing text and starts
    // hidden, while the dialog's own arrow shows whenever the dialog does.
    GameObject* textArrow = kit::Panel("Arrow", dialog->transform(), L::kTutorialArrow);
    kit::AddImage(textArrow, arrowSprite);
    textArrow->SetActive(false);
    text->Arrow = textArrow;
    GameObject* dialogArrow = kit::Panel("DialogArrow", dialog->transform(), L::kTutorialArrow);
    kit::AddImage(dialogArrow, arrowSprite);
    GameObject* next = kit::Panel("Next", dialog->transform(), L::kTutorialNext);
    kit::AddImage(next, kit::Painted(
                            "NextFace", 120, 60,
                            [] {
                                const auto& p = art::Palette::Aquarium();
                                return art::PaintRoundedPanel(120, 60, 26.f, p.accent, p.white);
                            },
                            28));
    kit::AddLocalizedLabel("Label", next->transform(), {{0.5f, 0.5f}, {0.f, 0.f}, L::kTutorialNext.size},
                           game::Game::rowIds::Next, L::kTutorialNextSize);

    auto pointing = kit::Painted("PointingHand", L::kPointingHandSize, L::kPointingHandSize,
                                 [] { return art::PaintPointingHand(L::kPointingHandSize); });
    // Makes a hint on the overlay that starts hidden. Unlike the hands over the tank, these are
    // placed with canvas boxes, because they point at parts of the interface.
    auto uiHint = [&](const std::string& name, const Box& box, std::shared_ptr<engine::Sprite> sprite) {
        GameObject* go = kit::Panel(name, overlay->transform(), box);
        kit::AddImage(go, std::move(sprite));
        go->SetActive(false);
        return go;
    };
    GameObject* signalArrow = uiHint("SignalArrow", L::kSignalArrow, arrowSprite);
    signalArrow->transform()->SetLocalEulerAngles({0.f, 0.f, 180.f}); // under the bar, pointing up at it
    GameObject* showerArrow = uiHint("ShowerArrow", L::kShowerArrow, arrowSprite);
    GameObject* gachaHand = uiHint("GachaHand", L::kGachaHand, pointing);

    auto* manager = GameObject::Create("TutorialManager")->AddComponent<game::TutorialManager>();
    manager->firstTutorial = overlay;
    manager->mainUI = parts.mainUI->gameObject();
    manager->loveBubble = HintBubble("LoveBubble", parts.loveButton.Get());
    manager->feedBubble = HintBubble("FeedBubble", parts.foodButton.Get());
    manager->showerBubble = HintBubble("ShowerBubble", parts.showerButton.Get());
    manager->pearltle = parts.pearltle;

    // Added to a button's place in the world, so the hand floats above the button instead of
    // covering it.
    const engine::Vector3 above{0.f, L::kHintAboveButton, 0.f};
    auto* tutorial = GameObject::Create("Tutorial", overlay->transform())->AddComponent<game::FirstTutorial>();
    tutorial->popUp = popUp;
    tutorial->dialog = dialog;
    tutorial->dialogArrow = dialogArrow;
    tutorial->nextButtonPanel = next;
    tutorial->animText = text;
    // The index is the button's row in the care buttons' table: 0 is love here and 1 is food in
    // the next hint. Reordering that table would send the hands to the wrong buttons.
    tutorial->tutorialHand = WorldHint("TutorialHand", pointing, L::CareButtonWorld(0, n) + above);
    tutorial->foodHand = WorldHint("FoodHand", pointing, L::CareButtonWorld(1, n) + above);
    // The hand walks along the care buttons: love, then food, then the shower.
    tutorial->feedHandShift = L::kCareButtonSpacing / kit::kPixelsPerUnit;
    // The spacing is in canvas pixels and the hand moves in world units, so it is divided by the
    // pixels per unit: a spacing of 150 at 100 pixels per unit is a step of 1.5.
    tutorial->showerHandShift = L::kCareButtonSpacing / kit::kPixelsPerUnit;
    // The tap hint goes with the pet (adult or egg), its fingertip on the pet's middle.
    tutorial->evoTap = WorldHint("EvoTap", pointing, L::kEvoTapOffset);
    // Passing false keeps the local position, so the offset given above now counts from the pet's
    // root. With true the hint would stay at that place in the world and keep its distance from
    // there.
    tutorial->evoTap->transform()->SetParent(parts.petRoot->transform(), false);
    tutorial->signalArrow = signalArrow;
    tutorial->showerArrow = showerArrow;
    tutorial->gachaHand = gachaHand;
    // This object and the next carry no picture or behaviour and start inactive; they give the
    // tutorial real objects to hold in these two fields.
    GameObject* retry = GameObject::Create("RetryGacha");
    retry->SetActive(false);
    tutorial->retryButtonGacha = retry;
    GameObject* dirtPassing = GameObject::Create("DirtPassing");
    dirtPassing->SetActive(false);
    tutorial->dirtPassing = dirtPassing;
    tutorial->activities = parts.activities;
    tutorial->showerhead = parts.showerhead;
}

} // namespace

// Runs the builders in the order of their dependencies: waypoints and flight targets before the
// pet, the display before its buttons, and the care actions before the growth and the food menu,
// which need parts.feeding. The parts are local and end with this call, so whatever must last is
// stored in components or captured by value in listeners. A new builder goes after the ones that
// fill the fields it reads.
void MainScene::Build(engine::Scene&) {
    MainParts parts;
    BuildCamera();
    BuildManagers(parts);
    BuildTank();
    BuildWaypoints(parts);
    BuildFlightTargets(parts);
    BuildPet(parts);
    // The event system and the input hook are in place before the first canvas and button are
    // built.
    kit::EventSystemObject();
    engine::InputModule::EnsureFrameHook();
    BuildHud(parts);
    BuildCareButtons(parts);
    BuildCare(parts);
    BuildGrowth(parts);
    BuildFoodMenu(parts);
    BuildRewards(parts);
    // Runs once the interface's groups and buttons are complete, and fills parts.canvas for the
    // builders after it.
    BuildSwitchboard(parts);
    mainscene::BuildBook(parts);
    mainscene::BuildRelease(parts);
    mainscene::BuildGacha(parts);
    mainscene::BuildReveal(parts);
    mainscene::BuildChests(parts);
    mainscene::BuildTreasures(parts);
    mainscene::BuildShop(parts);
    mainscene::BuildDailyReward(parts);
    mainscene::BuildAdOffers(parts);
    mainscene::BuildMarkets(parts);
    mainscene::BuildSettings(parts);
    mainscene::BuildAxolog(parts);
    mainscene::BuildDecorations(parts);
    mainscene::BuildHabitats(parts);
    mainscene::BuildMinigames(parts);
    mainscene::BuildParty(parts);
    mainscene::BuildEndGameTank(parts);
    mainscene::BuildPromoCodes(parts);
    mainscene::BuildPromoHooks(parts);
    mainscene::BuildMoreGames(parts);
    // Placed after the feature builders, so parts they have filled can be passed on to the
    // tutorial manager.
    BuildTutorial(parts);
    mainscene::BuildFeatureTutorials(parts);
    mainscene::BuildBackKey(parts);
    mainscene::BuildEffects(parts);
    mainscene::BuildPortrait(parts);
}

} // namespace content
