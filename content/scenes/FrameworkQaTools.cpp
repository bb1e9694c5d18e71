/*
 * Builds the QA overlay under the framework's root and wires it to the components that drive it.
 * The two Build functions above serve as templates, registered by name, from which the cheats
 * manager and the pointer input get their button and touch markers. The canvas holds three
 * separate branches: the menu corner, the pointer overlay and the time label. The overlay's texts
 * and markers let touches through, so the game below stays playable.
 */
#include "content/scenes/FrameworkQaTools.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CreateUIObject.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include "framework/CheatsSystem/CheatsManager.h"
#include "framework/Core/Quen.h"
#include "framework/DebugTools/PointerInput.h"
#include "framework/DebugTools/TimeDebug.h"
#include "framework/DebugTools/TouchPoint.h"

#include "content/art/Palette.h"
#include "content/popups/PopupKit.h"

namespace content {
namespace {

using engine::GameObject;
using popups::AsRect;
using popups::ToColor;

constexpr int kQaSortingOrder = 200; // over the popups
constexpr float kWidth = 540.f, kHeight = 960.f;
constexpr engine::Vector2 kMenuButtonSize{70.f, 44.f};
constexpr engine::Vector2 kMenuCornerOffset{-160.f, -48.f}; // in the top row, between the gems and the book
constexpr float kMarkerDot = 18.f;

GameObject* BuildMenuButton(engine::Transform* parent) {
    GameObject* root = engine::CreateUIObject("CheatsMenuButton", parent);
    // The same size as the corner it is pinned into, so it covers that corner exactly.
    AsRect(root)->sizeDelta = kMenuButtonSize;
    popups::AddButton(root->transform(), "Button", "QA", {0.f, 0.f}, kMenuButtonSize, popups::ButtonStyle::Secondary);
    return root;
}

GameObject* BuildTouchMarker(engine::Transform* parent) {
    GameObject* root = popups::CreateStretched("TouchMarker", parent);
    auto* marker = root->AddComponent<fw::TouchPoint>();
    marker->CanvasG = root->AddComponent<engine::CanvasGroup>();
    // The marker is stretched over its whole parent, so if it blocked raycasts it would swallow
    // the touches meant for the UI below.
    marker->CanvasG->blocksRaycasts = false;
    // Both lines of the cross are plain images without a sprite; their size and place are not set
    // here.
    auto bar = [&](const char* name) {
        GameObject* go = engine::CreateUIObject(name, root->transform());
        auto* image = go->AddComponent<engine::Image>();
        image->raycastTarget = false;
        return image;
    };
    marker->lineHorizontal = bar("LineHorizontal");
    marker->lineVertical = bar("LineVertical");
    GameObject* dot = engine::CreateUIObject("Pointer", root->transform());
    AsRect(dot)->sizeDelta = {kMarkerDot, kMarkerDot};
    auto* dotImage = dot->AddComponent<engine::Image>();
    dotImage->sprite =
        popups::RoundSprite("TouchMarkerDot", 32, art::Palette::Aquarium().cream, art::Palette::Aquarium().coralDark);
    dotImage->raycastTarget = false;
    marker->Pointer = dot;
    // Starts empty, as there are no coordinates to show until a touch is tracked.
    marker->Text = popups::AddText(root->transform(), "Coordinates", "", 18, {0.f, 0.f}, {160.f, 28.f});
    marker->Text->raycastTarget = false;
    return root;
}

} // namespace

void RegisterQaTemplates() {
    engine::Templates::Register(kCheatsMenuButtonTemplate, BuildMenuButton);
    engine::Templates::Register(kTouchMarkerTemplate, BuildTouchMarker);
}

void BuildQaTools(fw::Quen& quen, engine::Transform* root) {
    // Has to come before the engine::Template calls below, which ask for these two names.
    RegisterQaTemplates();
    GameObject* canvasObject = engine::CreateUIObject("QACanvas", root);
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->sortingOrder = kQaSortingOrder;
    canvasObject->AddComponent<engine::GraphicRaycaster>();
    auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {kWidth, kHeight};
    scaler->matchWidthOrHeight = 0.5f;

    // The corner the cheat menu's button is pinned into.
    GameObject* corner = engine::CreateUIObject("CheatsMenu", canvasObject->transform());
    // Equal anchors pin the corner to the canvas's top right point, so the negative offset moves
    // it left and down into the screen.
    AsRect(corner)->anchorMin = AsRect(corner)->anchorMax = {1.f, 1.f};
    AsRect(corner)->anchoredPosition = kMenuCornerOffset;
    AsRect(corner)->sizeDelta = kMenuButtonSize;

    // The manager goes on the root's own object, not on the canvas, and reaches the canvas only
    // through the corner it is given.
    auto* cheats = root->gameObject()->AddComponent<fw::CheatsManager>();
    cheats->MenuToShow = corner;
    cheats->buttonTemplate = engine::Template(kCheatsMenuButtonTemplate);
    quen.cheatsManager = cheats;

    // The pointer overlay: the display line at the top, markers at the touches.
    GameObject* overlay = popups::CreateStretched("PointerInput", canvasObject->transform());
    auto* pointer = overlay->AddComponent<fw::PointerInput>();
    pointer->CrossPointer = engine::Template(kTouchMarkerTemplate);
    pointer->canvas = canvas;
    // Half the reference height is 480, so the line sits at 480 - 24 = 456 above the centre, just
    // under the top edge.
    pointer->txtFps =
        popups::AddText(overlay->transform(), "Fps", "", 20, {0.f, kHeight * 0.5f - 24.f}, {kWidth, 32.f});
    pointer->txtFps->color = ToColor(art::Palette::Aquarium().cream);
    pointer->txtFps->raycastTarget = false;

    // The time label (shown from the QA tools' time page).
    GameObject* time = engine::CreateUIObject("TimeDebug", canvasObject->transform());
    auto* timeDebug = time->AddComponent<fw::TimeDebug>();
    // At 480 - 56 = 424 this is 32 units below the Fps line, which is exactly that line's height,
    // so the two don't overlap.
    timeDebug->DateTimeUI =
        popups::AddText(time->transform(), "DateTime", "", 18, {0.f, kHeight * 0.5f - 56.f}, {kWidth, 28.f});
    timeDebug->DateTimeUI->raycastTarget = false;
    // Only the label's object is switched off; the parent that carries TimeDebug stays active.
    timeDebug->DateTimeUI->gameObject()->SetActive(false);
}

} // namespace content
