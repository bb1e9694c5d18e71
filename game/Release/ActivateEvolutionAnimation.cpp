/*
 * Checks the wired sequence when the 0.1-second delay ends, skipping it if empty.
 */
#include "game/Release/ActivateEvolutionAnimation.h"

namespace game {

void ActivateEvolutionAnimation::ActivateAnimation() {
    Invoke(
        [this] {
            if (waitForBFD) StartCoroutine(waitForBFD());
        },
        0.1f);
}

} // namespace game
