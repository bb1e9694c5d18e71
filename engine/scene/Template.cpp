/*
 * Resolves a template to its builder, runs a copy of it and makes sure the root ends up under the
 * requested parent. An unknown template or a std::exception from the builder ends in a log line
 * and a null result.
 */
#include "engine/scene/Template.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

#include <exception>

namespace engine {

Template::operator bool() const { return builder() != nullptr; }

const Templates::Builder* Template::builder() const {
    // A builder of its own wins over the path.
    if (builder_) return &builder_;
    if (path_.empty()) return nullptr;
    return Templates::Find(path_);
}

GameObject* Instantiate(const Template& original, Transform* parent) {
    const Templates::Builder* builder = original.builder();
    if (!builder) {
        Log::Error("Instantiate: no template '" + original.path() + "'");
        return nullptr;
    }
    Templates::Builder run = *builder; // the builder may re-register templates
    GameObject* root = nullptr;
    {
        World::BuildScope scope;
        try {
            root = run(parent);
        } catch (const std::exception& e) {
            Log::Error("Template '" + original.path() + "' failed: " + e.what());
        }
        // Done while the scope is still open, so Awake already sees the final parent.
        if (root && root->transform()->parent() != parent) root->transform()->SetParent(parent, false);
    }
    if (!root) Log::Error("Instantiate: template '" + original.path() + "' made nothing");
    return root;
}

} // namespace engine
