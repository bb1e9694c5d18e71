/*
 * Queues scene loads and unloads and carries them out in ProcessPendingOperations, in a later
 * frame than the one that asked. A load creates a Scene, runs its registered builder with that
 * scene on top of the building stack, so CreationScene returns it, then raises sceneLoaded and
 * completes the AsyncOperation. The functions share one SceneState. The persistent scene stays out
 * of its loaded list, which is why counts, name lookups and single-mode loads pass it by.
 */
#include "engine/scene/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>

namespace engine {

Event<Scene*, LoadSceneMode> SceneManager::sceneLoaded;
Event<Scene*> SceneManager::sceneUnloaded;
Event<Scene*, Scene*> SceneManager::activeSceneChanged;

namespace {

struct Registration {
    std::string name;
    int buildIndex;
    SceneManager::Builder builder;
};

struct PendingOperation {
    enum class Kind { Load, Unload } kind;
    std::string sceneName; // load: registered name
    LoadSceneMode mode = LoadSceneMode::Single;
    Scene* target = nullptr;      // unload
    AsyncOperation* op = nullptr; // null for LoadScene
    // The operation runs only once the frame count has passed this value.
    int queuedFrame = 0;
};

struct SceneState {
    std::vector<Registration> registry; // kept across process resets
    // Owns the scenes, unloaded ones included, until Reset; the other Scene pointers in this state
    // point into it. Each scene has its own allocation, so growing the vector doesn't move it.
    std::vector<std::unique_ptr<Scene>> allScenes;
    std::vector<Scene*> loaded;
    Scene* active = nullptr;
    Scene* persistent = nullptr;
    std::vector<Scene*> building;
    std::vector<PendingOperation> pending;
    // Kept after completion, so an operation handed to a caller stays readable until Reset.
    std::vector<std::unique_ptr<AsyncOperation>> operations;
    int nextHandle = 1;
};

SceneState& S() {
    static SceneState s;
    return s;
}

ProcessResetRegistration reset{"engine.SceneManager", [] { SceneManager::Reset(); }};

// The pointer leads into the registry vector and may dangle once another scene is registered, so
// don't store it.
const Registration* FindRegistration(std::string_view name) {
    for (auto& r : S().registry)
        if (r.name == name) return &r;
    return nullptr;
}

const Registration* FindRegistration(int buildIndex) {
    for (auto& r : S().registry)
        if (r.buildIndex == buildIndex) return &r;
    return nullptr;
}

Scene* NewScene(std::string name, int buildIndex) {
    auto& s = S();
    s.allScenes.push_back(std::make_unique<Scene>(std::move(name), buildIndex, s.nextHandle++));
    return s.allScenes.back().get();
}

void SetActive(Scene* scene) {
    auto& s = S();
    if (s.active == scene) return;
    Scene* old = s.active;
    // Set before the event, so a listener that calls GetActiveScene already sees the new scene.
    // Either side of the event can be null.
    s.active = scene;
    SceneManager::activeSceneChanged.Invoke(old, scene);
}

std::string DescribeMissing(std::string_view what) {
    return "Scene '" + std::string(what) + "' couldn't be loaded because it has not been registered";
}

} // namespace

// Removes a loaded scene, destroying its objects at once.
void SceneManager::UnloadNow(Scene* scene) {
    auto& s = S();
    auto roots = scene->GetRootGameObjects();
    // Destroying one root may destroy others on the way; handles then read null where raw pointers
    // would dangle.
    std::vector<Handle<GameObject>> handles(roots.begin(), roots.end());
    for (auto& h : handles)
        if (GameObject* go = h.Get()) World::DestroyImmediate(go);
    scene->roots_.clear();
    scene->loaded_ = false;
    std::erase(s.loaded, scene);
    // The scene has already left the list, so it can't be picked again. Replacing loaded scenes A
    // (active) and B with C in single mode raises activeSceneChanged for A to B, B to null and
    // null to C.
    if (s.active == scene) SetActive(s.loaded.empty() ? nullptr : s.loaded.front());
    sceneUnloaded.Invoke(scene);
}

// A null operation comes from LoadScene, which has nobody to notify. The done flag is set first so
// that completed listeners see a finished operation.
void SceneManager::Finish(AsyncOperation* op) {
    if (!op) return;
    op->progress_ = 1.f;
    op->done_ = true;
    op->completed.Invoke(op);
}

void SceneManager::RegisterScene(std::string name, int buildIndex, Builder builder) {
    auto& s = S();
    // Registering a known name replaces its index and builder in place. Build indices aren't
    // compared, so if two names share one, the lookup by index returns the earlier entry.
    for (auto& r : s.registry) {
        if (r.name == name) {
            r.buildIndex = buildIndex;
            r.builder = std::move(builder);
            return;
        }
    }
    s.registry.push_back({std::move(name), buildIndex, std::move(builder)});
}

bool SceneManager::IsRegistered(std::string_view name) { return FindRegistration(name) != nullptr; }
bool SceneManager::IsRegistered(int buildIndex) { return FindRegistration(buildIndex) != nullptr; }

int SceneManager::sceneCountInBuildSettings() {
    int n = 0;
    // Scenes with a negative index can be loaded by name but don't count here.
    for (auto& r : S().registry) n += r.buildIndex >= 0 ? 1 : 0;
    return n;
}

namespace {
void QueueLoad(const Registration* r, LoadSceneMode mode, AsyncOperation* op) {
    // Stores the name, not the registration pointer, because the registry may grow before the load
    // runs.
    S().pending.push_back({PendingOperation::Kind::Load, r->name, mode, nullptr, op, Time::frameCount()});
}
} // namespace

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    if (auto* r = FindRegistration(name))
        QueueLoad(r, mode, nullptr);
    else
        Log::Error(DescribeMissing(name));
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    if (auto* r = FindRegistration(buildIndex))
        QueueLoad(r, mode, nullptr);
    else
        Log::Error(DescribeMissing("#" + std::to_string(buildIndex)));
}

