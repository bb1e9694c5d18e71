/*
 * Gives a renderer its private material on demand.
 */
#include "engine/render/Renderer.h"

namespace engine {

Material* Renderer::material() {
    // Assigning a different sharedMaterial fails this comparison, so the next call clones again.
    if (!instance_ || sharedMaterial != instance_) {
        auto copy = sharedMaterial ? std::make_shared<Material>(*sharedMaterial) : std::make_shared<Material>();
        copy->name += " (Instance)";
        instance_ = copy;
        sharedMaterial = copy;
    }
    return instance_.get();
}

} // namespace engine
