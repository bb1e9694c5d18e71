/*
 * Builds the interpreter for promotional codes and the field where a player types one.
 * BuildPromoCodes first creates the object with the sender and the interpreter and stores it in
 * parts.netActions, then looks at book.settings to choose between the settings page and a separate
 * page. The settings page therefore has to be built before this runs, and BuildPromoHooks has to
 * run after it, since that function returns early while parts.netActions is empty. A redeem click
 * goes through a handle to QuenNetInputField::CallPromoCode.
 */
#include "engine/scene/FindObjects.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextLabel.h"

#include "framework/Net/HttpRequestCore.h"

#include "game/Items/WorldItemsManager.h"
#include "game/Net/QuenNetActions.h"
#include "game/Net/QuenNetInputField.h"
#include "game/UI/Localization/LanguageLocalize.h"

#include "content/art/CareIcons.h"
#include "content/art/Icons.h"
#include "content/art/Palette.h"
#include "content/scenes/MainSceneParts.h"
#include "content/scenes/MainScenePromoLayout.h"
#include "content/scenes/SceneKit.h"

namespace content::mainscene {
namespace {

using engine::Color;
using kit::Box;
namespace L = layout::promo;

Color Ink() { return Color::FromRgba8(art::Palette::Aquarium().text.ToRgba8()); }

// Works on a copy of the ink colour and lowers its alpha to 45%, so the hint follows the palette's
// text colour when that changes.
Color Faint() {
    Color c = Ink();
    c.a = 0.45f;
    return c;
}

std::shared_ptr<engine::Sprite> PanelSprite(const std::string& name, art::ColorF fill, art::ColorF border) {
    // The two colours are captured by value, so the painter does not depend on the caller's
    // arguments still existing when it runs.
    return kit::Painted(
        name, 96, 96, [fill, border] { return art::PaintRoundedPanel(96, 96, 20.f, fill, border); }, 24);
}

// The interpreter with its own sender, bound to the scene parts the commands reach.
void BuildActions(MainParts& parts) {
    GameObject* go = GameObject::Create("NetActions");
    go->AddComponent<fw::HttpRequestCore>();
    auto* actions = go->AddComponent<game::QuenNetActions>();
    actions->canvasManager = parts.canvas;
    actions->releaseEvent = parts.release;
    // The search runs once, at build time, so a WorldItemsManager created later is not picked up
    // here.
    actions->worldItems = engine::FindObjectOfType<game::WorldItemsManager>(true);
    parts.netActions = actions;
}

// The field and its redeem button under `parent`.
void BuildField(Transform* parent, const Box& fieldBox, const Box& redeemBox) {
    const auto& pal = art::Palette::Aquarium();
    GameObject* go = kit::Panel("PromoCode", parent, fieldBox);
    kit::AddImage(go, PanelSprite("PromoField", pal.white, pal.panelBorder), Color::white(), true);
    auto* input = go->AddComponent<engine::InputField>();
    input->characterLimit = L::kCharacterLimit;
    // The text area is 24 units narrower than the field, 12 on either side: the settings field of
    // 280 x 56 gives 256 x 56.
    const Box inner{{0.5f, 0.5f}, {}, fieldBox.size - engine::Vector2{24.f, 0.f}};
    auto* text = kit::AddLabel("Text", go->transform(), inner, "", L::kTextSize, Ink());
    text->alignment = engine::TextAlignmentOptions::Left;
    text->fontMaterialIndex = 0;
    input->textComponent = engine::Handle<engine::Graphic>(text);
    auto* hint = kit::AddLocalizedLabel("Placeholder", go->transform(), inner,
                                        game::Game::rowIds::PromoCode_Placeholder, L::kTextSize, Faint());
    hint->alignment = engine::TextAlignmentOptions::Left;
    hint->fontMaterialIndex = 0;
    // A faint hint, without the outline of the interface's titles.
    if (auto* localize = hint->gameObject()->GetComponent<game::LanguageLocalize>()) localize->MaterialId = 0;
    input->placeholder = engine::Handle<engine::Graphic>(hint);
    auto* field = go->AddComponent<game::QuenNetInputField>();
    field->_inputField = input;

    auto* redeem = kit::AddButton("Redeem", parent, redeemBox, PanelSprite("PromoRedeem", pal.accent, pal.white));
    kit::AddLocalizedLabel("Label", redeem->transform(), {{0.5f, 0.5f}, {}, redeemBox.size},
                           game::Game::rowIds::PromoCode_Redeem, L::kTextSize);
    // The listener outlives this call, so it keeps a handle, looks the component up at each click
    // and does nothing when the lookup yields null.
    engine::Handle<game::QuenNetInputField> ref(field);
    redeem->onClick.AddListener([ref] {
        if (auto* f = ref.Get()) f->CallPromoCode();
    });
}

// A page of the book of its own, and the button in the book's corner that opens it.
void BuildPage(MainParts& parts) {
    const auto& pal = art::Palette::Aquarium();
    GameObject* page = kit::Fill("PromoCodes", parts.bookPages);
    GameObject* card = kit::Panel("Card", page->transform(), L::kCard);
    kit::AddImage(card, PanelSprite("PromoCard", pal.cream, pal.accent));
    // The title reuses the placeholder's text row, so a change to that row shows in both places.
    auto* title = kit::AddLocalizedLabel("Title", card->transform(), L::kTitle,
                                         game::Game::rowIds::PromoCode_Placeholder, L::kTitleSize, Ink());
    title->alignment = engine::TextAlignmentOptions::Center;
    BuildField(card->transform(), L::kPageField, L::kPageRedeem);
    page->SetActive(false);
    parts.canvas->book.promoCodes = page;

    // The opener hangs on the book and not on the page, because a child of the hidden page could
    // not be clicked to show it.
    auto* opener = kit::AddButton("PromoCodesButton", parts.book->transform(), L::kOpener,
                                  PanelSprite("PromoOpener", pal.white, pal.accent));
    kit::AddLocalizedLabel("Label", opener->transform(), {{0.5f, 0.5f}, {}, L::kOpener.size},
                           game::Game::rowIds::PromoCode_Open, L::kTextSize, Ink());
    engine::Handle<game::CanvasManager> switchboard = parts.canvas;
    engine::Handle<GameObject> pageRef(page);
    // Closing comes first: done after SetActive(true), it could hide the page that was just
    // opened.
    opener->onClick.AddListener([switchboard, pageRef] {
        if (auto* c = switchboard.Get()) c->CloseAllBookPages();
        if (auto* p = pageRef.Get()) p->SetActive(true);
    });
}

} // namespace

// The promotional codes: the interpreter and the code field, on the settings page when the book
// has one, else on a page of its own.
void BuildPromoCodes(MainParts& parts) {
    BuildActions(parts);
    if (auto* settings = parts.canvas->book.settings.Get())
        BuildField(settings->transform(), L::kSettingsField, L::kSettingsRedeem);
    else
        BuildPage(parts);
}

} // namespace content::mainscene
