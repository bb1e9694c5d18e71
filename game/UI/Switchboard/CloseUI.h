#pragma once
// Closes every window of a set except the one tapped.
#include "engine/scene/MonoBehaviour.h"

#include <vector>

namespace game {

class CloseUI : public engine::MonoBehaviour {
public:
    std::vector<engine::Handle<engine::GameObject>> UIWindows;

    // Without a tapped object nothing closes.
    void CloseAllWindows(engine::GameObject* tapped) {
        if (!tapped) return;
        for (const auto& w : UIWindows)
            if (auto* window = w.Get(); window && window != tapped) window->SetActive(false);
    }
};

} // namespace game
