// Life in the tank and the end-game tank: crustaceans scuttle over the sand and pay a coin a
// tap; the catalogue opens a second aquarium that shows every type collected, dressed by how
// many there are.
#include "engine/anim/AnimationProperty.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/AnimationCurve.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

#include "game/Crustaceans/CrustaceanManager.h"
#include "game/Crustaceans/LoadEndGame.h"
#include "game/Crustaceans/SceneCrustaceans.h"
#include "game/Skins/Skinner.h"
#include "game/Types/eAxolType.h"
#include "game/UI/Switchboard/CanvasManager.h"

#include "content/art/CareIcons.h"
#include "content/art/Palette.h"
#include "content/art/TankArt.h"
#include "content/scenes/AdultFigure.h"
#include "content/scenes/CrustaceanSchedule.h"
#include "content/scenes/MainSceneParts.h"
#include "content/scenes/MainSceneTankLayout.h"
#include "content/scenes/SceneKit.h"

#include <cmath>
#include <memory>
#include <string>

namespace content::mainscene {
namespace {

namespace T = layout::tank;
using engine::AnimationCurve;
using engine::AnimationProperty;
using engine::Color;
using engine::Vector2;

// Idle: it scuttles one way facing that way, turns, and comes back; a tap squashes it.
std::shared_ptr<engine::AnimatorController> CrustaceanController(float seconds) {
    // The clips address "Body", the child that BuildCrustaceans creates under the Animator's
    // object; the two names must stay the same or the walk and the squash have nothing to move.
    auto ctrl = std::make_shared<engine::AnimatorController>("Crustacean");
    ctrl->AddTrigger(game::SceneCrustaceans::tapTrigger);
    const float w = T::kCrustaceanWalk;
    // Curve keys run from 0 to 1 over the state's length, so both paces share one path. The body
    // reaches -w at a quarter of the loop and +w at three quarters. Its x scale flips within 0.02
    // of the loop around those two ends, just where it reverses, and the positive scale goes with
    // moving left. The height makes four hops of 0.03 per loop.
    ctrl->AddState(game::SceneCrustaceans::idleState, seconds, true)
        .AnimateLocalPosition("Body", AnimationCurve({{0.f, 0.f}, {0.25f, -w}, {0.5f, 0.f}, {0.75f, w}, {1.f, 0.f}}),
                              AnimationCurve({{0.f, 0.f},
                                              {0.125f, 0.03f},
                                              {0.25f, 0.f},
                                              {0.375f, 0.03f},
                                              {0.5f, 0.f},
                                              {0.625f, 0.03f},
                                              {0.75f, 0.f},
                                              {0.875f, 0.03f},
                                              {1.f, 0.f}}))
        .Animate("Body", AnimationProperty::Transform, AnimationProperty::LocalScaleX,
                 AnimationCurve({{0.f, 1.f}, {0.24f, 1.f}, {0.26f, -1.f}, {0.74f, -1.f}, {0.76f, 1.f}, {1.f, 1.f}}));
    // The squash changes only the height: in a state of 0.3 s it reaches 0.65 at 0.12 s and is
    // back at 1 at the end, so the return to idle shows no jump in scale.
    ctrl->AddState("Tapped", 0.3f)
        .Animate("Body", AnimationProperty::Transform, AnimationProperty::LocalScaleY,
                 AnimationCurve({{0.f, 1.f}, {0.4f, 0.65f}, {1.f, 1.f}}));
    ctrl->AddAnyStateTransition("Tapped").When(game::SceneCrustaceans::tapTrigger).Duration(0.f);
    // Exit time 1 lets the squash play out before the walk resumes; both transitions last 0 s, so
    // neither blends.
    ctrl->AddTransition("Tapped", game::SceneCrustaceans::idleState).ExitTime(1.f).Duration(0.f);
    return ctrl;
}

// Creates one inactive crustacean per entry of kCrustaceanSpots and lists them in the same order
// in the manager. Colours repeat every three and paces every two, so the combinations repeat every
// six: number 6 has the shell and pace of number 0.
game::CrustaceanManager* BuildCrustaceans() {
    GameObject* root = GameObject::Create("Crustaceans");
    auto* manager = root->AddComponent<game::CrustaceanManager>();
    std::shared_ptr<engine::Sprite> shells[3];
    for (int hue = 0; hue < 3; ++hue)
        shells[hue] = kit::Painted("Crustacean " + std::to_string(hue), T::kCrustaceanPixels, T::kCrustaceanPixels,
                                   [hue] { return art::PaintCrustacean(T::kCrustaceanPixels, hue); });
    const std::shared_ptr<engine::AnimatorController> pace[] = {CrustaceanController(3.2f), CrustaceanController(4.1f)};
    int i = 0;
    for (const engine::Vector3& spot : T::kCrustaceanSpots) {
        GameObject* go = GameObject::Create("Crustacean" + std::to_string(i), root->transform());
        go->transform()->SetPosition(spot);
        // An empty renderer only to rank its touches with the tank's sprites.
        go->AddComponent<engine::SpriteRenderer>()->sortingOrder = T::kCrustaceanOrder;
        // The collider belongs to the outer object, which the clips leave at its spot, while only
        // Body walks. With a radius of 0.4 and a walk of 0.22 either way, the body's centre stays
        // inside the tap circle.
        go->AddComponent<engine::CircleCollider2D>(T::kCrustaceanTapRadius);
        kit::AddSprite("Body", shells[i % 3], {0.f, 0.f, 0.f}, T::kCrustaceanOrder, go->transform());
        go->AddComponent<engine::Animator>()->runtimeAnimatorController = pace[i % 2];
        auto* crustacean = go->AddComponent<game::SceneCrustaceans>();
        go->SetActive(false);
        manager->allCrustaceans.emplace_back(crustacean);
        ++i;
    }
    return manager;
}

// A swimmer's lazy loop: across and back, turning at each end, with a slow bob.
std::shared_ptr<engine::AnimatorController> SwimController(float seconds, float phase) {
    auto ctrl = std::make_shared<engine::AnimatorController>("TankSwimmer");
    const float r = T::kSwimReach;
    // The reverse of the crustacean: the loop starts towards positive x, so the scale starts at
    // -1. Here phase is a height and not a time: 8 bobs from 8 down to -8 at the half and back,
    // and -6 starts at the low end instead.
    ctrl->AddState("Swim", seconds, true)
        .AnimateLocalPosition("Swim", AnimationCurve({{0.f, 0.f}, {0.25f, r}, {0.5f, 0.f}, {0.75f, -r}, {1.f, 0.f}}),
                              AnimationCurve({{0.f, phase}, {0.5f, -phase}, {1.f, phase}}))
        .Animate("Swim", AnimationProperty::Transform, AnimationProperty::LocalScaleX,
                 AnimationCurve({{0.f, -1.f}, {0.24f, -1.f}, {0.26f, 1.f}, {0.74f, 1.f}, {0.76f, -1.f}, {1.f, -1.f}}));
    return ctrl;
}

// Spread over the water without a grid: one coordinate in halves, the other in thirds.
float Scatter(int k, int base) {
    // Mirrors the digits of k + 1 behind the point, as a Halton sequence does. In base 2, k = 0,
    // 1, 2, 3 give 0.5, 0.25, 0.75, 0.125, so neighbours in k land apart. Starting from k + 1
    // keeps the result above 0 for k of 0 or more. The base must be at least 2, because dividing
    // by 1 would never bring n to 0.
    float f = 1.f, r = 0.f;
    for (int n = k + 1; n > 0; n /= base) {
        f /= static_cast<float>(base);
        r += f * static_cast<float>(n % base);
    }
    return r;
}

GameObject* Layer(const std::string& name, Transform* parent, const kit::Box& box,
                  std::shared_ptr<engine::Sprite> art) {
    GameObject* go = kit::Panel(name, parent, box);
    kit::AddImage(go, std::move(art));
    return go;
}

// The end-game tank over the book, and its close button; returns the tank's root.
GameObject* BuildEndGame(MainParts& parts, game::CrustaceanManager* manager) {
    GameObject* canvas = kit::RootCanvas("EndGameCanvas", T::kEndGameOrder);
    GameObject* screen = kit::Fill("EndGameTank", canvas->transform());
    kit::AddImage(screen, nullptr, Color{0.04f, 0.08f, 0.16f, 0.94f}, true); // the book beneath takes no touches
    GameObject* column = kit::Panel("Column", screen->transform(), {{0.5f, 0.5f}, {}, kit::kReferenceResolution});
    auto* endGame = screen->AddComponent<game::LoadEndGame>();

    const Vector2 tankSize = T::kTank.size, water = T::kWater.size;
    GameObject* tank = Layer("Tank", column->transform(), T::kTank,
                             kit::Painted("EndGameGlass", static_cast<int>(tankSize.x), static_cast<int>(tankSize.y),
                                          [w = static_cast<int>(tankSize.x), h = static_cast<int>(tankSize.y)] {
                                              return art::PaintEndGameGlass(w, h);
                                          }));
    endGame->backlight =
        Layer("Backlight", tank->transform(), T::kWater,
              kit::Painted("EndGameBacklight", 230, 220, [] { return art::PaintBacklight(230, 220); }));
    endGame->algae = Layer("Algae", tank->transform(), T::kAlgae,
                           kit::Painted("EndGameAlgae", 230, 100, [] { return art::PaintAlgae(230, 100); }));
    int stone = 0;
    for (const kit::Box& box : T::kStones) {
        endGame->stonesMold.emplace_back(Layer("Stone" + std::to_string(stone), tank->transform(), box,
                                               kit::Painted("MouldedStone " + std::to_string(stone), 128, 128,
                                                            [stone] { return art::PaintMouldedStone(128, stone); })));
        ++stone;
    }

    // One swimmer a type, in its own colours and race, hidden until the type is unlocked.
    GameObject* school = kit::Panel("Axolotls", tank->transform(), T::kWater);
    const game::Skinner* skinner = game::Skinner::instance();
    const std::shared_ptr<engine::AnimatorController> swims[] = {SwimController(7.f, 8.f), SwimController(9.5f, -6.f),
                                                                 SwimController(12.f, 10.f)};
    for (int type = 0; type < game::eAxolTypeCount; ++type) {
        // The margins keep the swimmers' centres inside the 464 by 460 water: x stays within 187
        // of the middle, and 36 more for the swim gives 223 of the 232 available. Type 0 has 0.5
        // and 1/3, so it sits at x = 0, y = (0.333 - 0.45) * 320, about -37. Subtracting 0.45
        // rather than 0.5 moves the whole group up by 16.
        const Vector2 at{(Scatter(type, 2) - 0.5f) * (water.x - 90.f), (Scatter(type, 3) - 0.45f) * (water.y - 140.f)};
        GameObject* slot = kit::Panel(std::string(game::EnumName(static_cast<game::eAxolType>(type))),
                                      school->transform(), {{0.5f, 0.5f}, at, {60.f, 60.f}});
        // Each swimmer is split over three objects because the clip writes the position and x
        // scale of Swim: the slot keeps the scattered place, Swim is moved and flipped, and Figure
        // keeps its scale of 0.22, which the flip to 1 or -1 would overwrite.
        GameObject* swim = kit::Panel("Swim", slot->transform(), {{0.5f, 0.5f}, {}, {60.f, 60.f}});
        GameObject* figure = kit::Panel("Figure", swim->transform(), {{0.5f, 0.5f}, {}, {60.f, 60.f}});
        figure->transform()->SetLocalScale({T::kSwimmerScale, T::kSwimmerScale, 1.f});
        AddAdultFigure(figure->transform(), skinner ? skinner->GetSpecificAxolotl(type) : nullptr);
        slot->AddComponent<engine::Animator>()->runtimeAnimatorController = swims[type % 3];
        slot->SetActive(false);
        // Added in type order, so an index in this list is the number of the type.
        endGame->axolotlsObjs.emplace_back(slot);
    }
    endGame->dirtWater = Layer("DirtWater", tank->transform(), T::kWater,
                               kit::Painted("EndGameMurk", 230, 220, [] { return art::PaintDirtyWater(230, 220); }));
    // What a count without its own dressing shows after a start: clean water with everything
    // else on, so a long collection never looks poorer than a short one.
    endGame->dirtWater->SetActive(false);

    auto* close = kit::AddButton(
        "Close", column->transform(), T::kClose,
        kit::Painted("EndGameCloseFace", 128, 128,
                     [] { return art::PaintRoundButton(128, art::ColorF::Hex(0x7FC8A9)); }),
        kit::Painted("EndGameCloseArrow", 96, 96, [] { return art::PaintArrow(96, art::Palette::Aquarium().white); }));
    // The painted arrow points down: back points left.
    if (auto* icon = close->transform()->Find("Icon")) icon->SetLocalEulerAngles({0.f, 0.f, -90.f});
    // The close and open listeners hold a handle and ask it again at each tap, so they do nothing
    // once the screen is gone.
    engine::Handle<GameObject> screenRef(screen);
    close->onClick.AddListener([screenRef] {
        if (auto* s = screenRef.Get()) s->SetActive(false);
    });
    manager->_closeButton = close;
    screen->SetActive(false);

    // parts.canvas has to hold the CanvasManager before this runs. The catalogue page is optional:
    // without it the tank is still built but gets no button to open it.
    auto* cm = parts.canvas.Get();
    cm->reveals.endGameTank = screen;
    cm->reveals.endGameCloseButton = close;

    // The catalogue's page opens it.
    if (GameObject* catalogue = cm->book.axologIndex.Get()) {
        auto* open =
            kit::AddButton("EndGameButton", catalogue->transform(), T::kOpenButton,
                           kit::Painted("EndGameButtonFace", 128, 128, [] { return art::PaintTankIcon(128); }));
        open->onClick.AddListener([screenRef] {
            if (auto* s = screenRef.Get()) s->SetActive(true);
        });
    }
    return screen;
}

} // namespace

// The order matters: the manager comes first because the tank stores its close button in it, and
// the tank comes before the schedule because its screen goes into awayScreens.
void BuildEndGameTank(MainParts& parts) {
    game::CrustaceanManager* manager = BuildCrustaceans();
    GameObject* endGame = BuildEndGame(parts, manager);
    auto* schedule = GameObject::Create("CrustaceanSchedule")->AddComponent<CrustaceanSchedule>();
    schedule->manager = manager;
    const auto* cm = parts.canvas.Get();
    // The cove is read from the switchboard here, so BuildTreasures, which fills in
    // reveals.treasureCove, has to run earlier; the same goes for whatever sets minigameCanvas.
    schedule->awayScreens = {endGame, cm->reveals.treasureCove, cm->minigames.minigameCanvas};
}

} // namespace content::mainscene
