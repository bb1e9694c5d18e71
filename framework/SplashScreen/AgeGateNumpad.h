#pragma once
// The numeric age gate: a keypad of digits that keeps the last two typed, a back key and OK.
// OK stores "PlayerAge", limits tracking for 15 and under, starts attribution by the new status,
// tells the cross-promotion service the age group and hides the gate.
#include "engine/scene/MonoBehaviour.h"

#include <vector>

namespace engine {
class Button;
class Text;
} // namespace engine

namespace fw {

class AgeGateNumpad : public engine::MonoBehaviour {
public:
    static constexpr const char* kEmptyLabel = "- -";

    engine::Handle<engine::Text> ageText;
    std::vector<engine::Handle<engine::Button>> numPadButtons;
    engine::Handle<engine::Button> backButton;
    engine::Handle<engine::Button> okButton;
    engine::Handle<engine::GameObject> agegateUI;
    int ageInt = 0;

    // value < 0 drops the last digit; else value becomes the last digit of at most two.
    void SetAgeButton(int value);
    void OnNumberTap(engine::Button* button);
    void OnBackTap();
    void OnAcceptTap();

protected:
    void Awake() override;

private:
    void SetLabel(const std::string& text);
    std::string label() const;
    void SetOkInteractable(bool value);
};

} // namespace fw
