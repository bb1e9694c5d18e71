/*
 * Tests for an empty list first, because the random index needs at least one entry.
 */
#include "game/Release/SerpentRewardPair.h"

#include "engine/core/Random.h"

namespace game {

std::int32_t SerpentRewardPair::value() const {
    if (randomValues.empty()) return normalValue;
    return randomValues[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(randomValues.size())))];
}

} // namespace game
