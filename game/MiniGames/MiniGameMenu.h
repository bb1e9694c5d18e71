#pragma once
// The circle menu of minigames over the pet. It opens on request and closes by itself after
// 3 s; its process-wide gate is closed by the care actions, the evolution and the activities
// while they run, so the menu never opens over them.
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/MonoBehaviour.h"

#include <string_view>

namespace game {

class MiniGameMenu : public engine::MonoBehaviour {
public:
    static constexpr float openSeconds = 3.0f;

    // The menu may open. Written through SetCanOpen, which logs who did at debug level.
    static inline bool canOpen = true;
    static void SetCanOpen(bool open, std::string_view by);
    // Game time before which the menu does not open again.
    static inline float lastTick = 0.0f;
    // Set when the menu starts.
    static inline engine::Handle<MiniGameMenu> instance;

    // Bool "Exit" and trigger "Enter"; the entries' circle is shown while "Exit" is false.
    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::GameObject> circle;
    // The circle, on a screen-space canvas, is kept over this world object (the pet) while open.
    engine::Handle<engine::Transform> follow;

    // The control's request: nothing during the first tutorial.
    void AddOpenMenu();
    // Opens the menu when the gate allows it, and otherwise closes it.
    void OpenMenu();
    void SetExit(bool exit);
    bool isOpen() const;

protected:
    void Start() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDestroy() override;
};

} // namespace game
