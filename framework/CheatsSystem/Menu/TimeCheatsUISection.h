#pragma once
// The cheat menu's time page: moves the framework clock by whole days and hours (negative moves
// it back), resets it, and shows the base clock next to the moved one. The offset starts at zero
// each time the page is first shown after the menu was built.
#include "engine/scene/Handle.h"

#include "framework/CheatsSystem/Menu/CheatsUISection.h"

namespace engine {
class Button;
class InputField;
class Text;
} // namespace engine

namespace fw {

class TimeCheatsUISection : public CheatsUISection {
public:
    static constexpr const char* kCurrentFormat = "dd/MM/yyyy hh:mm tt";

    engine::Handle<engine::Text> currentTimeText;
    engine::Handle<engine::Text> overwrittenTimeText;
    engine::Handle<engine::InputField> daysInputField;
    engine::Handle<engine::InputField> hoursInputField;
    engine::Handle<engine::Button> overwriteTimeButton;
    engine::Handle<engine::Button> resetTimeButton;
    engine::Handle<engine::Button> reloadSceneButton;

    virtual void OnOverwriteHoursButtonClick();
    virtual void OnResetTimeButtonClick();
    virtual void OnReloadSceneButtonClick();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};

} // namespace fw
