#pragma once
// Keeper of the tutorial flags. Each flag means "finished" by its presence alone; the stored
// value is never compared. (The scene component and the first-run set-up come with the
// tutorials.)
#include <string>

namespace game {

class TutorialManager {
public:
    static inline const std::string firstTutorialKey = "FIRST_TUTORIAL_";
    static inline const std::string axologTutorialKey = "AXOLOG_TUTORIAL_";
    static inline const std::string chestTutorialKey = "CHEST_TUTORIAL_";
    static inline const std::string eggTutorialKey = "EGG_TUTORIAL_";

    // "FIRST_TUTORIAL_" exists.
    static bool IsFirstTutorialDone();
};

} // namespace game
