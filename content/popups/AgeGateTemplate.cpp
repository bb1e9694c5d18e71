// The numeric age gate: the entry above a phone-style keypad (1-9, then delete, 0, OK).
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include "framework/SplashScreen/AgeGateNumpad.h"

#include "game/Text/LanguageWizard.h"

#include "content/popups/PopupBuilders.h"
#include "content/popups/PopupKit.h"

#include <string>

namespace content::popups {

namespace {

constexpr engine::Vector2 kCardSize{kCardWidth, 720.f};
constexpr engine::Vector2 kKeySize{118.f, 92.f};
// Steps run from centre to centre: with keys of 118 by 92 they leave gaps of 14 across and 12
// down.
constexpr float kKeyStepX = 132.f, kKeyStepY = 104.f, kTopRowY = 70.f;

// Column 1 is the middle of the card and rows count downwards. Key 5 is row (5 - 1) / 3 = 1 and
// column (5 - 1) % 3 = 1, which puts it at (0, 70 - 104) = (0, -34).
engine::Vector2 KeyPosition(int row, int column) {
    return {(static_cast<float>(column) - 1.f) * kKeyStepX, kTopRowY - static_cast<float>(row) * kKeyStepY};
}

} // namespace

engine::GameObject* BuildNumericAgeGate(engine::Transform* parent) {
    engine::GameObject* go = CreatePopupRoot("NumericAgeGate", parent, false);
    auto* gate = go->AddComponent<fw::AgeGateNumpad>();
    engine::RectTransform* card = AddCard(go->transform(), kCardSize);
    AddText(card, "Title", Localized(game::Game::rowIds::AgeGate_Question), 36, {0.f, 300.f}, {420.f, 60.f});

    engine::RectTransform* field = AddCard(card, {220.f, 96.f}, {0.f, 195.f});
    // The field is made with AddCard too, so it is renamed to tell it from the card around it.
    field->gameObject()->name = "AgeField";
    // Starts with the gate's own label for an empty entry, so that the two agree before the first
    // key.
    gate->ageText = AddText(field, "Age", fw::AgeGateNumpad::kEmptyLabel, 48, {}, {200.f, 90.f});

    // numPadButtons[d] is the key of digit d; each key's only label holds its digit.
    gate->numPadButtons.resize(10);
    for (int d = 1; d <= 9; ++d)
        gate->numPadButtons[static_cast<std::size_t>(d)] =
            AddButton(card, "Key" + std::to_string(d), std::to_string(d), KeyPosition((d - 1) / 3, (d - 1) % 3),
                      kKeySize, ButtonStyle::Key);
    // Placed by hand: the loop's formula would give digit 0 a column of -1.
    gate->numPadButtons[0] = AddButton(card, "Key0", "0", KeyPosition(3, 1), kKeySize, ButtonStyle::Key);
    // Delete and OK stay out of numPadButtons, where an index stands for a digit.
    gate->backButton = AddButton(card, "DeleteButton", Localized(game::Game::rowIds::AgeGate_Delete), KeyPosition(3, 0),
                                 kKeySize, ButtonStyle::Secondary);
    gate->okButton = AddButton(card, "OkButton", game::LanguageWizard::GetGameText(game::Game::rowIds::General_Ok),
                               KeyPosition(3, 2), kKeySize, ButtonStyle::Primary);
    return go;
}

} // namespace content::popups
