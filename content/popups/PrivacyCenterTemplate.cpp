// The privacy centre, in a tall card for portrait screens and a wide one for landscape: rating
// badges, the do-not-sell and privacy-options buttons, the policy and terms links, and the
// opt-out panel with its reset message on top.
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CreateUIObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include "framework/SplashScreen/OptOutPopup.h"
#include "framework/SplashScreen/PrivacyCenterPopup.h"

#include "game/Text/LanguageWizard.h"

#include "content/art/Palette.h"
#include "content/popups/PopupBuilders.h"
#include "content/popups/PopupKit.h"

namespace content::popups {

namespace {

using engine::Vector2;
using game::Game;
using game::LanguageWizard;

// The values that differ between the two orientations; measures shared by both stay as constants
// in BuildCentre. Positions are offsets from the card's centre. columns must divide 4, because
// AddLinkGrid finds the number of rows by integer division: 3 columns would yield a single row.
struct Layout {
    const char* name;
    Vector2 card;
    Vector2 title;
    Vector2 badges; // the centre between the two rating badges
    Vector2 links;  // the centre of the block of link buttons
    Vector2 close;
    Vector2 buttonSize;
    int columns;
};

// Four links in one column make a block 4 * 76 + 3 * 14 = 346 high. Centred at -5 it runs from 168
// down to -178, between the badges, whose lower edge is at 195, and the close button, whose upper
// edge is at -260. Check these gaps when moving or resizing anything.
const Layout kPortrait{"PrivacyCenterStandAlonePortrait Variant",
                       {kCardWidth, 780.f},
                       {0.f, 330.f},
                       {0.f, 235.f},
                       {0.f, -5.f},
                       {0.f, -300.f},
                       {380.f, 76.f},
                       1};
// Two columns make a block of 2 * 340 + 24 = 704 by 2 * 76 + 14 = 166. Centred at -25 it runs from
// 58 to -108, clear of the badges ending at 80 and the close button starting at -145.
const Layout kLandscape{"PrivacyCenterStandAloneLandscape Variant",
                        {kWideCardWidth, 520.f},
                        {0.f, 205.f},
                        {0.f, 120.f},
                        {0.f, -25.f},
                        {0.f, -185.f},
                        {340.f, 76.f},
                        2};
// x separates columns and y separates rows; with the single portrait column x adds nothing to the
// width.
constexpr Vector2 kLinkSpacing{24.f, 14.f};

// The link buttons sit in a grid that closes up around the ones hidden for this player.
engine::Transform* AddLinkGrid(engine::Transform* card, const Layout& l) {
    engine::GameObject* go = engine::CreateUIObject("Links", card);
    auto* rt = AsRect(go);
    rt->anchoredPosition = l.links;
    const int rows = 4 / l.columns;
    // Sized for all four buttons, with one gap fewer than there are cells in each direction. The
    // size stays the same when some buttons are hidden, and the centred alignment below keeps the
    // remaining ones in the middle of the block.
    rt->sizeDelta = {l.columns * l.buttonSize.x + (l.columns - 1) * kLinkSpacing.x,
                     rows * l.buttonSize.y + (rows - 1) * kLinkSpacing.y};
    auto* grid = go->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = l.buttonSize;
    grid->spacing = kLinkSpacing;
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = l.columns;
    grid->childAlignment = engine::TextAnchor::MiddleCenter;
    return go->transform();
}

// A round rating mark, painted at 96 pixels and shown at 80 units. name serves both the object and
// its sprite, so two badges need different names. It starts inactive, leaving the choice of which
// badge to show to whoever holds the returned image.
engine::Image* AddBadge(engine::Transform* parent, const char* name, const char* text, Vector2 position) {
    const auto& p = art::Palette::Aquarium();
    engine::Image* badge = AddPicture(parent, name, RoundSprite(name, 96, p.white, p.text), position, {80.f, 80.f});
    AddText(badge->transform(), "Rating", text, 22, {}, {76.f, 76.f});
    badge->gameObject()->SetActive(false);
    return badge;
}

// A message card over a dim backdrop, hidden until asked for.
engine::RectTransform* AddOverlay(engine::Transform* parent, const char* name, const std::string& title,
                                  const std::string& message) {
    // The overlay covers the whole parent, but the returned pointer is the card inside it, where
    // the caller adds buttons. BuildCentre gets back to the overlay through the card's parent(),
    // so the card must remain its direct child.
    engine::GameObject* overlay = CreateStretched(name, parent);
    AddDim(overlay->transform());
    engine::RectTransform* card = AddCard(overlay->transform(), {440.f, 420.f});
    AddText(card, "Title", title, 32, {0.f, 150.f}, {400.f, 60.f});
    AddText(card, "Message", message, 24, {0.f, 35.f}, {390.f, 170.f});
    overlay->SetActive(false);
    return card;
}

// Builds the tree first to last in drawing order, root, card, then overlays, and hands the pieces
// to the popup component through its fields. No listeners are added here.
engine::GameObject* BuildCentre(engine::Transform* parent, const Layout& l) {
    engine::GameObject* go = CreatePopupRoot(l.name, parent, true);
    auto* centre = go->AddComponent<fw::PrivacyCenterPopup>();
    engine::RectTransform* card = AddCard(go->transform(), l.card);
    centre->_title = AddText(card, "Title", LanguageWizard::GetGameText(Game::rowIds::privacy_center), 36, l.title,
                             {l.card.x - 60.f, 60.f});
    // Centres 110 apart with badges 80 wide leave a gap of 30 between the two.
    centre->esrbIconGlobal = AddBadge(card, "RatingEveryone", "E", l.badges + Vector2{-55.f, 0.f});
    centre->esrbIconKids = AddBadge(card, "RatingKids", "KIDS", l.badges + Vector2{55.f, 0.f});
    engine::Transform* links = AddLinkGrid(card, l);
    // The empty positions of these four buttons are placeholders, since the grid places its
    // children. Their order of creation is their order in the grid, and l.buttonSize matches its
    // cell size.
    centre->doNotSellBtn = AddButton(links, "DoNotSellButton", Localized(Game::rowIds::Privacy_DoNotSell), {},
                                     l.buttonSize, ButtonStyle::Secondary);
    centre->privacyOptionsBtn =
        AddButton(links, "PrivacyOptionsButton", LanguageWizard::GetGameText(Game::rowIds::PrivacyOptions), {},
                  l.buttonSize, ButtonStyle::Secondary);
    centre->privacyPolicyBtn =
        AddButton(links, "PrivacyPolicyButton", LanguageWizard::GetGameText(Game::rowIds::privacy_policy), {},
                  l.buttonSize, ButtonStyle::Secondary);
    centre->termsOfServiceBtn = AddButton(links, "TermsButton", Localized(Game::rowIds::Privacy_Terms), {},
                                          l.buttonSize, ButtonStyle::Secondary);
    engine::Text* closeLabel = nullptr;
    centre->closeBtn = AddButton(card, "CloseButton", LanguageWizard::GetGameText(Game::rowIds::General_Ok), l.close,
                                 {240.f, 80.f}, ButtonStyle::Primary, &closeLabel);
    // The close button is the centre's one alert button; the opener sets no accept action.
    centre->_acceptButton = centre->closeBtn;
    centre->_acceptTitle = closeLabel;
    // Just the path is stored; the popup itself is not built here. Sharing the constant with the
    // registration table keeps the two names equal.
    centre->outOfAppPopupPath = kOutOfAppPath;

    // Parented to the root rather than the card, so its dim covers the whole popup, and created
    // after the card so that it lies on top.
    engine::RectTransform* optOutCard =
        AddOverlay(go->transform(), "OptOutPopup", Localized(Game::rowIds::Privacy_DoNotSell),
                   Localized(Game::rowIds::Privacy_OptOutMessage));
    // The component sits on the overlay, not on the card, so deactivating its object hides the dim
    // together with the card.
    auto* optOut = optOutCard->parent()->gameObject()->AddComponent<fw::OptOutPopup>();
    optOut->optOutBtn =
        AddButton(optOutCard, "OptOutButton", Localized(Game::rowIds::Privacy_OptOut), {105.f, -140.f}, {190.f, 80.f});
    optOut->closeBtn = AddButton(optOutCard, "BackButton", Localized(Game::rowIds::General_Return), {-105.f, -140.f},
                                 {190.f, 80.f}, ButtonStyle::Secondary);
    // A sibling of the opt-out panel: the panel hides itself when it shows this message.
    engine::RectTransform* resetCard =
        AddOverlay(go->transform(), "ResetAppMessage", "", Localized(Game::rowIds::Privacy_ResetMessage));
    optOut->optoutResetBtn =
        AddButton(resetCard, "OkButton", Localized(Game::rowIds::General_Ok), {0.f, -140.f}, {220.f, 80.f});
    // Again the overlay object, so that activating it brings up the dim and the message together.
    optOut->resetAppMessage = resetCard->parent()->gameObject();
    centre->optOutPopup = optOut;
    return go;
}

} // namespace

// Both orientations go through BuildCentre, so a change to the contents there reaches both, and
// has to fit both layouts.
engine::GameObject* BuildPrivacyCenterPortrait(engine::Transform* parent) { return BuildCentre(parent, kPortrait); }
engine::GameObject* BuildPrivacyCenterLandscape(engine::Transform* parent) { return BuildCentre(parent, kLandscape); }

} // namespace content::popups