AsyncOperation* SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    auto* r = FindRegistration(name);
    if (!r) {
        Log::Error(DescribeMissing(name));
        return nullptr;
    }
    auto& s = S();
    s.operations.push_back(std::make_unique<AsyncOperation>());
    QueueLoad(r, mode, s.operations.back().get());
    return s.operations.back().get();
}

AsyncOperation* SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    auto* r = FindRegistration(buildIndex);
    if (!r) {
        Log::Error(DescribeMissing("#" + std::to_string(buildIndex)));
        return nullptr;
    }
    return LoadSceneAsync(r->name, mode);
}

AsyncOperation* SceneManager::UnloadSceneAsync(Scene* scene) {
    auto& s = S();
    if (!scene || !scene->isLoaded() || scene == s.persistent) {
        Log::Error("Scene to unload is not loaded");
        return nullptr;
    }
    // The persistent scene isn't in this list, so it doesn't count as a remaining scene.
    if (s.loaded.size() <= 1) {
        Log::Error("Unloading the last loaded scene '" + scene->name() + "' is not supported");
        return nullptr;
    }
    s.operations.push_back(std::make_unique<AsyncOperation>());
    AsyncOperation* op = s.operations.back().get();
    s.pending.push_back({PendingOperation::Kind::Unload, {}, LoadSceneMode::Single, scene, op, Time::frameCount()});
    return op;
}

AsyncOperation* SceneManager::UnloadSceneAsync(std::string_view name) { return UnloadSceneAsync(GetSceneByName(name)); }

// Takes effect at once, without the queue and without raising sceneLoaded. The new scene becomes
// active only if there was none.
Scene* SceneManager::CreateScene(std::string name) {
    Scene* scene = NewScene(std::move(name), -1);
    S().loaded.push_back(scene);
    if (!S().active) SetActive(scene);
    return scene;
}

Scene* SceneManager::GetActiveScene() { return S().active; }

bool SceneManager::SetActiveScene(Scene* scene) {
    if (!scene || !scene->isLoaded() || scene == S().persistent) {
        Log::Error("SetActiveScene: the scene is not loaded");
        return false;
    }
    SetActive(scene);
    return true;
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
    for (Scene* scene : S().loaded)
        if (scene->name() == name) return scene;
    return nullptr;
}

Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) {
    for (Scene* scene : S().loaded)
        if (scene->buildIndex() == buildIndex) return scene;
    return nullptr;
}

Scene* SceneManager::GetSceneAt(int index) {
    auto& l = S().loaded;
    return index >= 0 && index < static_cast<int>(l.size()) ? l[static_cast<std::size_t>(index)] : nullptr;
}

int SceneManager::sceneCount() { return static_cast<int>(S().loaded.size()); }

void SceneManager::MergeScenes(Scene* src, Scene* dst) {
    auto& s = S();
    if (!src || !dst || src == dst || !src->isLoaded() || !dst->isLoaded() || src == s.persistent) {
        Log::Error("MergeScenes needs two different loaded scenes");
        return;
    }
    for (GameObject* root : src->roots_) {
        // Only roots need the new scene, since children look it up through their root. They are
        // added behind the roots dst already has, in their old order.
        root->scene_ = dst;
        dst->roots_.push_back(root);
    }
    src->roots_.clear();
    bool wasActive = s.active == src;
    src->loaded_ = false;
    std::erase(s.loaded, src);
    // Runs after src has left the loaded list, so listeners no longer find it there.
    if (wasActive) SetActive(dst);
    sceneUnloaded.Invoke(src);
}

void SceneManager::MoveGameObjectToScene(GameObject* go, Scene* scene) {
    if (!go || !scene || !scene->isLoaded()) {
        Log::Error("MoveGameObjectToScene needs an object and a loaded scene");
        return;
    }
    if (go->transform()->parent()) {
        Log::Error("Only root game objects can be moved to another scene ('" + go->name + "')");
        return;
    }
    Scene* from = go->scene_;
    if (from == scene) return;
    // A root must stand in exactly one scene's list, so it leaves the old one before joining the
    // new.
    if (from) std::erase(from->roots_, go);
    go->scene_ = scene;
    scene->roots_.push_back(go);
}

