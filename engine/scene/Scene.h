#pragma once
// A loaded scene: a name, a build index and its root objects in order. Scene objects are kept
// until the process resets, so a pointer stays valid (reading isLoaded() false) after unloading.
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    Scene(std::string name, int buildIndex, int handle)
        : name_(std::move(name)), buildIndex_(buildIndex), handle_(handle) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    // -1 for scenes made at run time and for the persistent scene.
    int buildIndex() const { return buildIndex_; }
    bool isLoaded() const { return loaded_; }
    int handle() const { return handle_; }
    std::vector<GameObject*> GetRootGameObjects() const { return roots_; }
    int rootCount() const { return static_cast<int>(roots_.size()); }

private:
    friend class SceneManager;
    friend class World;
    friend class Transform;
    friend class GameObject;

    std::string name_;
    int buildIndex_;
    int handle_;
    bool loaded_ = true;
    std::vector<GameObject*> roots_;
};

} // namespace engine
