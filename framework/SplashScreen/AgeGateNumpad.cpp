/*
 * Runs an age keypad from key press to stored age. A digit goes through OnNumberTap to
 * SetAgeButton, which updates ageInt, the label and the OK button together, while the back key
 * edits the label text and reads ageInt back from it. The label is therefore part of the state and
 * must hold either the placeholder or ageInt in decimal.
 */
#include "framework/SplashScreen/AgeGateNumpad.h"

#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include "framework/Basic/SingularManager.h"
#include "framework/Core/CCPA.h"
#include "framework/CrossPromo/CrossPromotion.h"

namespace fw {

void AgeGateNumpad::Awake() {
    ageInt = 0;
    SetAgeButton(0);
    // The listeners hold a handle and test it, so a click after this component is gone does
    // nothing.
    engine::Handle<AgeGateNumpad> self(this);
    for (auto& button : numPadButtons) {
        if (!button) continue;
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([self, b = button] {
            if (self && b) self->OnNumberTap(b.Get());
        });
    }
    if (backButton) {
        backButton->onClick.RemoveAllListeners();
        backButton->onClick.AddListener([self] {
            if (self) self->OnBackTap();
        });
    }
    if (okButton) {
        // Unlike the keys above, OK keeps listeners attached earlier.
        okButton->onClick.AddListener([self] {
            if (self) self->OnAcceptTap();
        });
    }
}

void AgeGateNumpad::SetLabel(const std::string& text) {
    if (ageText) ageText->text = text;
}

std::string AgeGateNumpad::label() const { return ageText ? ageText->text : std::string(); }

void AgeGateNumpad::SetOkInteractable(bool value) {
    if (okButton) okButton->SetInteractable(value);
}

// Typing 3, 4, 5 gives 3, then 34, then (34 % 10) * 10 + 5 = 45. A result of 0, as from 10
// followed by 0, shows the placeholder and disables OK.
void AgeGateNumpad::SetAgeButton(int value) {
    if (value < 0)
        ageInt /= 10;
    else
        ageInt = (ageInt % 10) * 10 + value;
    SetLabel(ageInt <= 0 ? std::string(kEmptyLabel) : std::to_string(ageInt));
    SetOkInteractable(ageInt > 0);
}

void AgeGateNumpad::OnNumberTap(engine::Button* button) {
    if (button == nullptr) return;
    auto* digitLabel = button->GetComponentInChildren<engine::Text>(true);
    int digit = 0;
    // A label that is not one digit would corrupt the entry; the press is refused.
    if (digitLabel == nullptr || !engine::Culture::TryParseInt(digitLabel->text, digit) || digit < 0 || digit > 9) {
        engine::Log::Error("AgeGateNumpad: a keypad button's label is not a digit");
        return;
    }
    SetAgeButton(digit);
}

void AgeGateNumpad::OnBackTap() {
    std::string text = label();
    if (text.empty() || text == kEmptyLabel) return;
    text.pop_back();
    if (text.empty()) {
        SetOkInteractable(false);
        ageInt = 0;
        SetLabel(kEmptyLabel);
        return;
    }
    // OK stays enabled: the label has no leading zero, so what is left, such as 3 from 34, is
    // above 0.
    SetLabel(text);
    int value = 0;
    if (engine::Culture::TryParseInt(text, value)) ageInt = value;
}

void AgeGateNumpad::OnAcceptTap() {
    // Stored first, so the steps below run with the new age in place.
    engine::PlayerPrefs::SetInt(CCPA::PlayerAgeKey, ageInt);
    // An age of 15 sets the limit; 16 leaves the current setting as it is.
    if (ageInt <= 15) engine::platform::Platform::analytics()->SetLimitUserTracking(true);
    SingularManager::RunEnablerRules();
    CrossPromotion::Instance().UpdateAgeGroup(CCPA::isMinor() ? AgeGroup::Kid : AgeGroup::Adult);
    if (agegateUI)
        agegateUI->SetActive(false);
    else
        gameObject()->SetActive(false);
}

} // namespace fw
