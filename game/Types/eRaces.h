#pragma once
// The 15 axolotl races; race r is also egg group r of the egg market. Names form resource paths.
#include <array>
#include <string>
#include <string_view>

namespace game {

enum class eRaces {
    Simple = 0,
    Clown = 1,
    Draco = 2,
    Dessert = 3,
    Fruit = 4,
    Gem = 5,
    Lagoon = 6,
    Marine = 7,
    Plant = 8,
    Zappy = 9,
    Toon = 10,
    Toxic = 11,
    Abismal = 12,
    Royal = 13,
    Moth = 14,
};

inline constexpr int eRacesCount = 15;

inline constexpr std::array<std::string_view, eRacesCount> eRacesNames{
    "Simple", "Clown", "Draco", "Dessert", "Fruit",   "Gem",   "Lagoon", "Marine",
    "Plant",  "Zappy", "Toon",  "Toxic",   "Abismal", "Royal", "Moth",
};

inline constexpr bool IsValidRace(int race) { return race >= 0 && race < eRacesCount; }

// The declared name; a number outside the enumeration is written as its digits.
inline std::string EnumName(eRaces race) {
    const int i = static_cast<int>(race);
    if (IsValidRace(i)) return std::string(eRacesNames[static_cast<std::size_t>(i)]);
    return std::to_string(i);
}

} // namespace game
