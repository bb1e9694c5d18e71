#pragma once
// The replay system's objects as the QA tools place them: the player, the recorder and its
// store, the pinch zoom, the floating replay panel and the virtual keyboard. Kept across scene
// loads. Registered as the template "QATools/ReplaySystem".
namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace content::qa {

inline constexpr const char* kReplaySystemTemplate = "QATools/ReplaySystem";

engine::GameObject* BuildReplaySystem(engine::Transform* parent = nullptr);
void RegisterReplaySystemTemplate();

} // namespace content::qa
