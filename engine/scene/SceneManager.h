#pragma once
// Scene registry and loading. Scenes are registered once by content, by name and build index
// (0 the splash, 1 the main scene); a registration survives process resets and a later one with
// the same name replaces it.
//
// Timing (carried out at the start of a frame, before input and fixed steps):
// - LoadScene: in the next frame. Single mode first destroys every object of the loaded scenes
//   (persistent ones excepted), then runs the builder; Awake/OnEnable follow when it returns,
//   then sceneLoaded; Start comes in that frame's start pass.
// - LoadSceneAsync: progress reaches 0.3, 0.6, 0.9 in the three frames after the call; in the
//   frame it reaches 0.9 with allowSceneActivation true (or the first frame after it was set)
//   the scene activates as above, then isDone is true, progress 1 and completed fires. While an
//   operation waits for activation, later operations wait behind it.
// - UnloadSceneAsync: in the next frame (the last loaded scene cannot be unloaded).
// Time::timeSinceLevelLoad restarts at each activation.
#include "engine/core/Event.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Handle.h"
#include "engine/scene/LoadSceneMode.h"
#include "engine/scene/Scene.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    static void RegisterScene(std::string name, int buildIndex, Builder builder);
    static bool IsRegistered(std::string_view name);
    static bool IsRegistered(int buildIndex);
    static int sceneCountInBuildSettings();

    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Null (with an error logged) for an unregistered scene.
    static AsyncOperation* LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static AsyncOperation* LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static AsyncOperation* UnloadSceneAsync(Scene* scene);
    static AsyncOperation* UnloadSceneAsync(std::string_view name);

    // An empty loaded scene made at once (not registered, build index -1).
    static Scene* CreateScene(std::string name);
    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    static Scene* GetSceneByName(std::string_view name);
    static Scene* GetSceneByBuildIndex(int buildIndex);
    static Scene* GetSceneAt(int index);
    static int sceneCount(); // loaded scenes, the persistent one not counted

    // Moves src's roots to the end of dst's and unloads src.
    static void MergeScenes(Scene* src, Scene* dst);
    // Root objects only.
    static void MoveGameObjectToScene(GameObject* go, Scene* scene);

    static Event<Scene*, LoadSceneMode> sceneLoaded;
    static Event<Scene*> sceneUnloaded;
    static Event<Scene*, Scene*> activeSceneChanged;

    // Engine-internal.
    static void ProcessPendingOperations();
    // Where a new root object goes: the scene being built, else the active scene (one named
    // "Untitled" is made when none is loaded).
    static Scene* CreationScene();
    static Scene* PersistentScene();
    static std::vector<Scene*> LoadedScenesWithPersistent();
    static void MoveToPersistent(GameObject* root);
    static void Reset();

private:
    static void UnloadNow(Scene* scene);
    static void Finish(AsyncOperation* op);
};

} // namespace engine
