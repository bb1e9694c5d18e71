/*
 * Connects the promotional-code text field to the interpreter and to the claim results. A typed
 * text goes out through QuenNetActions, and the answer comes back through two NetState events
 * subscribed in Awake, each of which ends by replacing the field's text.
 */
#include "game/Net/QuenNetInputField.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/InputField.h"

#include "game/Net/NetState.h"
#include "game/Net/QuenNetActions.h"
#include "game/Net/RewardFlight.h"

namespace game {

void QuenNetInputField::Awake() {
    success_ = NetState::SuccesfullPromoEvent.Subscribe([this](const Reward& reward) { OnSuccess(reward); });
    failure_ = NetState::FailedPromoEvent.Subscribe([this](const std::string& error) { OnFailure(error); });
}

void QuenNetInputField::OnEnable() { SetText(""); }

engine::InputField* QuenNetInputField::Field() {
    if (!_inputField) _inputField = gameObject()->GetComponent<engine::InputField>();
    return _inputField.Get();
}

std::string QuenNetInputField::text() {
    auto* field = Field();
    return field ? field->text() : std::string();
}

void QuenNetInputField::SetText(const std::string& value) {
    if (auto* field = Field()) field->SetText(value);
}

void QuenNetInputField::CallPromoCode() {
    // Without a live QuenNetActions the press does nothing and the text stays.
    if (auto* actions = QuenNetActions::instance.Get()) actions->CallPromoCode(text());
}

void QuenNetInputField::OnSuccess(const Reward& reward) {
    engine::Log::Warning("NOT SURE WHERE ARE THE PARTICLES!!");
    // Bundles are paid one by one, so a quantity CreditWithFlight refuses does not stop the
    // others.
    for (const RewardBundle& bundle : reward.bundles) CreditWithFlight(bundle.type(), bundle.quantity);
    SetText(reward.reply);
}

void QuenNetInputField::OnFailure(const std::string&) { SetText(kFailedText); }

} // namespace game
