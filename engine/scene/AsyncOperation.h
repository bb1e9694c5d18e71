#pragma once
// The progress of a scene load or unload started with SceneManager::*Async. Owned by the
// scene manager and valid until the process resets.
#include "engine/core/Event.h"

namespace engine {

class AsyncOperation {
public:
    AsyncOperation() = default;
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;

    // 0 .. 0.9 while loading, held at 0.9 while allowSceneActivation is false, 1 when done.
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;
    int priority = 0;
    // Fires once, when done (after the scene's Awake/OnEnable and sceneLoaded).
    Event<AsyncOperation*> completed;

private:
    friend class SceneManager;
    float progress_ = 0.f;
    bool done_ = false;
};

} // namespace engine
