/*
 * Builds the chest side of the main scene: the chest slots, the panel that sells a slot, the popup
 * for full slots, and the trip that sends the pet out for a chest. The purchaser comes first
 * because each slot stores it, then the slots, then the popup that takes the finished slot list.
 * The travel component closes the loop: the trip button checks travel state, chest room and energy
 * in that order, and the chest the pet carries reports back to it when taken. Listeners keep
 * handles and look their targets up on each call, so a handle that no longer resolves makes the
 * call do nothing.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

#include "game/Audio/AudioManager.h"
#include "game/Camera/CameraDrag.h"
#include "game/Chests/AxolotlChest.h"
#include "game/Chests/ChestController.h"
#include "game/Chests/ChestPurchaser.h"
#include "game/Chests/ChestSlot.h"
#include "game/Chests/PopUpChest.h"
#include "game/Pet/PetBehaviour.h"
#include "game/Stickers/StickerController.h"
#include "game/Trips/TravelBehaviour.h"
#include "game/Tutorial/TutorialManager.h"

#include "content/art/CareIcons.h"
#include "content/art/Icons.h"
#include "content/art/Palette.h"
#include "content/art/Treasures.h"
#include "content/scenes/MainSceneChestsKit.h"
#include "content/scenes/MainSceneChestsLayout.h"
#include "content/scenes/MainSceneLayout.h"
#include "content/scenes/MainSceneParts.h"
#include "content/scenes/SceneKit.h"

#include <string>

namespace content::mainscene {
namespace {

using engine::Color;
using kit::Box;
namespace L = layout::chests;

using chestskit::Bind;

// Shared by the purchase panel and the full-slots popup, so both close buttons ask for the same
// picture name and size.
std::shared_ptr<engine::Sprite> CloseIcon() {
    return kit::Painted("ChestClose", 96, 96, [] { return art::PaintRoundButton(96, art::ColorF::Hex(0xE2574C)); });
}

// A bubble group: an icon and a short text.
GameObject* BubbleGroup(const std::string& name, Transform* bubble, std::shared_ptr<engine::Sprite> icon,
                        const std::string& text) {
    // The groups of one bubble use the same icon and text boxes, so two active groups would draw
    // over each other.
    GameObject* group = kit::Fill(name, bubble);
    kit::AddImage(kit::Panel("Icon", group->transform(), L::kBubbleIcon), std::move(icon));
    // An empty text leaves the group with its icon alone and no Text child to look up.
    if (!text.empty()) kit::AddLabel("Text", group->transform(), L::kBubbleText, text, L::kBubbleTextSize);
    return group;
}

// A ready chest rocks gently ("Ready Chest").
std::shared_ptr<engine::AnimatorController> ReadyChestController() {
    // One controller serves every slot. Both transitions read the bool by its name, so the string
    // has to match in the declaration, in the transitions and wherever the value is set.
    auto ctrl = std::make_shared<engine::AnimatorController>("ChestSlot");
    ctrl->AddBool("Ready Chest");
    // Idle holds the angle at 0 instead of leaving it alone, which brings a slot upright when it
    // leaves Ready in the middle of a swing.
    ctrl->AddState("Idle", 1.f, true).AnimateRotation("", engine::AnimationCurve({{0.f, 0.f}, {1.f, 0.f}}));
    // The curve swings to 6, then to -6, and ends at the 0 it began with, so the loop repeats
    // without a jump.
    ctrl->AddState("Ready", 0.8f, true)
        .AnimateRotation("", engine::AnimationCurve({{0.f, 0.f}, {0.25f, 6.f}, {0.75f, -6.f}, {1.f, 0.f}}));
    ctrl->AddTransition("Idle", "Ready").When("Ready Chest").Duration(0.f);
    ctrl->AddTransition("Ready", "Idle").WhenNot("Ready Chest").Duration(0.f);
    return ctrl;
}

// A single panel under the heads-up display serves all slots: the returned component is handed to
// each of them. It is built complete, listeners included, and left hidden.
game::ChestPurchaser* BuildPurchaser(Transform* area, std::shared_ptr<engine::Sprite> locked) {
    GameObject* panel = kit::Panel("ChestPurchaser", area, L::kPurchasePanel);
    kit::AddImage(panel, chestskit::CreamPanel("ChestPanel"), Color::white(), true);
    auto* purchaser = panel->AddComponent<game::ChestPurchaser>();
    kit::AddImage(kit::Panel("Lock", panel->transform(), L::kPurchaseLock), std::move(locked));
    GameObject* price = kit::Panel("Price", panel->transform(), L::kPurchasePrice);
    kit::AddImage(kit::Panel("Gem", price->transform(), L::kPurchaseGem),
                  kit::Painted("Gem", 96, 96, [] { return art::PaintGem(96); }));
    // The amount is written once from SlotPrice while the panel is built; nothing here refreshes
    // the label if the price changes afterwards.
    kit::AddLabel("Amount", price->transform(), {{1.f, 0.5f}, {0.f, 0.f}, {100.f, 50.f}},
                  std::to_string(purchaser->SlotPrice), 40.f);
    auto* confirm =
        kit::AddButton("Confirm", panel->transform(), L::kPurchaseConfirm, chestskit::AccentFace("ChestButton"));
    kit::AddLocalizedLabel("Label", confirm->transform(), {{0.5f, 0.5f}, {0.f, 0.f}, L::kPurchaseConfirm.size},
                           game::Game::rowIds::General_Ok, 28.f);
    Bind(confirm, purchaser, &game::ChestPurchaser::ConfirmPurchase);
    Bind(kit::AddButton("Close", panel->transform(), L::kPanelClose, CloseIcon()), purchaser,
         &game::ChestPurchaser::Close);
    panel->SetActive(false);
    return purchaser;
}

} // namespace

// Reads its parents and the care buttons from parts and writes chestArea and travel back. mainUI,
// petRoot and canvas are used without a null test, so they must be set before this runs.
void BuildChests(MainParts& parts) {
    // The pictures are made once up front because the slots, the popup buttons, the carried chest
    // and the stickers share them.
    const auto chest =
        kit::Painted("Chest", L::kChestPicture, L::kChestPicture, [] { return art::PaintChest(L::kChestPicture); });
    const auto locked = kit::Painted("LockedSlot", 128, 128, [] { return art::PaintLockedSlot(128); });
    const auto empty = kit::Painted("EmptySlot", 128, 128, [] { return art::PaintEmptySlot(128); });
    const auto coin = kit::Painted("Coin", 96, 96, [] { return art::PaintCoin(96); });
    const auto map = kit::Painted("MapSticker", 96, 96, [] { return art::PaintMapSticker(96); });

    // The slots, the energy bar and the trip button are children of this area, so switching it off
    // hides them together. The purchase panel and the popup hang from the heads-up display and are
    // not affected.
    GameObject* area = kit::Fill("ChestArea", parts.mainUI);
    parts.chestArea = area;
    game::ChestPurchaser* purchaser = BuildPurchaser(parts.hud, locked);
    auto readyCtrl = ReadyChestController();
    // The flight targets get a parent of their own, outside the slot buttons they belong to.
    GameObject* targets = GameObject::Create("ChestSlotTargets");

    std::vector<engine::Handle<game::ChestSlot>> slots;
    for (int i = 0; i < L::kSlots; ++i) {
        // SlotBox stacks upward from 200 in steps of 100: slots 0, 1 and 2 start at 200, 300 and
        // 400, and the 88 size leaves a gap of 12 between them.
        auto* button = kit::AddButton("Slot" + std::to_string(i), area->transform(), L::SlotBox(i), empty);
        GameObject* go = button->gameObject();
        auto* slot = go->AddComponent<game::ChestSlot>();
        // The id equals the slot's position in the slots list and the number in its target's name;
        // keep the three in step.
        slot->id = i;
        slot->LockedSprite = locked;
        slot->ChestSprite = chest;
        slot->emptySlot = empty;
        // The button's own image doubles as the chest picture, so the slot starts out with the
        // empty face given to AddButton.
        slot->ChestRenderer = go->GetComponent<engine::Image>();
        slot->TimerLabel = kit::AddLabel("Timer", go->transform(), L::kSlotTimer, "", L::kSlotTimerSize);
        GameObject* bubble = kit::Panel("PopUp", go->transform(), L::kSlotBubble);
        kit::AddImage(bubble, chestskit::CreamPanel("SlotBubble"));
        // The scene's placement: the coin offer shows, the ad offer never does.
        slot->GoldGroup =
            BubbleGroup("GoldGroup", bubble->transform(), coin, std::to_string(game::ChestSlot::speedUpPrice));
        GameObject* ad = BubbleGroup("AdGroup", bubble->transform(),
                                     kit::Painted("AdStar", 64, 64, [] { return art::PaintStar(64); }),
                                     kit::Text(game::Game::rowIds::Ad));
        ad->SetActive(false);
        slot->AdGroup = ad;
        GameObject* ready = BubbleGroup("ReadyGroup", bubble->transform(),
                                        kit::Painted("ReadyStar", 64, 64, [] { return art::PaintStar(64); }), "!");
        ready->SetActive(false);
        slot->ReadyGroup = ready;
        // GoldGroup is the one group left active inside, so switching the bubble on shows the coin
        // offer with no further change.
        bubble->SetActive(false);
        slot->PopUp = bubble;
        slot->purchaser = purchaser;
        auto* anim = go->AddComponent<engine::Animator>();
        // The controller is shared, but each slot has its own Animator, so that one chest can rock
        // while its neighbours rest.
        anim->runtimeAnimatorController = readyCtrl;
        slot->chestAnim = anim;
        slot->flightTarget = GameObject::Create("Target" + std::to_string(i), targets->transform())->transform();
        Bind(button, slot, &game::ChestSlot::OnTap);
        slots.emplace_back(slot);
    }

    // Full slots: a tap on the trip button offers what can be done with them.
    GameObject* popUpObject = kit::Panel("PopUpChest", parts.hud, L::kChestPopUp);
    kit::AddImage(popUpObject, chestskit::CreamPanel("ChestPopUpPanel"), Color::white(), true);
    auto* popUp = popUpObject->AddComponent<game::PopUpChest>();
    // Takes the list as it stands, so this has to follow the loop that fills it.
    popUp->slots = slots;
    const auto face = kit::Painted("ChestPopUpFace", 128, 128,
                                   [] { return art::PaintRoundButton(128, art::Palette::Aquarium().cream); });
    // The three buttons sit at x -110, 0 and 110; at 96 wide they leave 14 between neighbours.
    // They share one face and differ by icon.
    popUp->OpenButton = kit::AddButton("Open", popUpObject->transform(), L::ChestPopUpButton(0), face, chest);
    popUp->TriggerButton = kit::AddButton("SpeedUp", popUpObject->transform(), L::ChestPopUpButton(1), face, coin);
    popUp->UnlockButton = kit::AddButton("Unlock", popUpObject->transform(), L::ChestPopUpButton(2), face, locked);
    Bind(popUp->OpenButton.Get(), popUp, &game::PopUpChest::TryOpenSlot);
    Bind(popUp->TriggerButton.Get(), popUp, &game::PopUpChest::TryTriggerSlot);
    Bind(popUp->UnlockButton.Get(), popUp, &game::PopUpChest::TryUnlockSlot);
    Bind(kit::AddButton("Close", popUpObject->transform(), L::kPanelClose, CloseIcon()), popUp,
         &game::PopUpChest::Disable);
    // Hidden until the trip button's listener below finds the chests full.
    popUpObject->SetActive(false);

    // The trip: the energy bar fills with map stickers; a full bar sends the pet out.
    GameObject* barObject = kit::Panel("TravelBar", area->transform(), L::kEnergyBar);
    kit::AddImage(barObject, kit::Painted(
                                 "TravelBarFrame", 32, 64, [] { return art::PaintBarFrame(32, 64); }, 14));
    auto* fill =
        kit::AddImage(kit::Fill("Fill", barObject->transform()),
                      kit::Painted("TravelBarFill", 32, 64, [] { return art::PaintBarFill(32, 64); }), L::kEnergyColor);
    // The bar fills along its height and starts empty; travel receives this image below to show
    // the energy.
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::FillMethod::Vertical;
    fill->fillAmount = 0.f;
    auto* tripButton = kit::AddButton(
        "TripButton", area->transform(), L::kTripButton,
        kit::Painted("TripFace", 128, 128, [] { return art::PaintRoundButton(128, art::ColorF::Hex(0xF2C14E)); }), map,
        0.75f);

    // Uses the scene's Travel object when it carries the component. A missing object and one
    // without the component both lead to a new object.
    GameObject* travelObject = GameObject::Find("Travel");
    auto* travel = travelObject ? travelObject->GetComponent<game::TravelBehaviour>() : nullptr;
    if (!travel) travel = GameObject::Create("Travel")->AddComponent<game::TravelBehaviour>();
    parts.travel = travel;
    travel->fill = fill;
    // The list is taken from parts at this moment, so the care buttons must be built earlier. The
    // trip button is added as the last entry.
    travel->buttons = {parts.loveButton,  parts.foodButton, parts.showerButton,
                       parts.sleepButton, parts.bookButton, engine::Handle<engine::Button>(tripButton)};
    // The listeners outlive this function, so they capture these handles by value and not the
    // local pointers.
    engine::Handle<game::TravelBehaviour> travelRef(travel);
    engine::Handle<game::PopUpChest> popUpRef(popUp);
    // Room is checked before energy: with full slots and a half-filled bar the tap opens the popup
    // and plays no refusal sound. During a trip the tap does nothing at all.
    tripButton->onClick.AddListener([travelRef, popUpRef] {
        auto* t = travelRef.Get();
        if (!t || t->isTraveling) return;
        if (game::ChestController::AreChestsFull()) {
            if (auto* p = popUpRef.Get()) p->gameObject()->SetActive(true);
            return;
        }
        if (t->value >= game::TravelBehaviour::maxEnergy)
            t->Trigger();
        else if (auto* audio = game::AudioManager::instance.Get())
            audio->PlaySound(game::eSoundClips::no1);
    });
    // Each instance is tested by itself, so a missing camera does not keep the pet from moving
    // again.
    travel->OnFinishTravelEvent.AddListener([] {
        if (auto* drag = game::CameraDrag::instance.Get()) drag->DisableFollow();
        if (auto* pet = game::PetBehaviour::instance.Get()) pet->ResumeMoving();
    });
    // The chest the pet brings back, in front of it; the tap that takes it delivers it.
    GameObject* carried = kit::AddSprite("Chest", chest, {0.f, -0.7f, -0.5f}, 40, parts.petRoot->transform());
    carried->transform()->SetLocalScale({0.7f, 0.7f, 1.f});
    auto* axolotlChest = carried->AddComponent<game::AxolotlChest>();
    axolotlChest->chestRenderer = carried->GetComponent<engine::SpriteRenderer>();
    carried->SetActive(false);
    if (auto* pet = parts.petRoot->GetComponent<game::PetBehaviour>()) pet->Chest = axolotlChest;
    axolotlChest->onRedeemed.AddListener([travelRef] {
        if (auto* t = travelRef.Get()) t->RedeemChest();
    });

    // The pet drops a sticker now and then while it swims in the tank: coins, or maps once the
    // catalogue's tutorial is done.
    if (GameObject* stickerObject = GameObject::Find("Stickers")) {
        if (auto* stickers = stickerObject->GetComponent<game::StickerController>()) {
            stickers->mapSprite = map;
            // The enum's value is used as a plain index, so the list must already reach that far.
            stickers->sprites[static_cast<std::size_t>(game::eSticker::Map)] = map;
        }
    }
    engine::Handle<GameObject> ui(parts.mainUI->gameObject());
    engine::Handle<game::ExperienceBehaviour> growth = parts.growth;
    // The same 25 seconds serve as first delay and as interval, so no sticker drops right after
    // the scene is built.
    travel->InvokeRepeating(
        [travelRef, ui, growth] {
            auto* t = travelRef.Get();
            // A tick that is turned away here is not made up later; the next chance comes a full
            // interval afterwards.
            if (!t || t->isTraveling || game::TutorialManager::OnMainTutorial()) return;
            // The two handles count differently when empty: without the main UI no sticker drops,
            // while without growth the evolving test is simply passed over.
            if (!ui || !ui->activeInHierarchy() || (growth && growth->isEvolving)) return;
            t->SpawnRandomUnlockedSticker();
        },
        L::kStickerPopSeconds, L::kStickerPopSeconds);

    auto* switchboard = parts.canvas.Get();
    switchboard->reveals.chestArea = area;
}

} // namespace content::mainscene
