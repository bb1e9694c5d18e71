#include "game/Release/SerpentPath.h"

#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"

#include <algorithm>

namespace game {

int SerpentPath::GetTotalPath() { return engine::PlayerPrefs::GetInt(TotalPathKey, 0); }

int SerpentPath::LastPathFor(int count, int nodes) {
    if (nodes <= 0) return 0;
    return std::clamp(count, 0, nodes - 1);
}

int SerpentPath::RollFor(int lastPath) {
    switch (lastPath) {
    case 0: return 0;
    case 1: return 65;
    case 2: return 99;
    default: return engine::Random::Range(0, 100);
    }
}

SerpentReward SerpentPath::RewardForRoll(int roll, const DecorationSource* decorations) {
    if (decorations && !decorations->GotAllItems() && roll <= DecorationRollMax) {
        const int item = decorations->OwnsAnyItem() ? decorations->GetRandomLockedItem() : 0;
        return {eSerpentReward::Decoration, 1, item};
    }
    if (roll >= GemRollMin) return {eSerpentReward::Gem, engine::Random::Range(1, 4), -1};
    return {eSerpentReward::Gold, CoinReward, -1};
}

std::optional<SerpentRewardPair> SerpentPath::GetPathReward(int i) const {
    if (i < 0 || i >= TotalPaths()) return std::nullopt;
    return rewards[static_cast<std::size_t>(i)];
}

} // namespace game
