#pragma once
// The choice of a new egg's type. A race is drawn first among the races the player has opened,
// then a type of it, so a race with few types comes up as often as one with many; after a draw
// that repeated an owned type, the next one comes from the types never owned.
#include <string>

namespace game {

class EggTypeDraw {
public:
    // Integer 1 by presence: the last draw repeated an owned type.
    static inline const std::string lockedRepeatedKey = "MIRELOT_LOCKED_REPEATED";
    // A race (eRaces) the next new egg must be of; consumed by that egg.
    static inline const std::string forcedNewRaceKey = "ForcedNewRace";

    // Draws the new egg's type, stores it as the current type and marks it owned; returns it.
    // During the first tutorial the type of this run is drawn once (never type 0) and kept.
    static int SetRamdomAxolotlIdentifier();
    // A type of the given race, owned or not, whether or not the race is bought.
    static int ForceNewRace(int race);
    // The store side of a new egg: age EGG, the hat of slot 0 off, the forced race or a drawn
    // type, experience 0, the love, hunger and clean timers emptied and the care
    // buttons inert. Returns the type.
    static int StartNewEgg();
};

} // namespace game
