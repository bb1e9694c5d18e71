#pragma once
// Layer names and masks. Built-in layers: Default 0, TransparentFX 1, Ignore Raycast 2,
// Water 4, UI 5; layers 8..31 take names the game sets.
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

struct LayerMask {
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int v) : value(v) {}         // NOLINT: masks read as ints
    constexpr operator int() const { return value; } // NOLINT

    // The mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    template <typename... Names>
    static int GetMask(Names... names) {
        return GetMask({std::string_view(names)...});
    }
    // -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    // Names a user layer (8..31); others are refused with a warning.
    static bool SetLayerName(int layer, std::string name);
};

} // namespace engine
