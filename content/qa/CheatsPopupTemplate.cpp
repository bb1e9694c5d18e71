/*
 * Builds the whole cheat popup in one pass and registers that builder under the popup's template
 * name. The root carries the modal component, which is given the title and close button; a
 * stretched object inside the card carries the controller, which is given the drop-down, the menu
 * switch and the result line. The pages hang under one area object below the controller's object.
 * Nothing is filled in or wired to events here: the builder creates objects and hands their
 * pointers to the components.
 */
#include "content/qa/CheatsPopupTemplate.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/CreateUIObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Toggle.h"

#include "framework/CheatsSystem/Menu/CheatsController.h"
#include "framework/PopupManager/ModalWithClosePopup.h"

#include "content/popups/PopupKit.h"
#include "content/qa/CheatsKit.h"
#include "content/qa/CheatsLayout.h"
#include "content/qa/CheatsPages.h"

namespace content::qa {
namespace {

namespace P = popups;
using engine::GameObject;
using engine::Vector2;

// Card edges measured from its centre: top 425, left -260. The right edge is written as -kLeft and
// the bottom as -kTop.
constexpr float kTop = layout::kCardSize.y / 2.f;
constexpr float kLeft = -layout::kCardSize.x / 2.f;

} // namespace

GameObject* BuildCheatsPopup(engine::Transform* parent) {
    GameObject* go = P::CreatePopupRoot("CheatsPopup", parent, true);
    auto* popup = go->AddComponent<fw::ModalWithClosePopup>();
    engine::RectTransform* card = P::AddCard(go->transform(), layout::kCardSize, layout::kCardPosition);
    popup->_title = P::AddTextLabel(card, "Title", "Cheats", 30.f, {0.f, kTop - 40.f}, {300.f, 44.f});
    popup->_closeButton =
        P::AddButton(card, "CloseButton", "X", {-kLeft - 36.f, kTop - 36.f}, {52.f, 52.f}, P::ButtonStyle::Secondary);

    // Stretched over the card, so positions below are still measured from the card's centre.
    GameObject* content = P::CreateStretched("CheatsContent", card);
    auto* controller = content->AddComponent<fw::CheatsController>();
    controller->sectionsDropdown = CheatDropdown(content->transform(), "Sections", {-60.f, kTop - 98.f}, {360.f, 46.f});
    CheatLabel(content->transform(), "ShowOnMenuLabel", "Menu", {170.f, kTop - 98.f}, {70.f, 40.f},
               engine::TextAnchor::MiddleRight);
    controller->ShowOnMenu = CheatToggle(content->transform(), "ShowOnMenu", {228.f, kTop - 98.f});

    GameObject* pages = engine::CreateUIObject("Pages", content->transform());
    // The area is 600 high and centred at -20, so it spans 280 to -320. That leaves it clear of
    // the drop-down, whose lower edge is at 304, and of the result line, whose upper edge is at
    // -345.
    auto* area = P::AsRect(pages);
    area->anchoredPosition = layout::kPagesPosition;
    area->sizeDelta = layout::kPageSize;
    BuildMethodsPage(pages);
    BuildVariablesPage(pages);
    BuildSnapshotPage(pages);
    BuildTimePage(pages);
    BuildReplayPage(pages);

    controller->resultText =
        CheatLabel(content->transform(), "Result", fw::CheatsController::kResultPrefix, {0.f, -kTop + 50.f},
                   {layout::kCardSize.x - 40.f, 60.f}, engine::TextAnchor::MiddleLeft, layout::kSmallFontSize + 2);
    return go;
}

// Passes the function itself without calling it; this has to run before the popup is requested by
// name.
void RegisterCheatsPopupTemplate() { engine::Templates::Register(kCheatsPopupTemplate, BuildCheatsPopup); }

} // namespace content::qa
