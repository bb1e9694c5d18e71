/*
 * Numbers the axolotl types and turns those numbers into names. The enum value, the position in
 * eAxolTypeNames and the integer EggTypeDraw writes to the preferences are the same number, so the
 * enum and the name table have to change together. IsValidAxolType guards the table lookup in
 * EnumName.
 */
#pragma once
// The 51 axolotl types (colour_race); the member names form preference keys and resource paths.
#include <array>
#include <string>
#include <string_view>

namespace game {

// Values run from 0 to 50 without gaps because they index the name table. New types belong at the
// end: inserting one would shift the numbers after it, and a stored current type would then mean
// another axolotl.
enum class eAxolType {
    Blue_Draco = 0,
    Blue_Marine = 1,
    Blue_Simple = 2,
    Blue_Zappy = 3,
    Brown_Dessert = 4,
    Brown_Lagoon = 5,
    Brown_Simple = 6,
    Brown_Zappy = 7,
    Green_Draco = 8,
    Green_Lagoon = 9,
    Green_Plant = 10,
    Green_Simple = 11,
    Orange_Clown = 12,
    Orange_Fruit = 13,
    Orange_Marine = 14,
    Orange_Simple = 15,
    Pink_Clown = 16,
    Pink_Dessert = 17,
    Pink_Plant = 18,
    Pink_Simple = 19,
    Purple_Clown = 20,
    Purple_Dessert = 21,
    Purple_Gem = 22,
    Purple_Simple = 23,
    Red_Draco = 24,
    Red_Fruit = 25,
    Red_Gem = 26,
    Red_Simple = 27,
    Teal_Gem = 28,
    Teal_Lagoon = 29,
    Teal_Marine = 30,
    Teal_Simple = 31,
    Yellow_Fruit = 32,
    Yellow_Plant = 33,
    Yellow_Simple = 34,
    Yellow_Zappy = 35,
    Pink_Toon = 36,
    Purple_Toon = 37,
    Green_Toon = 38,
    Purple_Toxic = 39,
    Pink_Toxic = 40,
    Teal_Toxic = 41,
    Purple_Abismal = 42,
    Blue_Abismal = 43,
    Green_Abismal = 44,
    Yellow_Royal = 45,
    Blue_Royal = 46,
    Red_Royal = 47,
    Pink_Moth = 48,
    Brown_Moth = 49,
    Yellow_Moth = 50,
};

// Must stay one above the last value, here Yellow_Moth = 50, since it sizes the name table and
// bounds the range check.
inline constexpr int eAxolTypeCount = 51;

// In enum order. One name too many fails to compile, but one too few leaves an empty name at the
// end.
inline constexpr std::array<std::string_view, eAxolTypeCount> eAxolTypeNames{
    "Blue_Draco",     "Blue_Marine",  "Blue_Simple",   "Blue_Zappy",     "Brown_Dessert", "Brown_Lagoon",
    "Brown_Simple",   "Brown_Zappy",  "Green_Draco",   "Green_Lagoon",   "Green_Plant",   "Green_Simple",
    "Orange_Clown",   "Orange_Fruit", "Orange_Marine", "Orange_Simple",  "Pink_Clown",    "Pink_Dessert",
    "Pink_Plant",     "Pink_Simple",  "Purple_Clown",  "Purple_Dessert", "Purple_Gem",    "Purple_Simple",
    "Red_Draco",      "Red_Fruit",    "Red_Gem",       "Red_Simple",     "Teal_Gem",      "Teal_Lagoon",
    "Teal_Marine",    "Teal_Simple",  "Yellow_Fruit",  "Yellow_Plant",   "Yellow_Simple", "Yellow_Zappy",
    "Pink_Toon",      "Purple_Toon",  "Green_Toon",    "Purple_Toxic",   "Pink_Toxic",    "Teal_Toxic",
    "Purple_Abismal", "Blue_Abismal", "Green_Abismal", "Yellow_Royal",   "Blue_Royal",    "Red_Royal",
    "Pink_Moth",      "Brown_Moth",   "Yellow_Moth",
};

inline constexpr bool IsValidAxolType(int type) { return type >= 0 && type < eAxolTypeCount; }

// The declared name of a type; a number outside the enumeration is written as its digits, as
// the runtime's enum-to-text does.
inline std::string EnumName(eAxolType type) {
    // Type 8 gives "Green_Draco", while 51 gives "51" instead of reading past the table.
    const int i = static_cast<int>(type);
    if (IsValidAxolType(i)) return std::string(eAxolTypeNames[static_cast<std::size_t>(i)]);
    return std::to_string(i);
}

} // namespace game
