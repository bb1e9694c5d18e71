// The confirmation minors see before a link leaves the app. Its panel stays hidden until Show.
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

#include "framework/PopupManager/OutOfAppPopup.h"

#include "game/Text/LanguageWizard.h"

#include "content/popups/PopupBuilders.h"
#include "content/popups/PopupKit.h"

namespace content::popups {

engine::GameObject* BuildOutOfAppPopup(engine::Transform* parent) {
    using game::Game;
    using game::LanguageWizard;
    // No canvas group: the popup is shown through its panel, not through the popup stack.
    engine::GameObject* go = CreateStretched("OutOfAppPopup", parent);
    auto* popup = go->AddComponent<fw::OutOfAppPopup>();
    engine::GameObject* panel = CreateStretched("Panel", go->transform());
    AddDim(panel->transform());
    engine::RectTransform* card = AddCard(panel->transform(), {kCardWidth, 420.f});
    AddText(card, "Title", LanguageWizard::GetGameText(Game::rowIds::UI_Safe_TextBox), 34, {0.f, 150.f}, {420.f, 60.f});
    AddText(card, "Message",
            LanguageWizard::GetGameText(Game::rowIds::UI_Safe_Text) + "\n" +
                LanguageWizard::GetGameText(Game::rowIds::UI_LeavingApp_Text),
            25, {0.f, 35.f}, {420.f, 170.f});
    engine::Handle<fw::OutOfAppPopup> self(popup);
    AddButton(card, "AcceptButton", LanguageWizard::GetGameText(Game::rowIds::General_Ok), {110.f, -140.f},
              {200.f, 80.f})
        ->onClick.AddListener([self] {
            if (self) self->Accept();
        });
    AddButton(card, "CancelButton", Localized(game::Game::rowIds::General_Cancel), {-110.f, -140.f}, {200.f, 80.f},
              ButtonStyle::Secondary)
        ->onClick.AddListener([self] {
            if (self) self->Cancel();
        });
    popup->panel = panel;
    panel->SetActive(false);
    return go;
}

} // namespace content::popups
