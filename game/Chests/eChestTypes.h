#pragma once
// The kind of a chest; trips always bring Normal ones.

namespace game {

enum class eChestTypes { Normal = 0, Child = 1, Adult = 2 };

inline constexpr int eChestTypesCount = 3;

inline const char* NameOf(eChestTypes type) {
    switch (type) {
    case eChestTypes::Child: return "Child";
    case eChestTypes::Adult: return "Adult";
    default: return "Normal";
    }
}

} // namespace game
