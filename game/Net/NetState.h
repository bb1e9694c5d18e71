#pragma once
// The promotional-code claim: its endpoint (the "rewardsUrl" setting), the events that tell how a
// claim ended, and the form a typed code is claimed in.
#include "engine/core/Event.h"

#include "game/Net/Reward.h"

#include <optional>
#include <string>
#include <string_view>

namespace game {

class NetState {
public:
    static inline engine::Event<const Reward&> SuccesfullPromoEvent;
    static inline engine::Event<const std::string&> FailedPromoEvent;

    // The claim endpoint; empty when no address is set.
    static std::string URL();
    // Lower case, every space character removed (tabs and other blanks stay).
    static std::string SlugKey(std::string_view text);
    // Reads the body as a reward and announces it; a body that is not one announces nothing.
    static void SuccesfullCall(const std::string& body);
    static void FailedCall(const std::string& error);
    // The body as a reward, or none when it is not a JSON object.
    static std::optional<Reward> ParseReward(std::string_view body);
};

} // namespace game
