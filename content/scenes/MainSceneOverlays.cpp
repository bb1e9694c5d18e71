/*
 * Builds three overlays of the aquarium, each on its own canvas: the release of the pet, the egg
 * gacha and the reveal of a new look, along with the panel sprite and text button they use. Each
 * screen has an animator whose controller is put together in code; its states fire named events,
 * and handlers registered under those names call the game components. Control runs from taps to
 * triggers or component methods, and from animation events back into the components. MainParts
 * carries what is shared: BuildRelease stores the release and the screen transition there,
 * BuildGacha reads the former and BuildReveal the latter, so BuildRelease must come first.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/MainThreadQueue.h"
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
#include "game/Types/EggTypeDraw.h"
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

namespace content::mainscene {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using game::eAxolotlStat;
using kit::Box;
namespace L = layout;
using namespace order;

// An animator controller from a few states; each state's events fire the named handlers.
struct StateSpec {
    const char* name;
    float seconds;
    bool loop;
    // Pairs a point in the state with an event name. The name must match the one given to
    // AddEventHandler letter for letter, since nothing else connects the two.
    std::vector<std::pair<float, const char*>> events;
};

// Adds the states in the order of the list, each with its events. Transitions are not part of the
// list: After and OnTrigger add them afterwards, naming the states by the same strings.
std::shared_ptr<engine::AnimatorController> Controller(const std::string& name, const std::vector<StateSpec>& states) {
    auto ctrl = std::make_shared<engine::AnimatorController>(name);
    for (const StateSpec& s : states) {
        auto& state = ctrl->AddState(s.name, s.seconds, s.loop);
        for (const auto& [at, fn] : s.events) state.AddEvent(at, fn);
    }
    return ctrl;
}

// Moves on by itself once the first state has played through to its end, with no blend between the
// two.
void After(engine::AnimatorController& ctrl, const char* from, const char* to) {
    ctrl.AddTransition(from, to).ExitTime(1.f).Duration(0.f);
}

// Moves on as soon as the trigger is set, without waiting for the state to end. The parameter is
// added only if the controller lacks it, so several transitions can share one trigger.
void OnTrigger(engine::AnimatorController& ctrl, const char* from, const char* to, const char* trigger) {
    if (!ctrl.FindParameter(trigger)) ctrl.AddTrigger(trigger);
    ctrl.AddTransition(from, to).When(trigger).Duration(0.f);
}

engine::Animator* AddAnimator(GameObject* go, std::shared_ptr<engine::AnimatorController> ctrl) {
    auto* animator = go->AddComponent<engine::Animator>();
    animator->runtimeAnimatorController = std::move(ctrl);
    return animator;
}

} // namespace

// The colours are captured by value, so the painter does not depend on the caller's variables.
// They do not enter the name, so a new pair of colours should get a new name, as PathCard,
// PathCardCoins and PathCardGems do.
std::shared_ptr<engine::Sprite> PanelSprite(const std::string& name, art::ColorF fill, art::ColorF border) {
    return kit::Painted(
        name, 96, 96, [fill, border] { return art::PaintRoundedPanel(96, 96, 30.f, fill, border); }, 40);
}

// All these buttons share one face, ScreenButton, in the palette's accent colour; only the box and
// the localized text differ. The label takes the full size of the box, so the text is laid out
// over the whole button.
engine::Button* TextButton(const std::string& name, Transform* parent, const Box& box, game::Game::rowIds row) {
    auto* button = kit::AddButton(name, parent, box,
                                  kit::Painted(
                                      "ScreenButton", 120, 60,
                                      [] {
                                          const auto& p = art::Palette::Aquarium();
                                          return art::PaintRoundedPanel(120, 60, 26.f, p.accent, p.white);
                                      },
                                      28));
    kit::AddLocalizedLabel("Label", button->transform(), {{0.5f, 0.5f}, {0.f, 0.f}, box.size}, row,
                           L::kScreenButtonTextSize);
    return button;
}

// The release: a net over the pet, a light, a cover that sweeps the screen, then the serpent
// path with the new node and the reward card; leaving the path opens the egg gacha.
void BuildRelease(MainParts& parts) {
    const auto& pal = art::Palette::Aquarium();
    GameObject* canvas = kit::RootCanvas("ReleaseCanvas", kReleaseSortingOrder);

    GameObject* release = kit::Fill("Release", canvas->transform());
    // The release's animator sits on this object, so the sequence cannot play until something
    // switches the object on. The net and the light inside it start switched off as well, each to
    // appear at its own moment.
    release->SetActive(false);
    GameObject* net = kit::Panel("Net", release->transform(), L::kReleaseNet);
    kit::AddImage(net, kit::Painted("Net", 128, 128, [] { return art::PaintBubble(128); }), L::kNetColor);
    net->SetActive(false);
    GameObject* light = kit::Panel("GodHead", release->transform(), L::kReleaseLight);
    kit::AddImage(light, kit::Painted("GodHead", 96, 96, [] { return art::PaintStar(96); }));
    light->AddComponent<game::BFD_Godhead>();
    light->SetActive(false);

    // The cover hangs on the canvas and not under Release, so it can still sweep the screen while
    // the release object is off. At rest it is fully transparent and lets taps through to what
    // lies below.
    GameObject* cover = kit::Fill("Transition", canvas->transform());
    auto* coverGroup = cover->AddComponent<engine::CanvasGroup>();
    coverGroup->alpha = 0.f;
    coverGroup->blocksRaycasts = false;
    kit::AddImage(cover, nullptr, L::kTransitionColor);
    auto coverCtrl = Controller("Transition", {{"Idle", 1.f, true, {}}, {"Enter", L::kTransitionSeconds, false, {}}});
    // The alpha climbs from 0 to 1 at the middle of the state and falls back to 0 at its end, so
    // the screen is fully hidden only halfway through. That is the moment at which screens can be
    // exchanged unseen.
    coverCtrl->FindState("Enter")->AnimateAlpha("", "CanvasGroup",
                                                engine::AnimationCurve({{0.f, 0.f}, {0.5f, 1.f}, {1.f, 0.f}}));
    OnTrigger(*coverCtrl, "Idle", "Enter", "Enter");
    // Going back to Idle readies the cover for the next Enter; the same animator serves the
    // release, the growth's reveal and the closing of the reveal.
    After(*coverCtrl, "Enter", "Idle");
    auto* transition = AddAnimator(cover, coverCtrl);

    // The serpent path, over everything but the cover.
    GameObject* pathObject = kit::Fill("SerpentPath", canvas->transform());
    // The canvas already has Release at 0 and Transition at 1. Moving the path to index 1 pushes
    // the cover to 2, so the cover is drawn last. The number must change if another child is added
    // before this line.
    pathObject->transform()->SetSiblingIndex(1);
    kit::AddImage(pathObject, nullptr, L::kPathBackdrop, true);
    auto* path = pathObject->AddComponent<game::SerpentPath>();
    auto background = kit::AddImage(kit::Panel("Background", pathObject->transform(), L::kPathCard),
                                    PanelSprite("PathCard", pal.cream, pal.panelBorder));
    path->background = background;
    // One card per reward kind (decoration, coins, -, gems), framed in the kind's colour.
    path->backgroundSrpites = {
        PanelSprite("PathCardDecoration", pal.cream,
                    art::ColorF{L::kDecorationTitle.r, L::kDecorationTitle.g, L::kDecorationTitle.b, 1.f}),
        PanelSprite("PathCardCoins", pal.cream, art::ColorF{L::kCoinsTitle.r, L::kCoinsTitle.g, L::kCoinsTitle.b, 1.f}),
        PanelSprite("PathCard", pal.cream, pal.panelBorder),
        PanelSprite("PathCardGems", pal.cream, art::ColorF{L::kGemsTitle.r, L::kGemsTitle.g, L::kGemsTitle.b, 1.f})};
    // A dotted trail joins the nodes, drawn under them.
    auto dot = kit::Painted("PathDot", 32, 32, [] { return art::PaintBubble(32); });
    // Joins each node to the next, so the last node starts no trail. Three dots stand at a
    // quarter, a half and three quarters of the way: between x = 0 and x = 100 they fall on 25, 50
    // and 75, leaving the ends to the nodes. The dots use the first node's anchor, so neighbouring
    // nodes must share one for the line to be straight.
    for (int i = 0; i + 1 < L::kPathNodes; ++i) {
        const Box a = L::PathNode(i), b = L::PathNode(i + 1);
        for (int k = 1; k <= 3; ++k) {
            const float t = static_cast<float>(k) / 4.f;
            const engine::Vector2 at = a.position + (b.position - a.position) * t;
            kit::AddImage(kit::Panel("Trail" + std::to_string(i) + "_" + std::to_string(k), pathObject->transform(),
                                     {a.anchor, at, {16.f, 16.f}}),
                          dot, L::kTrailColor);
        }
    }
    auto node = kit::Painted("PathNode", 96, 96, [] { return art::PaintRoundButton(96, art::ColorF::Hex(0xF4A6B8)); });
    for (int i = 0; i < L::kPathNodes; ++i) {
        GameObject* n = kit::Panel("Node" + std::to_string(i), pathObject->transform(), L::PathNode(i));
        // Nodes are stored in path order, so the index in the list is the step along the path.
        path->Nodes.emplace_back(kit::AddImage(n, node));
    }
    path->EmptyColor = L::kEmptyNodeColor;
    auto* title = kit::AddLabel("Title", pathObject->transform(), L::kPathTitle, "", L::kPathTitleSize,
                                Color::FromRgba8(pal.text.ToRgba8()));
    // One label fills both roles, so a text or colour set through either field shows in the other.
    path->bfdTitle = title;
    path->titleText = title;
    // This list has three colours and no entry for the unused kind, unlike the four backgrounds
    // above: gems are at index 2 here and at index 3 there.
    path->textColors = {L::kDecorationTitle, L::kCoinsTitle, L::kGemsTitle};
    path->CoinSprite = kit::Painted("RewardCoin", 128, 128, [] { return art::PaintCoin(128); });
    path->GemSprite = kit::Painted("RewardGem", 128, 128, [] { return art::PaintGem(128); });
    GameObject* card = kit::Panel("NewItem", pathObject->transform(), L::kRewardCard);
    kit::AddImage(card, PanelSprite("RewardCard", pal.white, pal.accent));
    auto* sticker = card->AddComponent<game::BFDNewSticker>();
    // The item's image has no sprite yet; the card is handed over empty and switched off.
    sticker->itemDisplay = kit::AddImage(kit::Panel("Item", card->transform(), L::kRewardItem), nullptr);
    path->amountText = kit::AddLabel("Amount", card->transform(), L::kRewardAmount, "", L::kRewardAmountSize);
    card->SetActive(false);
    path->NewItemScreen = sticker;
    auto* exit = TextButton("Exit", pathObject->transform(), L::kPathExit, game::Game::rowIds::Next);
    path->exitButton = exit;
    engine::Handle<game::SerpentPath> pathRef(path);
    // Taps are ignored until the path allows closing through canClose. CloseCodex runs while the
    // object is still active, and only then is the path switched off.
    exit->onClick.AddListener([pathRef] {
        auto* p = pathRef.Get();
        if (!p || !p->canClose) return;
        p->CloseCodex();
        p->gameObject()->SetActive(false);
    });
    pathObject->SetActive(false);

    auto* event = release->AddComponent<game::ReleaseEvent>();
    event->expBehRef = parts.growth;
    event->releaseNet = net;
    event->releaseBFD = light;
    event->serpentPath = path;
    event->animTransition = transition;
    // This needs parts.mainUI to be set already, unlike the growth and the switchboard, which are
    // tested before use further down.
    event->mainScene = parts.mainUI->gameObject();
    engine::Handle<engine::Button> evolve = parts.evolveButton;
    engine::Handle<game::ExperienceBehaviour> growth = parts.growth;
    // The closure copies the handles out of parts, so it does not depend on parts living on. The
    // button and its sparkles are checked one by one: losing one does not keep the other from
    // being switched off.
    event->disableEvolveButton = [evolve, growth] {
        if (auto* b = evolve.Get()) b->SetInteractable(false);
        if (auto* g = growth.Get()) {
            if (auto* sparkle = g->evolve.evolutionButtonParticles.Get()) sparkle->SetActive(false);
        }
    };
    // The camera is looked up when the release calls this and not while the scene is built, so the
    // instance current at that time is the one that stops following.
    event->stopCameraFollow = [] {
        if (auto* drag = game::CameraDrag::instance.Get()) drag->followTarget = false;
    };
    // The net rises, the light comes down on the pet and takes it.
    auto releaseCtrl =
        Controller("Release", {{"Release",
                                L::kReleaseSeconds,
                                false,
                                {{0.1f, "PositionEvent"}, {0.3f, "TriggerGodHead"}, {0.8f, "DeactivatePet"}}},
                               {"Done", 1.f, true, {}}});
    // The Release state does not loop, and Done has neither events nor a way out, so one run moves
    // the net, triggers the light and removes the pet once each, in that order.
    After(*releaseCtrl, "Release", "Done");
    auto* releaseAnim = AddAnimator(release, releaseCtrl);
    engine::Handle<game::ReleaseEvent> eventRef(event);
    engine::Handle<game::BFD_Godhead> godHead(light->GetComponent<game::BFD_Godhead>());
    // The handlers hold handles and check them, so an event that fires after its target is
    // destroyed does nothing.
    releaseAnim->AddEventHandler(
        "PositionEvent",
        [eventRef] {
            if (auto* e = eventRef.Get()) e->PositionEvent();
        },
        event);
    releaseAnim->AddEventHandler(
        "DeactivatePet",
        [eventRef] {
            if (auto* e = eventRef.Get()) e->DeactivatePet();
        },
        event);
    releaseAnim->AddEventHandler(
        "TriggerGodHead",
        [godHead] {
            if (auto* g = godHead.Get()) g->TriggerGodHead();
        },
        event);

    // Closes the circle: the event already knows the path through serpentPath, and now the path
    // knows the event.
    path->releaser = event;
    // The growth receives the object to switch on, the component that runs the release and the
    // cover animator. Without a growth the rest is still built and published in parts.
    if (auto* g = parts.growth.Get()) {
        g->reveal.releaseObj = release;
        g->reveal.releaser = event;
        g->reveal.animTransition = transition;
    }
    parts.release = event;
    parts.transition = transition;
    if (auto* cm = parts.canvas.Get()) {
        cm->book.snakePath = path;
        cm->book.bonusItem = path; // the release's codex: back closes it once it may close
        // The card is also known to the switchboard, apart from the path that contains it.
        cm->reveals.BfdNewItem = card;
    }
}

// The egg gacha: one turn of the crank shuffles nine eggs and shows the new one; the player
// may draw again for coins or a video, and leaves with the egg, which then waits to be tapped.
void BuildGacha(MainParts& parts) {
    const auto& pal = art::Palette::Aquarium();
    GameObject* canvas = kit::RootCanvas("GachaCanvas", kGachaSortingOrder);
    GameObject* screen = kit::Fill("EggGacha", canvas->transform());
    // The screen stays off until it is opened; the release and the switchboard both get a
    // reference to it at the end of this function.
    screen->SetActive(false);
    kit::AddImage(screen, nullptr, L::kGachaBackdrop, true);
    kit::AddImage(kit::Panel("Machine", screen->transform(), L::kGachaMachine),
                  PanelSprite("Machine", pal.cream, pal.accent));
    auto* gacha = screen->AddComponent<game::GashaponManager>();
    parts.gacha = gacha;

    // The number of places comes from the manager's own constant, so the list always has as many
    // images as the manager expects. The images start without a sprite.
    for (int i = 0; i < game::GashaponManager::shuffledEggs; ++i) {
        GameObject* e = kit::Panel("Shuffled" + std::to_string(i), screen->transform(), L::ShuffledEgg(i));
        gacha->eggsShuffling.emplace_back(kit::AddImage(e, nullptr));
    }
    gacha->eggPictures = parts.gachaEggs;
    GameObject* eggObject = kit::Panel("Egg", screen->transform(), L::kGachaEgg);
    // An empty bubble waits in the slot until the crank brings the egg.
    gacha->egg = kit::AddImage(eggObject, kit::Painted("EggSlot", 128, 128, [] { return art::PaintBubble(128); }));
    gacha->egg->preserveAspect = true;
    GameObject* newEgg = kit::Panel("NewEgg", screen->transform(), L::kGachaNewLabel);
    auto* newGroup = newEgg->AddComponent<engine::CanvasGroup>();
    // The object stays active and is hidden by its alpha alone, so it can be brought in by raising
    // the group's alpha; the egg count below works the same way.
    newGroup->alpha = 0.f;
    kit::AddImage(newEgg, kit::Painted("NewEggStar", 96, 96, [] { return art::PaintStar(96); }));
    gacha->newEgg = newGroup;
    GameObject* more = kit::Panel("MoreEggs", screen->transform(), L::kGachaMoreEggs);
    auto* moreGroup = more->AddComponent<engine::CanvasGroup>();
    moreGroup->alpha = 0.f;
    gacha->moreEggs = moreGroup;
    gacha->eggCount = kit::AddLabel("Count", more->transform(), {{0.5f, 0.5f}, {0.f, 0.f}, L::kGachaMoreEggs.size}, "",
                                    L::kScreenButtonTextSize, Color::FromRgba8(pal.text.ToRgba8()));

    auto* turn = TextButton("Turn", screen->transform(), L::kGachaTurn, game::Game::rowIds::Next);
    gacha->button = turn->gameObject();
    auto* retry = TextButton("Retry", screen->transform(), L::kGachaRetry, game::Game::rowIds::General_Retry);
    // The price is written once, from the cost the manager has at this moment. A cost changed
    // later would need the label changed with it.
    auto* price = kit::AddLabel("Price", retry->transform(), L::kGachaPrice, std::to_string(gacha->retryCost),
                                L::kScreenButtonTextSize);
    gacha->priceTXT = price->gameObject();
    GameObject* coin = kit::Panel("Coin", retry->transform(), L::kGachaPriceCoin);
    kit::AddImage(coin, kit::Painted("Coin", 96, 96, [] { return art::PaintCoin(96); }));
    gacha->coinForPrice = coin;
    // The star takes the very same box as the coin: they are two faces of one place, for a retry
    // paid by video or by coins, and would cover each other if both were shown.
    GameObject* ad = kit::Panel("Ad", retry->transform(), L::kGachaPriceCoin);
    kit::AddImage(ad, kit::Painted("AdStar", 64, 64, [] { return art::PaintStar(64); }));
    gacha->adTXT = ad;
    // Retry and TakeEgg are off from the start, so before the first draw the turn button is the
    // only one of the three on the screen.
    retry->gameObject()->SetActive(false);
    auto* take = TextButton("TakeEgg", screen->transform(), L::kGachaTake, game::Game::rowIds::Next);
    take->gameObject()->SetActive(false);

    // Three passes of the crank, the shuffle and the reveal; leaving plays the way out.
    auto ctrl = Controller("Gacha", {{"Idle", 1.f, true, {}},
                                     {"Turning", L::kCrankSeconds, true, {{1.f, "AddToCount"}}},
                                     {"Shuffle", L::kShuffleSeconds, false, {{1.f, "TriggerGachaSFX"}}},
                                     {"Shown", 1.f, true, {}},
                                     {"Exit", L::kGachaExitSeconds, false, {{1.f, "DeactivateGasha"}}}});
    OnTrigger(*ctrl, "Idle", "Turning", "Turn");
    // Turning loops and fires AddToCount on every pass. It has no exit of its own: only the
    // Shuffle trigger ends it, and the manager gets the animator through gashaAnim below.
    OnTrigger(*ctrl, "Turning", "Shuffle", "Shuffle");
    After(*ctrl, "Shuffle", "Shown");
    // A retry goes straight back to Turning without passing through Idle, so the Turn trigger
    // serves the first draw only.
    OnTrigger(*ctrl, "Shown", "Turning", "Retry");
    OnTrigger(*ctrl, "Shown", "Exit", "Exit");
    auto* anim = AddAnimator(screen, ctrl);
    gacha->gashaAnim = anim;

    engine::Handle<game::GashaponManager> g(gacha);
    engine::Handle<engine::Animator> a(anim);
    engine::Handle<GameObject> takeRef(take->gameObject());
    engine::Handle<GameObject> retryRef(retry->gameObject());
    engine::Handle<game::ExperienceBehaviour> growth = parts.growth;
    // Switches both choices together. The tutorial is asked on each call, so with on = true during
    // the main tutorial TakeEgg appears and Retry stays hidden; with on = false both go. The
    // lambda holds only handles and is copied into every handler that uses it.
    auto showChoices = [takeRef, retryRef](bool on) {
        if (auto* t = takeRef.Get()) t->SetActive(on);
        // The tutorial's egg is given, not drawn again.
        if (auto* r = retryRef.Get()) r->SetActive(on && !game::TutorialManager::OnMainTutorial());
    };
    // The pass counter is cleared before the trigger, so the passes of this draw are counted from
    // zero whatever an earlier draw left behind.
    turn->onClick.AddListener([g, a] {
        auto* gm = g.Get();
        if (!gm) return;
        gm->animCount = 0;
        if (auto* an = a.Get()) an->SetTrigger("Turn");
    });
    // The choices stay until the crank turns again: a retry without coins opens the shop instead.
    retry->onClick.AddListener([g] {
        if (auto* gm = g.Get()) gm->Retry();
    });
    // The choices go before the exit begins, so neither can be tapped while the screen plays its
    // way out.
    take->onClick.AddListener([g, showChoices] {
        if (auto* gm = g.Get()) {
            showChoices(false);
            gm->ExitGasha();
        }
    });
    // The retry handler leaves the choices alone, so the first pass after a retry is what hides
    // them. On further passes they are already off and hiding them again changes nothing.
    anim->AddEventHandler(
        "AddToCount",
        [g, showChoices] {
            showChoices(false);
            if (auto* gm = g.Get()) gm->AddToCount();
        },
        gacha);
    // The manager reacts to the end of the shuffle first, then the choices appear, so the player
    // can neither take nor redraw an egg while the shuffle is still running.
    anim->AddEventHandler(
        "TriggerGachaSFX",
        [g, showChoices] {
            if (auto* gm = g.Get()) gm->TriggerGachaSFX();
            showChoices(true);
        },
        gacha);
    // Off the screen the egg waits for its taps.
    anim->AddEventHandler(
        "DeactivateGasha",
        [g, growth] {
            // The gacha is closed first and the growth set to its stage afterwards, so the pet
            // changes behind a finished screen. Either step still runs if the other's target is
            // gone.
            if (auto* gm = g.Get()) gm->DeactivateGasha();
            if (auto* e = growth.Get()) e->SetEvolutionStage();
        },
        gacha);
    // The manager works through this callback and the next, so it needs no reference to the
    // growth. This one only shows the egg body and leaves the current egg as it is.
    gacha->showEggBody = [growth] {
        if (auto* e = growth.Get()) e->ShowBody(game::eAxolotlAge::EGG);
    };
    // A re-draw starts a new egg and dresses the pet in it.
    gacha->setBabyStage = [growth] {
        // The new egg must be started before the body is shown; in the other order the pet would
        // be dressed while the previous egg was still the current one.
        game::EggTypeDraw::StartNewEgg();
        if (auto* e = growth.Get()) e->ShowBody(game::eAxolotlAge::EGG);
    };

    // The release gets its gacha only if BuildRelease has already filled parts.release; otherwise
    // the link is quietly skipped.
    if (auto* r = parts.release.Get()) r->eggGacha = screen;
    if (auto* cm = parts.canvas.Get()) cm->reveals.newEgg = screen;
}

// The reveal of a hatching or an evolution: a light curtain lifts off the new look; a tap
// after it closes the reveal and ends the evolution.
void BuildReveal(MainParts& parts) {
    GameObject* canvas = kit::RootCanvas("RevealCanvas", kRevealSortingOrder);
    GameObject* reveal = kit::Fill("Reveal", canvas->transform());
    // The whole reveal, animator included, sleeps until this object is switched on.
    reveal->SetActive(false);
    GameObject* curtain = kit::Fill("Curtain", reveal->transform());
    auto* group = curtain->AddComponent<engine::CanvasGroup>();
    // The curtain covers the screen but takes no taps, so it cannot swallow the one meant for the
    // closing button.
    group->blocksRaycasts = false;
    kit::AddImage(curtain, nullptr, L::kRevealCurtain);
    // The glow fades with the curtain rather than staying over the tank until the reveal closes.
    kit::AddImage(kit::Panel("Glow", curtain->transform(), L::kRevealGlow),
                  kit::Painted("RevealGlow", 128, 128, [] { return art::PaintStar(128); }), L::kRevealGlowColor);
    auto* hid = reveal->AddComponent<game::HidCanvas>();
    hid->canvas = group;
    // The whole screen takes the closing tap.
    auto* close = kit::AddButton("TapToClose", reveal->transform(),
                                 {{0.5f, 0.5f}, {0.f, 0.f}, kit::kReferenceResolution}, nullptr);
    // The image is made transparent and not disabled: it has to stay in place as the area that
    // receives the tap.
    if (auto* image = close->GetComponent<engine::Image>()) image->color = Color{1.f, 1.f, 1.f, 0.f};
    close->transition = engine::Selectable::Transition::None; // stays unseen when pressed
    hid->exitButton = close;
    // The cover animator comes from BuildRelease through parts.transition; built in the other
    // order, the reveal would end up without it.
    hid->animTransition = parts.transition;
    engine::Handle<game::HidCanvas> h(hid);
    // Every tap is passed on, even while the curtain is still lifting. Whether the reveal may
    // close yet is decided in FinishBFD, not here.
    close->onClick.AddListener([h] {
        if (auto* c = h.Get()) c->FinishBFD();
    });

    auto ctrl = Controller("Reveal",
                           {{"Reveal", L::kRevealSeconds, false, {{0.f, "RaiseCurtain"}, {1.f, "Hid"}}},
                            {"Shown", 1.f, true, {}},
                            {"Exit", L::kRevealExitSeconds, false, {{0.5f, "EndExperienceBFD"}, {1.f, "DisableBFD"}}}});
    // Shown loops with no events and waits for the Exit trigger, so the new look stays on view for
    // as long as the player likes. In Exit, EndExperienceBFD comes halfway and DisableBFD at the
    // end, so the evolution is finished before the reveal is switched off.
    After(*ctrl, "Reveal", "Shown");
    OnTrigger(*ctrl, "Shown", "Exit", "Exit");
    auto* anim = AddAnimator(reveal, ctrl);
    engine::Handle<engine::CanvasGroup> groupRef(group);
    // Each reveal starts by setting the curtain to full alpha. Without this, a second reveal would
    // begin with whatever alpha the last one left, and the new look would be visible too early.
    anim->AddEventHandler(
        "RaiseCurtain",
        [groupRef] {
            if (auto* cg = groupRef.Get()) cg->alpha = 1.f;
        },
        hid);
    // The remaining events go to HidCanvas by the same names as its methods; the handle keeps late
    // ones from reaching a destroyed object.
    anim->AddEventHandler(
        "Hid",
        [h] {
            if (auto* c = h.Get()) c->Hid();
        },
        hid);
    anim->AddEventHandler(
        "EndExperienceBFD",
        [h] {
            if (auto* c = h.Get()) c->EndExperienceBFD();
        },
        hid);
    anim->AddEventHandler(
        "DisableBFD",
        [h] {
            if (auto* c = h.Get()) c->DisableBFD();
        },
        hid);

    // The growth and the switchboard get the same reveal object, so both refer to one screen and
    // not to copies.
    if (auto* g = parts.growth.Get()) g->reveal.BFD = reveal;
    if (auto* cm = parts.canvas.Get()) {
        cm->reveals.mirelotEvolution = reveal;
        // The switchboard opens the reveal through this hook and does not need to know HidCanvas
        // itself.
        cm->hooks.showEvolution = [h] {
            if (auto* c = h.Get()) c->Show();
        };
        // Answers for the whole reveal, not for the button alone: true while the reveal object and
        // all its parents are active, even before the curtain has lifted. If the reveal has been
        // destroyed the answer is false.
        cm->hooks.evolutionExitButtonActive = [h] {
            auto* c = h.Get();
            return c && c->gameObject()->activeInHierarchy();
        };
    }
}

} // namespace content::mainscene
