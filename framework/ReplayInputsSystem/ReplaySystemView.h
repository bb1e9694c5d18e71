#pragma once
// The replay system's window, shown and hidden from the cheat menu's replay page.
#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/MonoBehaviour.h"

namespace fw {

class ReplaySystemView : public engine::MonoBehaviour {
public:
    engine::Handle<engine::GameObject> replaySystemGO;

    void ShowReplaySystemUI(bool value) {
        if (replaySystemGO) replaySystemGO->SetActive(value);
    }

protected:
    void OnEnable() override;
    void OnDisable() override { showing_ = {}; }

private:
    engine::Subscription showing_;
};

} // namespace fw
