#pragma once
// The material variants of one font; labels ask for a variant by number. Materials are the
// label's style indices.
#include <vector>

namespace game {

class FontMaterialPack {
public:
    FontMaterialPack() = default;
    explicit FontMaterialPack(std::vector<int> materials) : materials(std::move(materials)) {}

    // Index 0 is the plain material.
    std::vector<int> materials;

    // The entry at index, or entry 0 for an index outside the list (0 when the list is empty).
    int GetMaterial(int index) const {
        if (index >= 0 && index < static_cast<int>(materials.size())) return materials[static_cast<std::size_t>(index)];
        return materials.empty() ? 0 : materials[0];
    }
};

} // namespace game
