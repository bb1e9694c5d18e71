#pragma once
// The common part of things drawn in the world: draw order and material. Higher sortingOrder
// draws on top within a sorting layer.
#include "engine/core/Bounds.h"
#include "engine/render/Material.h"
#include "engine/scene/Behaviour.h"

#include <memory>
#include <string>

namespace engine {

class Renderer : public Behaviour {
public:
    int sortingOrder = 0;
    std::string sortingLayerName = "Default";
    // Shared with other renderers; null draws with the default look.
    std::shared_ptr<Material> sharedMaterial;

    // This renderer's own material: the first call copies the shared one (named
    // "<name> (Instance)") and makes the copy the shared material from then on, so changes
    // to it touch this renderer only.
    Material* material();
    void SetMaterial(std::shared_ptr<Material> m) { sharedMaterial = std::move(m); }

    // World-space extent of what is drawn.
    virtual Bounds bounds() const = 0;

protected:
    Renderer() = default;

private:
    std::shared_ptr<Material> instance_;
};

} // namespace engine
