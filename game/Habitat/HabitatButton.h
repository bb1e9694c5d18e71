#pragma once
// A page indicator of the habitat screen that doubles as a button: a tap shows its habitat.
#include "engine/scene/MonoBehaviour.h"

#include "game/Habitat/HabitatUI.h"

namespace game {

class HabitatButton : public engine::MonoBehaviour {
public:
    engine::Handle<HabitatUI> ui;

    // Loads h unless it is the habitat already shown.
    void OnTap(int h) {
        HabitatUI* screen = ui.Get();
        if (!screen || (screen->CurrentHabitatID == h && screen->currentHabitat)) return;
        screen->LoadHabitat(h);
    }
};

} // namespace game
