#include "game/UI/Localization/UpdateText.h"

#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLabel.h"

#include "game/Text/LanguageWizard.h"

namespace game {
namespace {

// The font of a field's text or placeholder graphic, of either label kind; null for others.
std::string* FontOf(engine::Graphic* graphic) {
    if (auto* label = dynamic_cast<engine::TextLabel*>(graphic)) return &label->font;
    if (auto* text = dynamic_cast<engine::Text*>(graphic)) return &text->font;
    return nullptr;
}

} // namespace

void UpdateText(engine::TextLabel& label, std::string text, int MaterialId) {
    const auto font = LanguageWizard::CurrentFont();
    if (font && label.font != font->fontSet) {
        label.font = font->fontSet;
        if (const auto pack = LanguageWizard::MaterialPack()) label.fontMaterialIndex = pack->GetMaterial(MaterialId);
    }
    label.SetText(std::move(text));
}

void UpdateText(engine::InputField& field, std::string text, int /*MaterialId*/) {
    const auto font = LanguageWizard::CurrentFont();
    std::string* fieldFont = FontOf(field.textComponent.Get());
    if (font && fieldFont && *fieldFont != font->fontSet) {
        // The whole field: its text and its placeholder.
        *fieldFont = font->fontSet;
        if (std::string* placeholderFont = FontOf(field.placeholder.Get())) *placeholderFont = font->fontSet;
    }
    field.SetText(text);
}

} // namespace game
