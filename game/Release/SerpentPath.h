#pragma once
// The serpent path: the codex of every axolotl released so far, one node per release, and the
// reward each release pays (the first three fixed, later ones rolled).
#include "engine/scene/MonoBehaviour.h"
#include "game/Release/DecorationSource.h"
#include "game/Release/SerpentReward.h"
#include "game/Release/SerpentRewardPair.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

class SerpentPath : public engine::MonoBehaviour {
public:
    static inline const std::string TotalPathKey = "SERPENTPATH_COUNT";
    static inline const std::string FirstPathKey = "SERPENTPATH_COLORA_";
    static inline const std::string SecondPathKey = "SERPENTPATH_COLORB_";

    // Rolls at or below this pay a decoration while any is left; at or above GemRoll pay gems.
    static constexpr int DecorationRollMax = 60;
    static constexpr int GemRollMin = 90;
    static constexpr int CoinReward = 100;

    // The number of axolotls released so far; 0 when none.
    static int GetTotalPath();
    // The node that a release with `count` earlier releases lands on, for a path of `nodes`.
    static int LastPathFor(int count, int nodes);
    // The first three nodes pay fixed rolls (a decoration, coins, gems); later ones roll 0..99.
    static int RollFor(int lastPath);
    // What a roll pays. Without decorations (none left, or no source) low rolls pay coins.
    static SerpentReward RewardForRoll(int roll, const DecorationSource* decorations);

    // The scene's table of rewards; the roll above does not read it.
    std::vector<SerpentRewardPair> rewards;
    int TotalPaths() const { return static_cast<int>(rewards.size()); }
    std::optional<SerpentRewardPair> GetPathReward(int i) const;
};

} // namespace game
