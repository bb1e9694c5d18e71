/*
 * Checks how voices are mapped to SDL_mixer channels, first by calling the output directly and
 * then through an audio source. A request returns a voice number, and ChannelOf turns that into
 * the mixer channel, or -1 when there is none. The mixer has to be open before either test can go
 * on.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/backend/sdl/SdlAudioOutput.h"
#include "engine/scene/GameObject.h"

#include "support/HeadlessFixture.h"
#include "support/SdlTestWindow.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

class SdlAudioOutputTest : public test::HeadlessTest {};

// Builds a constant signal of the given length; at 22050 values a second, 2 s needs 44100.
std::shared_ptr<SampleBuffer> Tone(float seconds) {
    auto b = std::make_shared<SampleBuffer>();
    b->sampleRate = 22050;
    b->samples.assign(static_cast<std::size_t>(seconds * 22050), 0.2f);
    return b;
}

TEST_F(SdlAudioOutputTest, VoicesGetChannelsAndLongLoopsTheMusicChannel) {
    SdlAudioOutput out;
    ASSERT_TRUE(out.mixer().open());
    AudioVoiceRequest effect;
    effect.samples = Tone(1.0f);
    const int a = out.Play(effect);
    EXPECT_GT(a, 0);
    EXPECT_GT(out.ChannelOf(a), SdlMixer::kMusicChannel);

    AudioVoiceRequest music;
    // Exactly the shortest length that counts as music. Together with loop it earns the music
    // channel.
    music.samples = Tone(SdlAudioOutput::kMusicMinSeconds);
    music.loop = true;
    const int m = out.Play(music);
    EXPECT_EQ(out.ChannelOf(m), SdlMixer::kMusicChannel);
    const int m2 = out.Play(music); // the music channel is taken: an ordinary one
    EXPECT_GT(out.ChannelOf(m2), SdlMixer::kMusicChannel);

    out.Stop(a);
    EXPECT_EQ(out.ChannelOf(a), -1);
    EXPECT_GT(out.Play(AudioVoiceRequest{}), 0) << "a silent clip still gets a voice";
}

TEST_F(SdlAudioOutputTest, SourcesPlayThroughItWithTheListenerVolume) {
    auto owned = std::make_unique<SdlAudioOutput>();
    SdlAudioOutput* out = owned.get();
    ASSERT_TRUE(out->mixer().open());
    AudioSystem::SetOutput(std::move(owned));
    AudioListener::volume = 0.5f;
    auto* source = GameObject::Create("source")->AddComponent<AudioSource>();
    source->clip = AudioClip::Create("tone", Tone(2.0f));
    source->Play();
    Step();
    EXPECT_TRUE(source->isPlaying());
    int channel = -1;
    // The source does not expose its voice number, so low numbers are tried until one has a
    // channel.
    for (int v = 1; v < 10 && channel < 0; ++v) channel = out->ChannelOf(v);
    ASSERT_GE(channel, 0);
    // A volume of -1 makes Mix_Volume report the setting without changing it.
    EXPECT_NEAR(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 2, 1);
    // Replaces the output under test, so the pointer out must not be used after this.
    AudioSystem::SetOutput(std::make_unique<NullAudioOutput>());
}

} // namespace
} // namespace engine
