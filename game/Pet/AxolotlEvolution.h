#pragma once
// The pet's age, experience and type over the preference store, plus the set of types the
// player has owned. Reads go to the store every time; the first read of the age or the
// experience writes its default.
#include "engine/core/Event.h"

#include "game/Pet/eAxolotlAge.h"
#include "game/Types/eAxolType.h"

#include <string>

namespace game {

class AxolotlEvolution {
public:
    // Raised with the new experience.
    using ExperienceEvent = engine::Event<float>;

    static inline const std::string dataName = "AXOLOTLAGE_";
    static inline const std::string expDataName = "EXPERIENCE_";
    static inline const std::string skinDataName = "CURRENT_FIRST_SKIN_";
    static inline const std::string previousSkinDataName = "CURRENT_SECOND_SKIN_";
    static inline const std::string currentAxolotlDataName = "AXOLOTLTYPE_ID_";
    static inline const std::string axolotlUnlockDataName = "AXOLOTL_UNLOCKED_";
    static inline const std::string currentUnlockDataName = "CURRENT_AXOLOTL_UNLOCKED_";
    static constexpr int notNewMarker = -99;

    static ExperienceEvent& ExpChange();
    // The type last drawn for a new egg in this run; memory only.
    static int& randomColor();

    static int GetAge();
    static void SetAge(int age);
    static float GetExp();
    static void SetExp(float value);
    // Plays an experience sound, then adds only while the growth component accepts experience.
    static void AddExp(float quantity);

    static bool IsAxolotlUnlocked(int type);
    static void SetUnlockedAxolotl(int type);
    static void UnlockSkindID(int type);
    static int GetAxolotlIdentifier();
    static void SetAxolotlIdentifier(int type);
    // -99 when the type was already owned, else the type; call before marking it owned.
    static void SetCurrentUnlocked(int type);
    static int GetCurrentColorUnlocked();
    static bool isCurrentColorNew();

    static int GetSkinID();
    static void SetPreviousSkinID(int id);
    static int GetPreviousSkinID();

    static std::string UnlockKeyOf(int type) { return axolotlUnlockDataName + EnumName(static_cast<eAxolType>(type)); }
};

} // namespace game