void SceneManager::ProcessPendingOperations() {
    auto& s = S();
    int frame = Time::frameCount();
    std::size_t i = 0;
    // Uses an index because builders and listeners called below may queue more operations and
    // reallocate the vector. After an erase the next entry slides into place i, so i stays as it
    // is.
    while (i < s.pending.size()) {
        PendingOperation& p = s.pending[i];
        if (p.queuedFrame >= frame) { // queued during this frame's start: next frame
            ++i;
            continue;
        }
        if (p.kind == PendingOperation::Kind::Unload) {
            // Moved out before the erase, which would leave p referring to a different entry.
            PendingOperation done = std::move(p);
            s.pending.erase(s.pending.begin() + static_cast<std::ptrdiff_t>(i));
            // Checked again because other operations may have unloaded this scene, or all the
            // others, since the request. The operation finishes either way, so nobody waits on it
            // forever.
            if (done.target->isLoaded() && s.loaded.size() > 1) UnloadNow(done.target);
            Finish(done.op);
            continue;
        }
        if (p.op && p.op->progress_ < 0.9f) {
            // Each call adds one step: from 0 the progress reads 0.3, 0.6 and then 0.9, and the
            // third call goes straight on to activation if that is allowed. The small tolerance in
            // the next line absorbs float rounding.
            p.op->progress_ = std::min(0.9f, p.op->progress_ + 0.3f);
            if (p.op->progress_ < 0.9f - 1e-6f) return; // still loading; later ones wait
            p.op->progress_ = 0.9f;
        }
        // Returning keeps this entry at its place in the queue, so the operations behind it wait
        // until activation is allowed.
        if (p.op && !p.op->allowSceneActivation) return; // held at 0.9
        PendingOperation load = std::move(p);
        s.pending.erase(s.pending.begin() + static_cast<std::ptrdiff_t>(i));
        const Registration* r = FindRegistration(load.sceneName);
        if (!r) {
            Log::Error(DescribeMissing(load.sceneName));
            Finish(load.op);
            continue;
        }
        if (load.mode == LoadSceneMode::Single) {
            // A copy, because UnloadNow erases from s.loaded during the loop.
            auto scenes = s.loaded;
            for (Scene* scene : scenes) UnloadNow(scene);
        }
        Scene* scene = NewScene(r->name, r->buildIndex);
        s.loaded.push_back(scene);
        // Done before the builder runs, so in single mode the builder already sees its own scene
        // as active. An additive load leaves the active scene alone.
        if (load.mode == LoadSceneMode::Single || !s.active) SetActive(scene);
        auto builder = r->builder; // the builder may register scenes
        // Sends new root objects to this scene even when another one is active, as in an additive
        // load.
        s.building.push_back(scene);
        {
            // The enclosing braces end this scope before the sceneLoaded listeners run.
            World::BuildScope scope;
            try {
                if (builder) builder(*scene);
            } catch (const std::exception& e) {
                // The scene stays loaded with whatever was built before the exception, and the
                // load still completes.
                Log::Error("Scene builder '" + scene->name() + "' failed: " + e.what());
            }
        }
        s.building.pop_back();
        Time::MarkLevelLoaded();
        sceneLoaded.Invoke(scene, load.mode);
        Finish(load.op);
    }
}

// Picks the scene for a new root: the one being built, else the active one, else a fresh
// "Untitled" scene, so the result is never null.
Scene* SceneManager::CreationScene() {
    auto& s = S();
    if (!s.building.empty()) return s.building.back();
    if (!s.active) {
        Scene* scene = NewScene("Untitled", -1);
        s.loaded.push_back(scene);
        SetActive(scene);
    }
    return s.active;
}

Scene* SceneManager::PersistentScene() {
    auto& s = S();
    // Made on first use and left out of s.loaded, so UnloadNow never reaches it through a
    // single-mode load.
    if (!s.persistent) s.persistent = NewScene("DontDestroyOnLoad", -1);
    return s.persistent;
}

std::vector<Scene*> SceneManager::LoadedScenesWithPersistent() {
    // A copy, so callers can iterate while scenes come and go. The persistent scene is last, and
    // searches therefore reach it last.
    auto out = S().loaded;
    if (S().persistent) out.push_back(S().persistent);
    return out;
}

// Expects a root; DontDestroyOnLoad turns children away before calling.
void SceneManager::MoveToPersistent(GameObject* root) {
    Scene* persistent = PersistentScene();
    if (root->scene_ == persistent) return;
    if (root->scene_) std::erase(root->scene_->roots_, root);
    root->scene_ = persistent;
    persistent->roots_.push_back(root);
}

void SceneManager::Reset() {
    // Comes first, while the scenes that objects point to still exist. The registry and the handle
    // counter are kept, so later scenes don't reuse old handle numbers.
    World::Reset();
    auto& s = S();
    s.allScenes.clear();
    s.loaded.clear();
    s.active = nullptr;
    s.persistent = nullptr;
    s.building.clear();
    s.pending.clear();
    s.operations.clear();
}

} // namespace engine
