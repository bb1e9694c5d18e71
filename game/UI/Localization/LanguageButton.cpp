/*
 * A tap only sets the language; the tint is redrawn on LanguageChanged, so the button losing its
 * highlight updates the same way as the one gaining it.
 */
#include "game/UI/Localization/LanguageButton.h"

#include "game/Text/LanguageWizard.h"

namespace game {

void LanguageButton::Start() {
    if (!button) button = GetComponent<engine::Button>();
    if (!flag) flag = GetComponent<engine::Image>();
    if (button) clickListener_ = button->onClick.AddListener([this] { OnTap(); });
    languageSub_ = LanguageWizard::LanguageChanged.Subscribe([this] { Redraw(); });
    // The flag may only now be known.
    Redraw();
}

void LanguageButton::OnEnable() { Redraw(); }

void LanguageButton::OnDestroy() {
    languageSub_.Reset();
    // The index is -1 until Start has registered a listener, so a button destroyed earlier removes
    // nothing.
    if (button && clickListener_ >= 0) button->onClick.RemoveListener(clickListener_);
    clickListener_ = -1;
}

void LanguageButton::OnTap() { LanguageWizard::SetLanguage(language); }

void LanguageButton::Redraw() {
    if (flag) flag->color = language == LanguageWizard::currentLanguage() ? isActive : notActive;
}

} // namespace game
