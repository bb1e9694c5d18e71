/*
 * Converts decibels to linear gain and multiplies it up the parent chain: -20 dB under -20 dB
 * gives 0.01.
 */
#include "engine/audio/AudioMixerGroup.h"

#include <cmath>

namespace engine {

float AudioMixerGroup::DecibelsToLinear(float db) { return db <= -80.f ? 0.f : std::pow(10.f, db / 20.f); }

float AudioMixerGroup::EffectiveGain() const {
    float gain = DecibelsToLinear(volume);
    return parent_ ? gain * parent_->EffectiveGain() : gain;
}

} // namespace engine
