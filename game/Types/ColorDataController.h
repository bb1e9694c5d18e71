#pragma once
// The catalogue of axolotl types: which types make up each race, which colours the player has
// unlocked (type 0 always, plus every type unlocked since; filled once from the store and then
// kept in memory for the run), and the draws of new eggs.
#include "game/Types/eAxolType.h"
#include "game/Types/eRaces.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

namespace game {

class ColorDataController {
public:
    static inline const std::string ColorLockString = "COLOR_UNLOCKED_";
    static inline const std::string AdultColorLockString = "COLOR_UNLOCKED_ADULT_";
    // Marks a type the player has owned (set by the pet model when a type is drawn).
    static inline const std::string OwnedTypeString = "AXOLOTL_UNLOCKED_";

    // The types of each race, indexed by race; the order is the order of listing and drawing.
    static const std::array<std::vector<eAxolType>, eRacesCount>& racesPairs();
    static const std::vector<eAxolType>& TypesOfRace(eRaces race);

    static const std::vector<eAxolType>& UnlockedColors();
    static bool IsColorUnlocked(int type);
    static bool IsAdultColorUnlocked(int type);
    // Adds the type to the list and marks its adult colour, unless it is already listed.
    static void UnlockColor(int type);
    static void UnlockAdultColor(int type);

    static bool IsOwned(eAxolType type);

    // A random unlocked race, then a random type of it: every unlocked race is equally likely.
    static eAxolType GetRandomUnlockedOrderedId();
    // The types of the unlocked races that were never owned, race by race in listing order.
    static std::vector<eAxolType> GetLockedAxolotls();
    // Any entry of the unlocked-colour list.
    static eAxolType GetRandomUnlockedId();
    // Up to count distinct unlocked colours, in random order.
    static std::vector<eAxolType> GetUniqueRandomColors(int count);

    // "Emojis/Sprites/Emoji_" + type name and "Emojis/Eggs/Egg_" + type name.
    static std::string EmojiPath(int type);
    static std::string EggPath(int type);
    // The type's emoji, loaded once and cached; null for a missing resource or a stray type.
    static std::shared_ptr<engine::Sprite> GetSprite(int type);
    // Lets go of the last egg sprite and loads this type's.
    static std::shared_ptr<engine::Sprite> GetEggSprite(int type);
};

} // namespace game
