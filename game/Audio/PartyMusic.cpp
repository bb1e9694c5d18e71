/*
 * Tests the love value from the highest threshold down, so 66 gets the high clip and 65.9 the
 * middle one, then restarts the source. A value below 0 matches no branch and plays the clip
 * already set.
 */
#include "game/Audio/PartyMusic.h"

#include "engine/core/Culture.h"
#include "engine/core/Log.h"

#include "game/Interactions/LoveBehaviour.h"

namespace game {

void PartyMusic::PlayPartyMusic() {
    auto* source = partyMusicAudioS.Get();
    if (!source) return;
    source->Stop();
    const float love = LoveBehaviour::loveValue();
    engine::Log::Info(engine::Culture::ToString(love));
    if (love >= 66.0f) {
        source->clip = highLoveClip;
    } else if (love >= 33.0f) {
        source->clip = middleLoveClip;
    } else if (love >= 0.0f) {
        source->clip = lowLoveClip;
    }
    source->Play();
    if (partySnapshot) partySnapshot->TransitionTo(0.01f);
}

} // namespace game
