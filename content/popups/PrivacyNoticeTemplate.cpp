// The privacy notice shown at start-up in the European time band: one card for each screen
// orientation, both hidden until the splash shows the one that fits.
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

#include "framework/SplashScreen/GDPRPopUp.h"

#include "game/Text/LanguageWizard.h"

#include "content/popups/PopupBuilders.h"
#include "content/popups/PopupKit.h"

namespace content::popups {

namespace {

// Title and button are placed from the card's edges, and the message takes the space between. At
// height 470 the title is centred at 180, the button at -170, and the 250-high message runs from
// 135 to -115. At 380 they move to 135 and -125, and the message is 160 high.
engine::GameObject* BuildOrientation(fw::GDPRPopUp* notice, const char* name, float width, float height) {
    engine::GameObject* child = CreateStretched(name, notice->transform());
    AddDim(child->transform());
    engine::RectTransform* card = AddCard(child->transform(), {width, height});
    AddText(card, "Title", Localized(game::Game::rowIds::Privacy_NoticeTitle), 36, {0.f, height / 2.f - 55.f},
            {width - 50.f, 60.f});
    AddText(card, "Message", Localized(game::Game::rowIds::Privacy_NoticeMessage), 25, {0.f, 10.f},
            {width - 60.f, height - 220.f});
    engine::Button* accept =
        AddButton(card, "AcceptButton", game::LanguageWizard::GetGameText(game::Game::rowIds::General_Ok),
                  {0.f, -height / 2.f + 65.f}, {240.f, 80.f});
    // The buttons of both cards act on the same notice. The handle is tested first, so a click
    // after the notice is gone does nothing.
    accept->onClick.AddListener([n = engine::Handle<fw::GDPRPopUp>(notice)] {
        if (n) n->AcceptAndKill();
    });
    child->SetActive(false);
    return child;
}

} // namespace

engine::GameObject* BuildPrivacyNotice(engine::Transform* parent) {
    engine::GameObject* go = CreateStretched("GDPRPopUp", parent);
    // The component must exist before the cards, which are parented to its transform.
    auto* notice = go->AddComponent<fw::GDPRPopUp>();
    notice->GDPRChildPortrait = BuildOrientation(notice, "Portrait", kCardWidth, 470.f);
    notice->GDPRChildLandscape = BuildOrientation(notice, "Landscape", kWideCardWidth, 380.f);
    return go;
}

} // namespace content::popups
