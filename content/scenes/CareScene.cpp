/*
 * Creates the care scene entirely in code: camera, input, sound and effects first, then the
 * landing targets, the tank's waypoints, the interface and the pet, and finally the managers and
 * button handlers. Most of the work is wiring, as objects made early are handed to the components
 * that need them later, so the order of the blocks matters. Feeding links the food menu, the store
 * and the pet's growth, while the growth component owns the evolution button's extras, the tap
 * markers and the bodies.
 */
#include "content/scenes/CareScene.h"

#include "content/sound/SoundBank.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CreateUIObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputModule.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/Audio/AudioManager.h"
#include "game/Camera/CameraDrag.h"
#include "game/Feeding/DragFood.h"
#include "game/Feeding/FoodStore.h"
#include "game/Interactions/HungerBehaviour.h"
#include "game/Particles/ParticleEmitterController.h"
#include "game/Particles/ParticleManager.h"
#include "game/Particles/ScaleTweener.h"
#include "game/Pet/CleanTimer.h"
#include "game/Pet/ExperienceBehaviour.h"
#include "game/Pet/HungerTimer.h"
#include "game/Pet/LoveTimer.h"
#include "game/Pet/PetBehaviour.h"
#include "game/Pet/PetInput.h"
#include "game/Pet/SleepTimer.h"
#include "game/Pet/SpriteController.h"
#include "game/Stickers/StickerController.h"
#include "game/Trips/TravelBehaviour.h"
#include "game/UI/CanvasManager.h"

#include <memory>
#include <string>

