#pragma once
// The pet's face; the names are animator flags.
#include <string_view>

namespace game {

enum class ePetState { happy = 0, sad = 1 };

inline constexpr std::string_view EnumName(ePetState s) { return s == ePetState::happy ? "happy" : "sad"; }

} // namespace game
