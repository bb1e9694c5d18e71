#pragma once
// How a scene load treats the scenes already loaded.
namespace engine {

enum class LoadSceneMode {
    Single,   // unload every loaded scene (persistent objects stay), then load
    Additive, // load beside them
};

} // namespace engine
