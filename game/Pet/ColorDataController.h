#pragma once
// The catalogue of unlocked axolotl colours: type 0 always, plus every type unlocked since.
// The list is filled once from the store and then kept in memory for the run.
#include "game/Pet/eAxolType.h"

#include <string>
#include <vector>

namespace game {

class ColorDataController {
public:
    static inline const std::string ColorLockString = "COLOR_UNLOCKED_";
    static inline const std::string AdultColorLockString = "COLOR_UNLOCKED_ADULT_";

    static const std::vector<eAxolType>& UnlockedColors();
    static bool IsColorUnlocked(int type);
    static bool IsAdultColorUnlocked(int type);
    // Adds the type to the list and marks its adult colour, unless it is already listed.
    static void UnlockColor(int type);
    static void UnlockAdultColor(int type);
};

} // namespace game
