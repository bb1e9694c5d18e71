#pragma once
// A component field that held a prefab: names a registered template path, or holds a builder
// of its own. Instantiate runs the builder with Awake/OnEnable deferred until it returns, so the
// builder can wire fields first.
#include "engine/scene/Templates.h"

#include <string>

namespace engine {

class Template {
public:
    Template() = default;
    Template(std::string path) : path_(std::move(path)) {}                 // NOLINT: reads like the asset
    Template(const char* path) : path_(path) {}                            // NOLINT
    Template(Templates::Builder builder) : builder_(std::move(builder)) {} // NOLINT

    const std::string& path() const { return path_; }
    // Set (a path that is registered, or a builder).
    explicit operator bool() const;
    const Templates::Builder* builder() const;

private:
    std::string path_;
    Templates::Builder builder_;
};

// Null (with an error logged) when the template is unknown or its builder returns nothing.
// The result is parented under `parent` even when the builder ignored it.
GameObject* Instantiate(const Template& original, Transform* parent = nullptr);

} // namespace engine
