#pragma once
// The promotional-code field: its button hands the typed text to the interpreter; a claimed
// reward's bundles are paid (credited at once, flights for show) and the reply text shown; a
// failed claim shows "u.u". The field empties each time it is shown.
#include "engine/core/Event.h"
#include "engine/scene/Handle.h"
#include "engine/scene/MonoBehaviour.h"

#include "game/Net/Reward.h"

#include <string>

namespace engine {
class InputField;
} // namespace engine

namespace game {

class QuenNetInputField : public engine::MonoBehaviour {
public:
    static constexpr const char* kFailedText = "u.u";

    // The text input on the same object, found when first needed.
    engine::Handle<engine::InputField> _inputField;

    void CallPromoCode();
    std::string text();
    void SetText(const std::string& value);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::InputField* Field();
    void OnSuccess(const Reward& reward);
    void OnFailure(const std::string& error);

    engine::Subscription success_;
    engine::Subscription failure_;
};

} // namespace game
