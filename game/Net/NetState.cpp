/*
 * Turns the outcome of a code claim into events: a reply that is a JSON object goes out as a
 * Reward on the success event, an error text on the failure event. It also supplies the claim
 * address and the normalised form of a typed code.
 */
#include "game/Net/NetState.h"

#include "engine/core/Log.h"

#include "framework/Core/Settings.h"

#include <cctype>

namespace game {

eRewardType RewardBundle::type() const {
    std::string upper = reward_type;
    // The cast to unsigned char matters: toupper is undefined for negative char values.
    for (auto& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // Case does not count, and whatever is not "COINS", an empty type included, is gems.
    return upper == "COINS" ? eRewardType::COINS : eRewardType::GEMS;
}

std::string NetState::URL() { return fw::Settings::GetString(fw::Settings::kRewardsUrl); }

std::string NetState::SlugKey(std::string_view text) {
    std::string key;
    key.reserve(text.size());
    // "New Egg 1" becomes "newegg1".
    for (char c : text)
        if (c != ' ') key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

std::optional<Reward> NetState::ParseReward(std::string_view body) {
    auto parsed = engine::ParseJson(body);
    if (!parsed.ok() || !parsed.value.is_object()) return std::nullopt;
    Reward reward;
    engine::TryReadJson(parsed.value, reward);
    return reward;
}

void NetState::SuccesfullCall(const std::string& body) {
    engine::Log::Info("WWW Succes: " + body);
    auto reward = ParseReward(body);
    if (!reward) {
        engine::Log::Warning("Promo code: the reply is not a reward");
        return;
    }
    SuccesfullPromoEvent.Invoke(*reward);
}

void NetState::FailedCall(const std::string& error) {
    engine::Log::Warning("WWW Error: " + error);
    FailedPromoEvent.Invoke(error);
}

} // namespace game
