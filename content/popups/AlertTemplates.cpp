// The stock popup kinds and the framework's named confirmations.
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLabel.h"

#include "framework/PopupManager/AlertPopup.h"
#include "framework/PopupManager/ConfirmationPopup.h"
#include "framework/PopupManager/ModalWithClosePopup.h"
#include "framework/PopupManager/NotificationPopup.h"

#include "game/Text/LanguageWizard.h"

#include "content/art/Icons.h"
#include "content/popups/PopupBuilders.h"
#include "content/popups/PopupKit.h"

namespace content::popups {

namespace {

using game::Game;
using game::LanguageWizard;

// The positions below are measured from the card's centre, so its height runs from -190 to 190.
constexpr engine::Vector2 kCardSize{kCardWidth, 380.f};
constexpr engine::Vector2 kTitlePos{0.f, 135.f}, kTitleSize{420.f, 60.f};
// The message reaches from -45 up to 105, exactly where the title's box begins; making either one
// taller needs the other moved.
constexpr engine::Vector2 kMessagePos{0.f, 30.f}, kMessageSize{420.f, 150.f};
constexpr engine::Vector2 kSingleButtonPos{0.f, -125.f};
// Two buttons 200 wide at 110 either side of the centre leave a gap of 20 and span 420 in all, the
// width of the texts above them.
constexpr engine::Vector2 kAcceptPos{110.f, -125.f}, kCancelPos{-110.f, -125.f};
constexpr engine::Vector2 kButtonSize{200.f, 80.f};

// Passed as a braced list, so the order of the fields matters: title, message, accept, cancel.
struct Texts {
    std::string title, message, accept, cancel;
};

// Fills an alert's labels and accept button on a fresh card.
engine::RectTransform* FillAlert(fw::AlertPopup* popup, const Texts& t, bool twoButtons) {
    // The card hangs from the popup's own transform, so the component must be on its object before
    // this is called.
    engine::RectTransform* card = AddCard(popup->transform(), kCardSize);
    popup->_title = AddText(card, "Title", t.title, 34, kTitlePos, kTitleSize);
    popup->_message = AddText(card, "Message", t.message, 26, kMessagePos, kMessageSize);
    engine::Text* acceptLabel = nullptr;
    // The flag only moves the accept button to the right to make room; adding the cancel button is
    // left to the caller.
    popup->_acceptButton = AddButton(card, "AcceptButton", t.accept, twoButtons ? kAcceptPos : kSingleButtonPos,
                                     kButtonSize, ButtonStyle::Primary, &acceptLabel);
    popup->_acceptTitle = acceptLabel;
    // Returned so that callers can put further parts on the same card.
    return card;
}

// The common build of the confirmations below, which differ only in object name and texts. No
// click listener is attached here: the popup component just receives its buttons and labels.
engine::GameObject* BuildConfirmation(const std::string& name, engine::Transform* parent, const Texts& t) {
    engine::GameObject* go = CreatePopupRoot(name, parent, true);
    auto* popup = go->AddComponent<fw::ConfirmationPopup>();
    engine::RectTransform* card = FillAlert(popup, t, true);
    engine::Text* cancelLabel = nullptr;
    popup->_cancelButton =
        AddButton(card, "CancelButton", t.cancel, kCancelPos, kButtonSize, ButtonStyle::Secondary, &cancelLabel);
    popup->_cancelTitle = cancelLabel;
    return go;
}

// Looked up at each call, so the label is read when a popup is built and not once at start-up.
std::string Ok() { return LanguageWizard::GetGameText(Game::rowIds::General_Ok); }

// Fits a popup type that has _title, _message and _acceptButton members. The modals take TextLabel
// objects where the alerts take plain Text, so they cannot go through FillAlert. Title and message
// start empty, and no pointer to the accept button's label is handed over.
template <class T>
T* BuildModal(engine::GameObject* go) {
    auto* popup = go->AddComponent<T>();
    engine::RectTransform* card = AddCard(go->transform(), kCardSize);
    popup->_title = AddTextLabel(card, "Title", "", 34.f, kTitlePos, kTitleSize);
    popup->_message = AddTextLabel(card, "Message", "", 26.f, kMessagePos, kMessageSize);
    popup->_acceptButton = AddButton(card, "AcceptButton", Ok(), kSingleButtonPos, kButtonSize);
    return popup;
}

} // namespace

// Title and message are left blank in the template. The cancel text is empty because this kind has
// no cancel button.
engine::GameObject* BuildAlertPopup(engine::Transform* parent) {
    engine::GameObject* go = CreatePopupRoot("AlertPopup", parent, true);
    FillAlert(go->AddComponent<fw::AlertPopup>(), {"", "", Ok(), ""}, false);
    return go;
}

engine::GameObject* BuildConfirmationPopup(engine::Transform* parent) {
    return BuildConfirmation("ConfirmationPopup", parent, {"", "", Ok(), Localized(Game::rowIds::General_Cancel)});
}

engine::GameObject* BuildNotificationPopup(engine::Transform* parent) {
    engine::GameObject* go = CreatePopupRoot("NotificationPopup", parent, true);
    auto* popup = go->AddComponent<fw::NotificationPopup>();
    // Laid out like a plain alert, with one centred button; the returned card is needed to hold
    // the icon.
    engine::RectTransform* card = FillAlert(popup, {"", "", Ok(), ""}, false);
    // The icon sits beside the title; Configure replaces the sprite and hides it when none is given.
    popup->iconRenderer =
        AddPicture(card, "Icon", engine::Sprite::Create("NotificationIcon", 96, 96, [] { return art::PaintStar(96); }),
                   {-170.f, 135.f}, {72.f, 72.f});
    return go;
}

engine::GameObject* BuildModalPopup(engine::Transform* parent) {
    engine::GameObject* go = CreatePopupRoot("ModalPopup", parent, true);
    BuildModal<fw::ModalPopup>(go);
    return go;
}

engine::GameObject* BuildModalWithClosePopup(engine::Transform* parent) {
    engine::GameObject* go = CreatePopupRoot("ModalWithClosePopup", parent, true);
    auto* popup = BuildModal<fw::ModalWithClosePopup>(go);
    // BuildModal returns the popup and not its card, so the card is found as the title's parent.
    // This relies on the title sitting directly on the card.
    engine::Transform* card = popup->_title->transform()->parent();
    // The centre lies 30 units in from the card's top right corner and the button is 64 wide, so
    // it stands out 2 units past both edges.
    popup->_closeButton = AddButton(card, "CloseButton", "X", {kCardSize.x / 2.f - 30.f, kCardSize.y / 2.f - 30.f},
                                    {64.f, 64.f}, ButtonStyle::Secondary);
    return go;
}

// The title is a fixed string, the same in every language; the message and both button texts are
// looked up.
engine::GameObject* BuildAppExitPopup(engine::Transform* parent) {
    return BuildConfirmation("AppExitPopup", parent,
                             {"Mirelot", LanguageWizard::GetGameText(Game::rowIds::closeApp_Text),
                              Localized(Game::rowIds::General_Yes), Localized(Game::rowIds::General_No)});
}

// Uses the same pair of button texts as the CCPA prompt; only the object name, title and message
// set the two apart.
engine::GameObject* BuildGdprOptOutPrompt(engine::Transform* parent) {
    return BuildConfirmation("GDPR_OptOut", parent,
                             {LanguageWizard::GetGameText(Game::rowIds::privacy_center),
                              Localized(Game::rowIds::Privacy_StopSharing), Ok(),
                              Localized(Game::rowIds::General_Return)});
}

engine::GameObject* BuildCcpaOptOutPrompt(engine::Transform* parent) {
    return BuildConfirmation("CCPA_OptOut", parent,
                             {Localized(Game::rowIds::Privacy_DoNotSell),
                              Localized(Game::rowIds::Privacy_OptOutMessage), Ok(),
                              Localized(Game::rowIds::General_Return)});
}

// Continue takes the accept place on the right and the refusal the cancel place on the left.
engine::GameObject* BuildTrackingPrompt(engine::Transform* parent) {
    return BuildConfirmation("IOS14PopUp", parent,
                             {Localized(Game::rowIds::Tracking_Title), Localized(Game::rowIds::Tracking_Message),
                              Localized(Game::rowIds::General_Continue), Localized(Game::rowIds::General_NotNow)});
}

} // namespace content::popups