namespace content {
namespace {

using engine::GameObject;
using engine::Handle;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

// The position is set after the parent and in world space, so it stays a world point even for a
// child.
GameObject* At(const std::string& name, Vector3 position, engine::Transform* parent = nullptr) {
    auto* go = GameObject::Create(name, parent);
    go->transform()->SetPosition(position);
    return go;
}

// A UI rectangle anchored at the bottom-left corner of its parent, `at` pixels in.
RectTransform* Rect(const std::string& name, engine::Transform* parent, Vector2 at, Vector2 size) {
    // The cast relies on CreateUIObject giving its objects a RectTransform.
    auto* rt = static_cast<RectTransform*>(engine::CreateUIObject(name, parent)->transform());
    rt->anchorMin = {0.0f, 0.0f};
    rt->anchorMax = {0.0f, 0.0f};
    rt->anchoredPosition = at;
    rt->sizeDelta = size;
    return rt;
}

// With the anchors in opposite corners, a size delta of zero means exactly the parent's size, and
// the rectangle follows when the parent is resized.
RectTransform* Stretch(const std::string& name, engine::Transform* parent) {
    auto* rt = static_cast<RectTransform*>(engine::CreateUIObject(name, parent)->transform());
    rt->anchorMin = {0.0f, 0.0f};
    rt->anchorMax = {1.0f, 1.0f};
    rt->sizeDelta = {0.0f, 0.0f};
    return rt;
}

// A button needs a graphic to receive touches, so the Image is added along with it. It gets no
// sprite here.
engine::Button* MakeButton(const std::string& name, engine::Transform* parent, Vector2 at) {
    auto* rt = Rect(name, parent, at, {120.0f, 120.0f});
    rt->gameObject()->AddComponent<engine::Image>();
    return rt->gameObject()->AddComponent<engine::Button>();
}

void BuildSystems() {
    // Set back to -10 so that the objects placed at z 0 lie in front of the camera.
    auto* camera = At("Main Camera", {0.0f, 0.0f, -10.0f});
    // The tag is how the main camera is looked up.
    camera->tag = "MainCamera";
    camera->AddComponent<engine::Camera>();
    camera->AddComponent<game::CameraDrag>();

    auto* events = GameObject::Create("EventSystem");
    events->AddComponent<engine::EventSystem>();
    events->AddComponent<engine::InputModule>();
    engine::InputModule::EnsureFrameHook();

    auto* audio = GameObject::Create("Audio")->AddComponent<game::AudioManager>();
    // The clips are appended in the enum's order, so a clip's index in the list equals its enum
    // value. Skipping one would shift every sound after it.
    for (int i = 0; i < game::eSoundClipsCount; ++i) {
        const auto clip = static_cast<game::eSoundClips>(i);
        audio->Clips.push_back(engine::AudioClip::Create(
            "sfx" + std::to_string(i), std::make_shared<const engine::SampleBuffer>(sound::SoundBank::Make(clip)), i));
    }

    GameObject::Create("Emitters")->AddComponent<game::ParticleEmitterController>();
    GameObject::Create("Travel")->AddComponent<game::TravelBehaviour>();
}

} // namespace

void CareScene::Build(engine::Scene&) {
    BuildSystems();

    // Where flights land: world points just inside the top of the view.
    auto* targets = GameObject::Create("HudTargets");
    auto* expBar = At("ExpBar", {-1.8f, 4.3f, 0.0f}, targets->transform());
    // Kept because the stickers, set up at the end, use this tweener together with the bar as
    // their target.
    auto* barTween = expBar->AddComponent<game::ScaleTweener>();
    auto* coins = At("Coins", {1.8f, 4.3f, 0.0f}, targets->transform());
    auto* explore = At("Explore", {1.8f, -4.3f, 0.0f}, targets->transform());

    // The tank: waypoints with their debug markers, and the centre.
    auto* waypoints = GameObject::Create("Waypoints");
    std::vector<Handle<engine::Transform>> nodes;
    const Vector3 points[] = {{-1.5f, 1.0f, 0.0f}, {1.5f, -1.0f, 0.0f}, {0.0f, 2.0f, 0.0f}};
    // The count is written out, so a waypoint added to the array also needs this limit raised.
    for (int i = 0; i < 3; ++i) {
        auto* node = At("Node" + std::to_string(i), points[i], waypoints->transform());
        node->AddComponent<engine::SpriteRenderer>();
        nodes.emplace_back(node->transform());
    }
    auto* centre = At("Center", {0.0f, 0.0f, 0.0f});

    // The interface: the heads-up display, the food menu and the tap markers.
    auto* canvasGo = engine::CreateUIObject("Canvas");
    canvasGo->AddComponent<engine::Canvas>();
    canvasGo->AddComponent<engine::GraphicRaycaster>();
    auto* hud = Stretch("HUD", canvasGo->transform());
    auto* foodButton = MakeButton("FoodButton", hud, {80.0f, 80.0f});
    auto* evolveButton = MakeButton("EvolveButton", hud, {460.0f, 80.0f});
    // Evolving is not possible at the start: the button is locked and its arrow and particles are
    // hidden. The growth component receives all three below and can bring them back.
    evolveButton->SetInteractable(false);
    auto* evolveArrow = Rect("EvolveArrow", hud, {460.0f, 200.0f}, {40.0f, 40.0f})->gameObject();
    auto* evolveParticles = Rect("EvolveParticles", hud, {460.0f, 80.0f}, {10.0f, 10.0f})->gameObject();
    evolveArrow->SetActive(false);
    evolveParticles->SetActive(false);

    auto* menu = Stretch("FoodMenu", canvasGo->transform());
    // The menu is switched off before it is filled, so it stays closed while its contents are
    // still missing links; the store and the foods get their feeding reference further down.
    menu->gameObject()->SetActive(false);
    auto* store = menu->gameObject()->AddComponent<game::FoodStore>();
    std::vector<Handle<engine::GameObject>> foods;
    // Makes two foods, the first at x 150 with a price and the second at x 390 for free. Each pass
    // adds one entry to every list, so an index means the same food in the foods, the empty
    // buttons and the free-food markers.
    for (int i = 0; i < 2; ++i) {
        const Vector2 at{150.0f + 240.0f * static_cast<float>(i), 220.0f};
        auto* slot = Rect("Slot" + std::to_string(i), menu, at, {110.0f, 110.0f});
        auto* foodRect = Rect("Food" + std::to_string(i), menu, at, {100.0f, 100.0f});
        auto* image = foodRect->gameObject()->AddComponent<engine::Image>();
        auto* food = foodRect->gameObject()->AddComponent<game::DragFood>();
        food->isFree = i == 1;
        food->price = i == 1 ? 0 : foodPrice;
        // The slot lies at the food's own starting place and stays there when the food is dragged,
        // which gives it a point to return to.
        food->startTrans = slot;
        food->FoodRenderer = image;
        // A child of the food, so the price moves along with it. Counted from the food's lower
        // left corner, it is centred under the 100 wide picture.
        auto* label = Rect("Price", foodRect, {50.0f, -20.0f}, {80.0f, 30.0f})->gameObject();
        food->priceText = label->AddComponent<engine::TextLabel>();
        foods.emplace_back(foodRect->gameObject());
        store->dragFoods.emplace_back(food);
        auto* empty = Rect("NoFood" + std::to_string(i), menu, at, {110.0f, 110.0f})->gameObject();
        empty->AddComponent<engine::Button>();
        store->noFoodButtons.emplace_back(empty);
        store->freeFoodStuff.emplace_back(Rect("FreeFood" + std::to_string(i), menu, at, {60.0f, 60.0f})->gameObject());
    }

    auto* markers = Stretch("Markers", canvasGo->transform());
    std::vector<Handle<GameObject>> lit;
    std::vector<Handle<GameObject>> dark;
    // One lit and one dark marker per tap, at the same spot and the same index, so a step is shown
    // by switching between the two. They are 48 apart and 40 wide: the first is at x 50, the
    // second at 98. The number follows tapsToEvolve, and both kinds start hidden.
    for (int i = 0; i < game::ExperienceBehaviour::tapsToEvolve; ++i) {
        const Vector2 at{50.0f + 48.0f * static_cast<float>(i), 900.0f};
        auto* on = Rect("Step" + std::to_string(i), markers, at, {40.0f, 40.0f})->gameObject();
        auto* off = Rect("StepDark" + std::to_string(i), markers, at, {40.0f, 40.0f})->gameObject();
        on->SetActive(false);
        off->SetActive(false);
        lit.emplace_back(on);
        dark.emplace_back(off);
    }

    // The pet: collider, touch, movement, needs and growth; one body per age.
    auto* pet = At("Pet", {0.0f, 0.0f, 0.0f});
    pet->AddComponent<engine::SpriteRenderer>();
    pet->AddComponent<engine::CircleCollider2D>(1.0f);
    pet->AddComponent<game::PetInput>();
    auto* movement = pet->AddComponent<game::PetBehaviour>();
    // The pet moves between these points, so the waypoints have to be built before it.
    movement->positionNodes = nodes;
    movement->CenterPosition = centre->transform();
    pet->AddComponent<game::SpriteController>();
    pet->AddComponent<game::HungerTimer>();
    pet->AddComponent<game::LoveTimer>();
    pet->AddComponent<game::CleanTimer>();
    pet->AddComponent<game::SleepTimer>();
    // The growth holds the bodies; switching it off and on (a new adult) leaves the timers be.
    auto* growthGo = GameObject::Create("Growth", pet->transform());
    auto* bodies = GameObject::Create("Bodies", growthGo->transform());

    auto* feeding = GameObject::Create("Feeding")->AddComponent<game::HungerBehaviour>();
    feeding->menu = menu->gameObject();
    feeding->foods = foods;
    // The links run both ways: feeding knows the menu and the foods, and the store and each food
    // point back to it. This can be done only now, because the menu was built before the feeding
    // object.
    store->hungerRef = feeding;
    // The component is used unchecked, which holds because each object in this list was given a
    // DragFood when it was made.
    for (auto& f : foods) f->GetComponent<game::DragFood>()->hungBehavRef = feeding;

    auto* growth = growthGo->AddComponent<game::ExperienceBehaviour>();
    // The bodies are stored in order of age, so the egg must stay first: its renderer is taken
    // from index 0 below. All of them start switched off, and the growth component has to show the
    // one for the current age.
    const char* bodyNames[] = {"Egg", "Baby", "Child", "Adult"};
    for (const char* name : bodyNames) {
        auto* body = GameObject::Create(name, bodies->transform());
        body->AddComponent<engine::SpriteRenderer>();
        body->SetActive(false);
        growth->bodies.emplace_back(body);
    }
    growth->EggRenderer = growth->bodies[0]->GetComponent<engine::SpriteRenderer>();
    growth->evolutionButton = evolveButton;
    growth->evolutionButtonParticles = evolveParticles;
    growth->evolveArrow = evolveArrow;
    growth->evolutionSteps = lit;
    growth->evolutionStepsDark = dark;
    growth->hungBehRef = feeding;

    auto* canvas = GameObject::Create("CanvasManager")->AddComponent<game::CanvasManager>();
    canvas->mainUI = hud->gameObject();
    canvas->foodMenu = menu->gameObject();
    canvas->foodButton = foodButton;

    auto* particles = GameObject::Create("Particles")->AddComponent<game::ParticleManager>();
    // The order counts here: entries 0 to 2 all lead to the experience bar, 3 to the coins and 4
    // to the explore point.
    particles->ParticleTargets = {expBar->transform(), expBar->transform(), expBar->transform(), coins->transform(),
                                  explore->transform()};
    particles->particleColors = {engine::Color::white()};
    // Makes six empty entries, so indexes 0 to 5 exist although no sprite is assigned.
    particles->ParticleSprites.resize(6);

    auto* stickers = GameObject::Create("Stickers")->AddComponent<game::StickerController>();
    stickers->stickerTarget = expBar->transform();
    stickers->barTween = barTween;

    // The listeners stay on the buttons after this function has returned. They capture handles
    // instead of raw pointers, so a press after the feeding object is gone finds an empty handle
    // and does nothing.
    Handle<game::HungerBehaviour> feedingRef(feeding);
    Handle<GameObject> menuRef(menu->gameObject());
    foodButton->onClick.AddListener([feedingRef, menuRef] {
        if (!feedingRef) return;
        feedingRef->Trigger();
        feedingRef->EnableUI(menuRef.Get());
    });
    // Captured as a handle for the same reason; the press is ignored once the growth component no
    // longer exists.
    Handle<game::ExperienceBehaviour> growthRef(growth);
    evolveButton->onClick.AddListener([growthRef] {
        if (growthRef) growthRef->SetEvolutionState();
    });
}

} // namespace content
