#pragma once
// What the party and the treasure hunt share: they are offered while the pet is content (its
// love, food and cleanliness full), and their buttons hint at themselves until first used, for
// the first few axolotls only.
#include "engine/core/Event.h"

#include <array>
#include <functional>
#include <string>

namespace game {

struct ContentActivity {
    // More released axolotls than this and the tap hints no longer show.
    static constexpr int hintUntilReleased = 3;

    static bool ShowsTapHint(const std::string& firstTimeKey);
    // `changed` runs whenever love, food or cleanliness changes, while the subscriptions live.
    static std::array<engine::Subscription, 3> WatchNeeds(std::function<void()> changed);
};

} // namespace game
