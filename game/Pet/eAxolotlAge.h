#pragma once
// The pet's age; the stored value indexes the experience thresholds and the body scales.
namespace game {

enum class eAxolotlAge { EGG = 0, BABY = 1, CHILD = 2, ADULT = 3, FREE = 4 };

inline constexpr int eAxolotlAgeCount = 5;

} // namespace game
