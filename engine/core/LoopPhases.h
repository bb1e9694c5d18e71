#pragma once
// What the loop asks of the world of objects in each frame. The scene module fills this in when
// it is linked, so the core loop does not depend on the layer above it; without a world every
// phase does nothing.
namespace engine {

struct LoopPhases {
    void (*processSceneOperations)() = nullptr;
    void (*fixedUpdate)() = nullptr;
    void (*start)() = nullptr;
    void (*update)() = nullptr;
    void (*lateUpdate)() = nullptr;
    void (*deferredDestruction)() = nullptr;
    void (*pause)(bool paused) = nullptr;
    void (*focus)(bool focused) = nullptr;
    void (*quit)() = nullptr;
};

} // namespace engine
