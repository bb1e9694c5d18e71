/*
 * Builds the two paid activities of the main scene, the party and the treasure hunt, each with a
 * priced button under parts.activities and a canvas of its own. Nothing is played here: the
 * builders fill in components and join taps and events to their methods through handles.
 * BuildParty stores both button slots in the canvas manager's hud before it asks that manager to
 * show the activities. The areas that fill activities, canvas, petRoot, feeding and transition
 * must be built first, and the treasure cove too if its closing is to end a hunt.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/AnimationCurve.h"
#include "engine/scene/FindObjects.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

#include "game/Activities/PartyEnable.h"
#include "game/Activities/TreasureHuntBehaviour.h"
#include "game/Audio/PartyMusic.h"
#include "game/Chests/AxolotlChest.h"
#include "game/Interactions/LoveBehaviour.h"
#include "game/Items/ItemController.h"
#include "game/Pet/PetBehaviour.h"

#include "content/art/CareIcons.h"
#include "content/art/Icons.h"
#include "content/art/Palette.h"
#include "content/art/PartyArt.h"
#include "content/art/Treasures.h"
#include "content/scenes/MainSceneChestsKit.h"
#include "content/scenes/MainSceneParts.h"
#include "content/scenes/MainScenePartyLayout.h"
#include "content/scenes/OnDisableRelay.h"
#include "content/scenes/SceneKit.h"
#include "content/sound/ClipLibrary.h"

#include <memory>
#include <string>

namespace content::mainscene {
namespace {

using engine::Color;
namespace P = layout::party;

template <typename T>
void Bind(engine::Button* button, T* target, void (T::*action)()) {
    // The listener holds a handle instead of the raw pointer and looks it up at each click, so a
    // tap whose target no longer resolves does nothing.
    engine::Handle<T> ref(target);
    button->onClick.AddListener([ref, action] {
        if (auto* t = ref.Get()) (t->*action)();
    });
}

// An activity's button in its slot, with its price under it and its tap hint on its corner.
engine::Button* ActivityButton(const std::string& name, Transform* slot, std::shared_ptr<engine::Sprite> icon,
                               int price, GameObject** hint) {
    // Both activities take their button size from kPartyButton. The hunt's slot is also 88 by 88,
    // so the button fills it; a change to one box alone would leave the hunt's button and slot
    // with different sizes.
    auto* button = kit::AddButton(
        name, slot, {{0.5f, 0.5f}, {0.f, 0.f}, P::kPartyButton.size},
        kit::Painted("ActivityFace", 128, 128, [] { return art::PaintRoundButton(128, art::ColorF::Hex(0xFFB3D1)); }),
        std::move(icon), 0.8f);
    GameObject* pill = kit::Panel("Price", button->transform(), P::kPrice);
    kit::AddImage(pill, chestskit::AccentFace("ActivityPrice"));
    kit::AddImage(kit::Panel("Coin", pill->transform(), P::kPriceCoin),
                  kit::Painted("Coin", 96, 96, [] { return art::PaintCoin(96); }));
    // The price is written once, as 25 for the party or 50 for the hunt. The callers give the
    // component the same constant as its cost, so a cost changed later in the component would not
    // show here.
    kit::AddLabel("Text", pill->transform(), P::kPriceText, std::to_string(price), P::kPriceTextSize);
    *hint = kit::Panel("Hint", button->transform(), P::kHint);
    // The hint goes back to the caller through the out parameter and becomes the component's
    // tapTutorial. It is left active here.
    kit::AddImage(*hint, kit::Painted("ActivityHint", 64, 64,
                                      [] { return art::PaintRoundButton(64, art::ColorF::Hex(0xE5484D)); }));
    kit::AddLabel("Mark", (*hint)->transform(), {{0.5f, 0.5f}, {0.f, 0.f}, P::kHint.size}, "!", P::kHintTextSize);
    return button;
}

// The bunting and confetti fade in on "Enter" and out on "Exit".
engine::Animator* PartyDecoration() {
    // Order 9 lies above the night's 5 and just below the heads-up display's 10, so the bunting
    // does not cover the buttons.
    GameObject* canvas = kit::RootCanvas("PartyCanvas", P::kDecorSortingOrder);
    GameObject* decor = kit::Fill("PartyDecor", canvas->transform());
    // Starting at zero keeps the decoration unseen even before the animator has applied its Hidden
    // state, which holds the same value.
    decor->AddComponent<engine::CanvasGroup>()->alpha = 0.f;
    auto bunting = kit::Painted("Bunting", P::kBuntingWidth, P::kBuntingHeight,
                                [] { return art::PaintBunting(P::kBuntingWidth, P::kBuntingHeight); });
    kit::AddImage(kit::Panel("Bunting", decor->transform(), P::kBunting), bunting);
    kit::AddImage(kit::Panel("BuntingLow", decor->transform(), P::kBuntingLow), bunting);

    auto ctrl = std::make_shared<engine::AnimatorController>("PartyDecoration");
    // Triggers are used up by the transition they cause, so one Enter gives one fade-in and nobody
    // has to reset it. The hunt's panel uses lasting bools instead.
    ctrl->AddTrigger("Enter");
    ctrl->AddTrigger("Exit");
    const float fade = P::kDecorFadeSeconds;
    ctrl->AddState("Hidden", 1.f, true).AnimateAlpha("", "CanvasGroup", engine::AnimationCurve({{0.f, 0.f}}));
    ctrl->AddState("In", fade).AnimateAlpha("", "CanvasGroup", engine::AnimationCurve({{0.f, 0.f}, {fade, 1.f}}));
    ctrl->AddState("Shown", 1.f, true).AnimateAlpha("", "CanvasGroup", engine::AnimationCurve({{0.f, 1.f}}));
    ctrl->AddState("Out", fade).AnimateAlpha("", "CanvasGroup", engine::AnimationCurve({{0.f, 1.f}, {fade, 0.f}}));
    // Enter is also accepted during Out, so a party begun while the last one's bunting is fading
    // brings it back. The In curve then starts again from zero.
    for (const char* from : {"Hidden", "Out"}) ctrl->AddTransition(from, "In").When("Enter").Duration(0.f);
    // Exit time 1 means the end of the clip: the 0.4 second fade runs through, then Shown holds
    // full alpha until Exit.
    ctrl->AddTransition("In", "Shown").ExitTime(1.f).Duration(0.f);
    // Exit is taken from In as well, so a party ended during the fade-in starts to fade out
    // without waiting for Shown.
    for (const char* from : {"In", "Shown"}) ctrl->AddTransition(from, "Out").When("Exit").Duration(0.f);
    ctrl->AddTransition("Out", "Hidden").ExitTime(1.f).Duration(0.f);
    auto* animator = decor->AddComponent<engine::Animator>();
    animator->runtimeAnimatorController = std::move(ctrl);
    return animator;
}

// The party's tunes for low, middle and high love, on a source of their own.
game::PartyMusic* PartyTunes(GameObject* party) {
    auto* music = party->AddComponent<game::PartyMusic>();
    auto* source = party->AddComponent<engine::AudioSource>();
    // Looping carries the tune through a party longer than the clip, and with playOnAwake off the
    // source stays silent until it is told to play.
    source->loop = true;
    source->playOnAwake = false;
    music->partyMusicAudioS = source;
    music->lowLoveClip = sound::ClipLibrary::Music(1);
    music->middleLoveClip = sound::ClipLibrary::Music(2);
    music->highLoveClip = sound::ClipLibrary::Music(3);
    return music;
}

void BuildPartyActivity(MainParts& parts) {
    GameObject* slot = kit::Panel("PartySlot", parts.activities->transform(), P::kPartyButton);
    GameObject* hint = nullptr;
    engine::Button* button = ActivityButton("PartyButton", slot->transform(),
                                            kit::Painted("PartyHat", 128, 128, [] { return art::PaintPartyHat(128); }),
                                            P::kPartyCost, &hint);

    // The party runs on an object of its own: hiding the activity buttons must not end it.
    GameObject* partyObject = GameObject::Create("Party");
    auto* party = partyObject->AddComponent<game::PartyEnable>();
    party->partyButton = button->gameObject();
    party->tapTutorial = hint;
    party->partyCost = P::kPartyCost;
    party->exp = P::kPartyExperience;
    party->partyMus = PartyTunes(partyObject);
    party->partyAnim = PartyDecoration();
    Bind(button, party, &game::PartyEnable::StartParty);
    // The switchboard gets the slot while the party gets the button inside it. As they are
    // separate objects, switching one leaves the other's own active state alone, and the button
    // shows only when both are on.
    parts.canvas->hud.partyButton = slot;
}

// The hunt's panel: what the hunt brings, its price on the go button, and a close button.
engine::Animator* HuntPanel(engine::Button** go, engine::Button** close) {
    // Order 11 puts the panel over the heads-up display at 10 and under the book at 12.
    GameObject* canvas = kit::RootCanvas("HuntCanvas", P::kPanelSortingOrder);
    GameObject* panel = kit::Fill("HuntPanel", canvas->transform());
    // The shade is the card's parent, so switching this one object shows or hides the whole panel.
    GameObject* shade = kit::Fill("Shade", panel->transform());
    kit::AddImage(shade, nullptr, Color{0.02f, 0.08f, 0.16f, 0.55f}, true);
    GameObject* card = kit::Panel("Card", shade->transform(), P::kHuntCard);
    kit::AddImage(card, chestskit::CreamPanel("HuntCard"));
    kit::AddLocalizedLabel("Title", card->transform(), P::kHuntTitle, game::Game::rowIds::Index_1, P::kHuntTitleSize,
                           Color::FromRgba8(art::Palette::Aquarium().accent.ToRgba8()));
    kit::AddImage(kit::Panel("Chest", card->transform(), P::kHuntPicture),
                  kit::Painted("HuntChest", 170, 170, [] { return art::PaintChest(170); }));
    *go = kit::AddButton("Go", card->transform(), P::kHuntGo, chestskit::AccentFace("HuntGo"));
    kit::AddImage(kit::Panel("Coin", (*go)->transform(), P::kHuntGoCoin),
                  kit::Painted("Coin", 96, 96, [] { return art::PaintCoin(96); }));
    kit::AddLabel("Price", (*go)->transform(), P::kHuntGoText, std::to_string(P::kHuntCost), P::kHuntGoTextSize);
    *close = kit::AddButton("Close", card->transform(), P::kHuntClose, kit::Painted("MinigameExitFace", 96, 96, [] {
                                return art::PaintRoundButton(96, art::Palette::Aquarium().coral);
                            }));
    kit::AddLabel("X", (*close)->transform(), {{0.5f, 0.5f}, {0.f, 0.f}, P::kHuntClose.size}, "X",
                  P::kHuntClose.size.y * 0.5f);

    auto ctrl = std::make_shared<engine::AnimatorController>("HuntPanel");
    ctrl->AddBool("Enter");
    // Exit starts true to match the closed panel. Each transition tests one bool only, so opening
    // needs Enter true and Exit false, and closing the reverse; with both true the panel would
    // keep going back and forth between its two states.
    ctrl->AddBool("Exit", true);
    const float pop = P::kHuntPopSeconds;
    const engine::AnimationCurve off({{0.f, 0.f}}), on({{0.f, 1.f}});
    // With a pop of 0.25 seconds the card grows from 0.6 to 1.05 at 0.175 seconds, then settles at
    // its true size.
    const engine::AnimationCurve grow({{0.f, 0.6f}, {pop * 0.7f, 1.05f}, {pop, 1.f}});
    ctrl->AddState("Hidden", 1.f, true).AnimateActive("Shade", off);
    ctrl->AddState("Shown", pop).AnimateActive("Shade", on).AnimateLocalScale("Shade/Card", grow, grow);
    ctrl->AddTransition("Hidden", "Shown").When("Enter").Duration(0.f);
    ctrl->AddTransition("Shown", "Hidden").When("Exit").Duration(0.f);
    // The animator sits on the panel, above the shade it switches off. On the shade itself it
    // would be deactivated with it and could not open the panel again.
    auto* animator = panel->AddComponent<engine::Animator>();
    animator->runtimeAnimatorController = std::move(ctrl);
    shade->SetActive(false);
    return animator;
}

void BuildHuntActivity(MainParts& parts) {
    GameObject* slot = kit::Panel("TreasureHunt", parts.activities->transform(), P::kHuntButton);
    slot->SetActive(false);
    GameObject* hint = nullptr;
    engine::Button* button = ActivityButton(
        "HuntButton", slot->transform(), kit::Painted("HuntSpyglass", 128, 128, [] { return art::PaintSpyglass(128); }),
        P::kHuntCost, &hint);
    // Unlike the party, the hunt's component lives on the slot, so it is inactive whenever the
    // slot is hidden.
    auto* hunt = slot->AddComponent<game::TreasureHuntBehaviour>();
    hunt->treasureHuntButton = button;
    hunt->tapTutorial = hint;
    hunt->travelCost = P::kHuntCost;
    // The search runs once, here, so the love behaviour has to be in the scene by now.
    hunt->lovBehRef = engine::FindObjectOfType<game::LoveBehaviour>(true);
    hunt->hungBehRef = parts.feeding;
    hunt->animTransition = parts.transition;
    engine::Button* go = nullptr;
    engine::Button* close = nullptr;
    // HuntPanel also fills in go and close, so it must run before the two are bound below.
    hunt->buttonAnimator = HuntPanel(&go, &close);
    Bind(button, hunt, &game::TreasureHuntBehaviour::Trigger);
    Bind(go, hunt, &game::TreasureHuntBehaviour::Travel);
    Bind(close, hunt, &game::TreasureHuntBehaviour::ClosePanel);

    engine::Handle<game::TreasureHuntBehaviour> huntRef(hunt);
    // The tap that takes the chest the pet brought from the cove opens it.
    if (auto* pet = parts.petRoot->GetComponent<game::PetBehaviour>())
        if (auto* chest = pet->Chest.Get())
            chest->onRedeemed.AddListener([huntRef] {
                // The chest's event does not say whether a hunt brought it, so the flag is checked
                // first; otherwise taking any chest would finish the hunt.
                if (auto* h = huntRef.Get(); h && h->CarriesChest) h->Finish();
            });
    // The cove closing behind the find ends the hunt.
    if (GameObject* cove = parts.canvas->reveals.treasureCove.Get()) {
        // Without a cove this whole step is passed over, and the hunt is left with no cove and no
        // listener for its closing.
        hunt->treasureCove = cove;
        // No flag is tested in this listener, so each time the cove is disabled the call reaches
        // OnChestDeliver, hunt or no hunt.
        cove->AddComponent<OnDisableRelay>()->disabled.AddListener([huntRef] {
            if (auto* h = huntRef.Get()) h->OnChestDeliver();
        });
    }
    // This reference is kept outside MainParts, so each build of the scene must replace the slot
    // left by the one before.
    game::ItemController::TreasureHuntObject() = slot;
    parts.canvas->hud.treasureHuntButton = slot;
}

} // namespace

void BuildParty(MainParts& parts) {
    BuildPartyActivity(parts);
    BuildHuntActivity(parts);
    // The buttons start as the switchboard's rule has them; the first tutorial hides them.
    parts.canvas->EnableActivitiesUI(true);
}

} // namespace content::mainscene
