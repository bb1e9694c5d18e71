#pragma once
// A player who has seen the feature tutorials (the book's tour, the catalogue's popup, the egg
// market's and the first trip's), for tests of the features themselves.
#include "engine/prefs/PlayerPrefs.h"

#include "game/Tutorial/AltTutorial.h"
#include "game/Tutorial/TutorialManager.h"

namespace engine::test {

inline void MarkFeatureTutorialsSeen() {
    for (const std::string* key : {&game::AltTutorial::altBookTutorialKey, &game::TutorialManager::axologTutorialKey,
                                   &game::TutorialManager::eggTutorialKey, &game::TutorialManager::chestTutorialKey})
        PlayerPrefs::SetString(*key, "DONE");
}

} // namespace engine::test
