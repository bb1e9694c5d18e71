#include "game/Release/ReleaseEvent.h"

#include "engine/scene/GameObject.h"

namespace game {

void ReleaseEvent::DeactivateRelease() { gameObject()->SetActive(false); }

} // namespace game
