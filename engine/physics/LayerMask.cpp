/*
 * Keeps one table of 32 layer names, indexed by layer number, which the lookups scan or index and
 * SetLayerName changes. GetMask builds its bits through NameToLayer.
 */
#include "engine/physics/LayerMask.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"

#include <array>

namespace engine {

namespace {
// Slots 3, 6 and 7 stay empty, and SetLayerName refuses them as well.
std::array<std::string, 32> Builtins() {
    std::array<std::string, 32> names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

std::array<std::string, 32>& Names() {
    // Built on first call, so other static initializers can use it whatever their order.
    static std::array<std::string, 32> names = Builtins();
    return names;
}

// Drops the names the game has set.
ProcessResetRegistration reset{"engine.LayerMask", [] { Names() = Builtins(); }};
} // namespace

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (auto n : names) {
        int layer = NameToLayer(n);
        // "Default" and "UI" give 1 | 32 = 33. Layer 31 sets the sign bit, so a valid mask can be
        // negative.
        if (layer >= 0) mask |= 1 << layer;
    }
    return mask;
}

int LayerMask::NameToLayer(std::string_view name) {
    // Without this, an empty name would match the first unnamed slot, layer 3.
    if (name.empty()) return -1;
    auto& names = Names();
    for (int i = 0; i < 32; ++i)
        if (names[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= 32) return {};
    return Names()[static_cast<std::size_t>(layer)];
}

bool LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 8 || layer >= 32) {
        Log::Warning("LayerMask: layer " + std::to_string(layer) + " cannot be renamed");
        return false;
    }
    Names()[static_cast<std::size_t>(layer)] = std::move(name);
    return true;
}

} // namespace engine
