#pragma once
// Sits on a world object's collider and turns a tap on it into its bound callbacks, as a button
// does for the interface.
#include "engine/core/Event.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/IPointerClickHandler.h"

namespace game {

class WorldTap : public engine::MonoBehaviour, public engine::IPointerClickHandler {
public:
    engine::CallbackList<> onTap;

    void OnPointerClick(engine::PointerEventData&) override { onTap.Invoke(); }
};

} // namespace game
