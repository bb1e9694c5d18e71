#pragma once
// The registry of templates (the editor's prefabs): builder functions registered by resource
// path ("Popups/CheatsPopup"). Content registers them once; registrations survive process
// resets and a later one under the same path replaces it.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class GameObject;
class Transform;

class Templates {
public:
    // The builder makes the template's root under `parent` (null: a scene root) and returns it.
    using Builder = std::function<GameObject*(Transform* parent)>;

    static void Register(std::string path, Builder builder);
    static bool Has(std::string_view path);
    static const Builder* Find(std::string_view path);
    static void Unregister(std::string_view path);
};

} // namespace engine
