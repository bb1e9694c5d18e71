// The feature tutorials, each where its feature is: the egg market's over its page, the chest
// tutorial on the main screen over the chest slots and the trip button, the catalogue's popup on
// the catalogue, the book's pages in the book.
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

#include "game/Activities/TreasureHuntBehaviour.h"
#include "game/Markets/EggsGroupMarket.h"
#include "game/Trips/TravelBehaviour.h"
#include "game/Tutorial/AltTutorial.h"
#include "game/Tutorial/AnimatedGameText.h"
#include "game/Tutorial/AxologTutorial.h"
#include "game/Tutorial/ChestTutorial.h"
#include "game/Tutorial/EggStoreTutorial.h"
#include "game/Tutorial/TutorialManager.h"
#include "game/UI/Switchboard/CanvasManager.h"

#include "content/art/CareIcons.h"
#include "content/art/Icons.h"
#include "content/art/Palette.h"
#include "content/art/TutorialArt.h"
#include "content/scenes/MainSceneBookLayout.h"
#include "content/scenes/MainSceneLayout.h"
#include "content/scenes/MainSceneParts.h"
#include "content/scenes/MainSceneTutorialsLayout.h"
#include "content/scenes/SceneKit.h"

#include <string>

namespace content::mainscene {
namespace {

using engine::Color;
using kit::Box;
namespace T = layout::tutorials;

Color Ink() { return Color::FromRgba8(art::Palette::Aquarium().text.ToRgba8()); }

std::shared_ptr<engine::Sprite> DialogSprite() {
    const auto& pal = art::Palette::Aquarium();
    return PanelSprite("DialogBox", pal.cream, pal.panelBorder);
}

std::shared_ptr<engine::Sprite> PointingHand() {
    return kit::Painted("PointingHand", layout::kPointingHandSize, layout::kPointingHandSize,
                        [] { return art::PaintPointingHand(layout::kPointingHandSize); });
}

std::shared_ptr<engine::Sprite> ArrowSprite() {
    return kit::Painted("Arrow", 96, 96, [] { return art::PaintArrow(96, art::Palette::Aquarium().accent); });
}

// Hints are created hidden; whoever gets the returned object has to switch it on.
GameObject* Hint(const std::string& name, Transform* parent, const Box& box, std::shared_ptr<engine::Sprite> sprite) {
    GameObject* go = kit::Panel(name, parent, box);
    kit::AddImage(go, std::move(sprite));
    go->SetActive(false);
    return go;
}

// The given size is both the start and the upper limit, and the text may shrink to kDialogTextMin,
// so long texts can fit the box without short ones growing.
engine::TextLabel* DialogLabel(Transform* dialog, const Box& box, float size) {
    auto* label = kit::AddLabel("Text", dialog, box, "", size, Ink());
    label->fontMaterialIndex = 0;
    label->alignment = engine::TextAlignmentOptions::Center;
    label->enableAutoSizing = true;
    label->fontSizeMax = size;
    label->fontSizeMin = T::kDialogTextMin;
    return label;
}

// Here T is the component type and hides the namespace alias T used in the rest of the file. The
// result is null if the root, the path or the component is missing, so callers must test it or
// pass it on as optional.
template <typename T>
T* Child(const engine::Handle<GameObject>& root, const std::string& path) {
    if (!root) return nullptr;
    Transform* t = root->transform()->Find(path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

GameObject* ChildObject(const engine::Handle<GameObject>& root, const std::string& path) {
    Transform* t = root ? root->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

// The egg market's tutorial, over the market page so it goes wherever the page goes.
void BuildEggTutorial(MainParts& parts, game::TutorialManager* manager) {
    auto* canvas = parts.canvas.Get();
    engine::Handle<GameObject> page = canvas->book.eggMarket;
    // Without a market page nothing is built, and the manager's egg fields keep what they had.
    if (!page) return;
    GameObject* overlay = kit::Fill("EggTutorial", page->transform());
    // Switched off before EggStoreTutorial is added, so the component joins an inactive object and
    // its fields can be filled before the overlay is shown.
    overlay->SetActive(false);
    auto* tutorial = overlay->AddComponent<game::EggStoreTutorial>();

    GameObject* dialog = kit::Panel("Dialog", overlay->transform(), T::kEggDialog);
    kit::AddImage(dialog, DialogSprite());
    auto* label = DialogLabel(dialog->transform(), T::kDialogText, T::kDialogTextSize);
    auto* text = label->gameObject()->AddComponent<game::AnimatedGameText>();
    text->label = label;
    text->DelayTime = layout::kTutorialTypingSeconds;
    text->Arrow = Hint("Arrow", dialog->transform(), T::kDialogArrow, ArrowSprite());
    tutorial->animText = text;
    // The sign under the text once the tap goes on.
    auto* next = TextButton("Next", dialog->transform(), T::kDialogNext, game::Game::rowIds::Next);
    next->gameObject()->SetActive(false);
    tutorial->nextButtonPanel = next->gameObject();
    tutorial->tappyHand = Hint("TappyHand", overlay->transform(), T::kEggHand, PointingHand());

    // These paths must match the names used where the book and the market page are built; a
    // renamed child gives a null here and no error.
    tutorial->backButton = Child<engine::Button>(parts.book, "Frame/Back");
    tutorial->closeButton = Child<engine::Button>(parts.book, "Frame/Close");
    tutorial->leftArrow = ChildObject(page, "Previous");
    tutorial->rightArrow = ChildObject(page, "Next");
    tutorial->eggText = Child<engine::TextLabel>(page, "Purchase/Price");
    engine::Handle<game::EggsGroupMarket> market(page->GetComponent<game::EggsGroupMarket>());
    // Once the market is gone this answers false, so the next purchase is not taken as free.
    tutorial->nextPurchaseFree = [market] { return market && market->IsFree(); };

    engine::Handle<game::EggStoreTutorial> tutorialRef(tutorial);
    // The manager is optional; without one the overlay still exists, but nothing here opens it.
    if (manager) {
        manager->eggTutorial = overlay;
        manager->playEggTutorialIntro = [tutorialRef] {
            if (auto* t = tutorialRef.Get()) t->PlayStep(game::eEggTutorialStep::INTRODUCTION);
        };
    }
    // The first purchase moves it on.
    if (auto* buy = Child<engine::Button>(page, "Purchase")) {
        // The step moves on only while INTRODUCTION is shown, so later taps on Purchase do not
        // bring PURCHASE back, and only if the market is blocked at that moment, so a tap alone is
        // not enough.
        buy->onClick.AddListener([tutorialRef, market] {
            auto* t = tutorialRef.Get();
            if (t && market && market->IsBlocked() && t->shownStep() == game::eEggTutorialStep::INTRODUCTION)
                t->PlayStep(game::eEggTutorialStep::PURCHASE);
        });
    }
    // It opens the first time the player opens the egg market after the book's own tour.
    engine::Handle<game::TutorialManager> managerRef(manager);
    if (auto* entry = Child<engine::Button>(parts.book, "Pages/Index/EggMarketButton")) {
        entry->onClick.AddListener([managerRef] {
            auto* m = managerRef.Get();
            // Two gates: the first tutorial and the book's tour must both be done, then
            // OnEggTutorial() must be true with no egg tutorial running. The second gate keeps a
            // repeated tap on the entry from starting it again while it runs.
            if (!m || !game::TutorialManager::IsFirstTutorialDone() || !game::AltTutorial::IsDone()) return;
            if (!game::TutorialManager::OnEggTutorial() || game::TutorialManager::duringEggTutorial) return;
            m->EnableEggTutorial();
        });
    }
}

// The chest tutorial: its box on the main screen (it hides with the main screen's controls),
// its hand and bubble on the trip button, its arrow at slot 0.
void BuildChestTutorial(MainParts& parts, game::TutorialManager* manager) {
    engine::Handle<GameObject> area = parts.chestArea;
    GameObject* trip = ChildObject(area, "TripButton");
    // ChildObject accepts an empty area and returns null, so the lookup can come before this test.
    // Without the area or its trip button, no chest tutorial is built.
    if (!area || !trip) return;
    // The component sits on an object of its own, apart from the popup of the same name, so hiding
    // the popup or the main screen's controls does not switch it off and it can still hear the
    // trip events.
    auto* tutorial = GameObject::Create("ChestTutorial")->AddComponent<game::ChestTutorial>();

    GameObject* popUp = kit::Fill("ChestTutorial", parts.mainUI);
    popUp->SetActive(false);
    GameObject* dialog = kit::Panel("Dialog", popUp->transform(), T::kChestDialog);
    kit::AddImage(dialog, DialogSprite(), Color::white(), true);
    tutorial->text = DialogLabel(dialog->transform(), T::kDialogText, T::kDialogTextSize);
    auto* next = TextButton("Next", dialog->transform(), T::kChestNext, game::Game::rowIds::Next);
    engine::Handle<game::ChestTutorial> tutorialRef(tutorial);
    next->onClick.AddListener([tutorialRef] {
        if (auto* t = tutorialRef.Get()) t->PlayStep(game::eChestTutotrialStep::ENDTUTORIAL);
    });
    next->gameObject()->SetActive(false);
    tutorial->popUp = popUp;
    tutorial->nextButton = next->gameObject();
    // The hand and the bubble are children of the trip button and the arrow is a child of the
    // chest area, so they move and hide with what they point at.
    tutorial->tapHand = Hint("TapHand", trip->transform(), T::kTripHand, PointingHand());
    GameObject* arrow = Hint("SlotArrow", area->transform(), T::kSlotArrow, ArrowSprite());
    kit::Rt(arrow)->pivot = {0.5f, 0.5f};                       // turned about its middle
    arrow->transform()->SetLocalEulerAngles({0.f, 0.f, -90.f}); // pointing left, at the slot
    tutorial->dialogArrow = arrow;
    GameObject* bubble =
        Hint("ExploreBubble", trip->transform(), {{0.5f, 0.5f}, {0.f, 0.f}, {T::kTripBubbleSize, T::kTripBubbleSize}},
             kit::Painted("HintBubble", 128, 128, [] { return art::PaintBubble(128); }));

    // The trip's start and end reach the tutorial as OnTripStarted and OnChestArrived. Without a
    // travel object it hears of neither, but the rest is still built.
    if (auto* travel = parts.travel.Get()) {
        travel->OnTriggerTravelEvent.AddListener([tutorialRef] {
            if (auto* t = tutorialRef.Get()) t->OnTripStarted();
        });
        travel->OnFinishTravelEvent.AddListener([tutorialRef] {
            if (auto* t = tutorialRef.Get()) t->OnChestArrived();
        });
    }
    // Opening the treasure hunt starts it too, for a player who has not met a map yet.
    if (GameObject* huntSlot = parts.canvas->hud.treasureHuntButton.Get()) {
        // The behaviour or its button may be missing; then opening the hunt does not start the
        // tutorial. Begin is static, so the listener needs no handle.
        auto* hunt = huntSlot->GetComponent<game::TreasureHuntBehaviour>();
        if (auto* button = hunt ? hunt->treasureHuntButton.Get() : nullptr)
            button->onClick.AddListener([] { game::ChestTutorial::Begin(); });
    }
    if (manager) {
        manager->chestTutorial = tutorial->gameObject();
        manager->chests = area;
        manager->exploreBubble = bubble;
    }
}

// The catalogue's popup, over the catalogue page.
void BuildAxologTutorial(MainParts& parts) {
    const auto& pal = art::Palette::Aquarium();
    engine::Handle<GameObject> page = parts.canvas->book.axolog;
    if (!page) return;
    GameObject* root = kit::Fill("AxologTutorial", page->transform());
    // The component is on the root, which is left active, and only the popUp child is hidden, so
    // the tutorial can show it from inside.
    auto* tutorial = root->AddComponent<game::AxologTutorial>();
    GameObject* popUp = kit::Fill("PopUp", root->transform());
    kit::AddImage(popUp, nullptr, T::kPopupDim, true);
    GameObject* panel = kit::Panel("Panel", popUp->transform(), T::kAxologPanel);
    kit::AddImage(panel, PanelSprite("AxologTutorialPanel", pal.cream, pal.accent), Color::white(), true);
    // DialogLabel starts with an empty text, while this label is tied to a fixed row, so the same
    // centring and size limits are set by hand.
    auto* label = kit::AddLocalizedLabel("Text", panel->transform(), T::kAxologText,
                                         game::Game::rowIds::tutorial_axolog, T::kAxologTextSize, Ink(), 0);
    label->alignment = engine::TextAlignmentOptions::Center;
    label->enableAutoSizing = true;
    label->fontSizeMax = T::kAxologTextSize;
    label->fontSizeMin = T::kDialogTextMin;
    auto* ok = TextButton("Ok", panel->transform(), T::kAxologOk, game::Game::rowIds::General_Ok);
    engine::Handle<game::AxologTutorial> tutorialRef(tutorial);
    ok->onClick.AddListener([tutorialRef] {
        if (auto* t = tutorialRef.Get()) t->NextTutorial();
    });
    popUp->SetActive(false);
    tutorial->popUp = popUp;
}

// The book's tour: a page of its own over the others, with the book's header and buttons away.
void BuildBookTutorial(MainParts& parts) {
    if (!parts.book || !parts.bookPages) return;
    // The component is on the book itself, not on the hidden page, so switching the page off does
    // not switch the tour off with it.
    auto* tutorial = parts.book->AddComponent<game::AltTutorial>();
    GameObject* page = kit::Fill("BookTutorial", parts.bookPages);
    page->SetActive(false);
    kit::AddImage(kit::Panel("Paper", page->transform(), layout::book::kPaper), DialogSprite(), Color::white(), true);
    GameObject* picture = kit::Panel("Picture", page->transform(), T::kBookPicture);
    tutorial->iconography = kit::AddImage(picture, nullptr);
    // One picture per page, pushed in page order, so index p in tutorialImages is page p; the
    // number comes from AltTutorial::pageCount, which keeps the two in step.
    for (int p = 0; p < game::AltTutorial::pageCount; ++p)
        tutorial->tutorialImages.push_back(
            kit::Painted("BookTutorial" + std::to_string(p), T::kBookPicturePixels, T::kBookPicturePixels,
                         [p] { return art::PaintBookTutorialPage(p, T::kBookPicturePixels); }));
    auto* text = kit::AddLabel("Text", page->transform(), T::kBookText, "", T::kBookTextSize, Ink());
    text->alignment = engine::TextAlignmentOptions::Center;
    text->fontMaterialIndex = 0;
    tutorial->tutorialText = text;
    auto* next = TextButton("Next", page->transform(), T::kBookNext, game::Game::rowIds::Next);
    engine::Handle<game::AltTutorial> tutorialRef(tutorial);
    next->onClick.AddListener([tutorialRef] {
        if (auto* t = tutorialRef.Get()) t->NextStep();
    });
    tutorial->bookTutorial = page;
    // Frame holds the Back and Close buttons that the egg tutorial looks up, so hiding it takes
    // both away.
    tutorial->upperBookUI = ChildObject(parts.book, "Frame");
    tutorial->axolog = parts.canvas->book.axolog;
}

} // namespace

void BuildFeatureTutorials(MainParts& parts) {
    // Found, not taken from its instance: a scene built to be loaded wakes its objects later.
    GameObject* managerObject = GameObject::Find("TutorialManager");
    // A missing manager is allowed: both builders that take it test it first.
    auto* manager = managerObject ? managerObject->GetComponent<game::TutorialManager>() : nullptr;
    // The builders look up children once, by path, so the book's pages, the chest area and the
    // trip must be in place before this runs. The four do not use each other's objects.
    BuildEggTutorial(parts, manager);
    BuildChestTutorial(parts, manager);
    BuildAxologTutorial(parts);
    BuildBookTutorial(parts);
}

} // namespace content::mainscene
