// The back key on the main screen and the question it asks before the player leaves the game.
#include "engine/ui/Button.h"

#include "game/UI/Switchboard/CloseApp.h"

#include "content/art/Icons.h"
#include "content/art/Palette.h"
#include "content/scenes/MainSceneLayout.h"
#include "content/scenes/MainSceneParts.h"
#include "content/scenes/SceneKit.h"

namespace content::mainscene {

namespace L = layout;
using engine::Color;

namespace {

// Makes one answer button with a white-edged panel and a centred label as large as the button. The
// button's name is part of the sprite's name, because the two answers are painted in different
// colours.
engine::Button* QuestionButton(const std::string& name, Transform* parent, const kit::Box& box, const std::string& text,
                               art::ColorF fill) {
    auto* button = kit::AddButton(
        name, parent, box,
        kit::Painted(
            "ExitQuestion" + name, 120, 60,
            [fill] { return art::PaintRoundedPanel(120, 60, 26.f, fill, art::Palette::Aquarium().white); }, 28));
    kit::AddLabel("Label", button->transform(), {{0.5f, 0.5f}, {0.f, 0.f}, box.size}, text, L::kScreenButtonTextSize);
    return button;
}

} // namespace

// Only the popup is switched off; its canvas stays active. CloseApp sits on the canvas for that
// reason: on the popup it would be inactive just when it has to bring the question up.
void BuildBackKey(MainParts&) {
    const auto& pal = art::Palette::Aquarium();
    // The question has a canvas of its own, so its place over the other screens depends on this
    // sorting order and not on which builder ran first.
    GameObject* canvas = kit::RootCanvas("ExitCanvas", order::kExitSortingOrder);
    GameObject* popup = kit::Fill("ExitPopup", canvas->transform());
    kit::AddImage(popup, nullptr, L::kExitDim, true); // the tank beneath takes no touches
    GameObject* card = kit::Panel("Card", popup->transform(), L::kExitCard);
    kit::AddImage(card, kit::Painted(
                            "ExitCard", 96, 96,
                            [] {
                                const auto& p = art::Palette::Aquarium();
                                return art::PaintRoundedPanel(96, 96, 30.f, p.cream, p.panelBorder);
                            },
                            40));
    kit::AddLocalizedLabel("Text", card->transform(), L::kExitText, game::Game::rowIds::closeApp_Text, L::kExitTextSize,
                           Color::FromRgba8(pal.text.ToRgba8()));
    auto* yes = QuestionButton("Yes", card->transform(), L::kExitYes, "Yes", pal.accent);
    auto* no = QuestionButton("No", card->transform(), L::kExitNo, "No", pal.panelBorder);
    popup->SetActive(false);

    // CloseApp gets the popup to work with, and the Yes button goes through it to leave the game.
    auto* closeApp = canvas->AddComponent<game::CloseApp>();
    closeApp->exitPopup = popup;
    engine::Handle<game::CloseApp> owner(closeApp);
    engine::Handle<GameObject> popupRef(popup);
    yes->onClick.AddListener([owner] {
        if (auto* c = owner.Get()) c->ExitApp();
    });
    // No needs nothing from CloseApp: hiding the popup removes the dimming and the touch block
    // with it, and the question can be asked again later.
    no->onClick.AddListener([popupRef] {
        if (auto* p = popupRef.Get()) p->SetActive(false);
    });
}

} // namespace content::mainscene
