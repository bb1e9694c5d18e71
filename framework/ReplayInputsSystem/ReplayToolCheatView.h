#pragma once
// The cheat menu's replay page: one button shows the replay system's window, one hides it. The
// replay system is made from its template the first time the page shows, unless a run made it.
#include "engine/core/Event.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include "framework/CheatsSystem/Menu/CheatsUISection.h"

namespace engine {
class Button;
}

namespace fw {

class ReplayToolCheatView : public CheatsUISection {
public:
    engine::Handle<engine::Button> showReplayUI;
    engine::Handle<engine::Button> hideReplayUI;
    engine::Template replaySystem;

    static inline engine::Event<bool> OnShowReplaySystemUI;

protected:
    void Start() override;
};

} // namespace fw
