/*
 * Holds the rules the activities share: the tap hint depends on a stored first-use key and the
 * release count, and one callback is attached to three of the pet's needs.
 */
#include "game/Activities/ContentActivity.h"

#include "engine/prefs/PlayerPrefs.h"

#include "game/Pet/AxolotlStats.h"
#include "game/Release/SerpentPath.h"

namespace game {

bool ContentActivity::ShowsTapHint(const std::string& firstTimeKey) {
    // With the limit at 3, a total path of 3 still shows the hint and 4 does not.
    return !engine::PlayerPrefs::HasKey(firstTimeKey) && SerpentPath::GetTotalPath() <= hintUntilReleased;
}

std::array<engine::Subscription, 3> ContentActivity::WatchNeeds(std::function<void()> changed) {
    std::array<engine::Subscription, 3> subscriptions;
    const eAxolotlStat watched[] = {eAxolotlStat::LOVE, eAxolotlStat::FOOD, eAxolotlStat::CLEAN};
    // Each lambda keeps its own copy of the callback; the new stat value is ignored, so the
    // callback has to read the stats itself.
    for (std::size_t i = 0; i < subscriptions.size(); ++i)
        subscriptions[i] =
            AxolotlStats::StatEvents()[static_cast<std::size_t>(watched[i])].Subscribe([changed](float) { changed(); });
    return subscriptions;
}

} // namespace game
