/*
 * Plays generated sample buffers through the mixer on SDL's dummy audio device and checks the
 * channel numbers it returns and the chunks it keeps cached. A mixer has to be opened before it
 * plays, and -1 means that nothing was started.
 */
#include "engine/backend/sdl/SdlMixer.h"

#include "support/HeadlessFixture.h"
#include "support/SdlTestWindow.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class SdlMixerTest : public test::HeadlessTest {};

// The frame count is cut to a whole number before it is multiplied by the channels, so a stereo
// buffer holds complete frames: 0.5 s at 44100 gives 22050 frames, or 44100 samples.
std::shared_ptr<SampleBuffer> Tone(float seconds, int channels = 1, int rate = 22050) {
    auto b = std::make_shared<SampleBuffer>();
    b->sampleRate = rate;
    b->channels = channels;
    b->samples.assign(static_cast<std::size_t>(seconds * rate) * channels, 0.25f);
    return b;
}

TEST_F(SdlMixerTest, AcceptsClipsAndMusicOnTheDummyDevice) {
    SdlMixer mixer;
    ASSERT_TRUE(mixer.open());
    const int a = mixer.Play(Tone(1.0f), 0.5f, false);
    EXPECT_GT(a, SdlMixer::kMusicChannel);
    EXPECT_TRUE(mixer.IsPlaying(a));
    const int m = mixer.PlayMusic(Tone(0.5f, 2, 44100), 0.3f);
    EXPECT_EQ(m, SdlMixer::kMusicChannel);
    mixer.Stop(a);
    EXPECT_FALSE(mixer.IsPlaying(a));
    EXPECT_EQ(mixer.Play(std::make_shared<SampleBuffer>(), 1.0f, false), -1);
    EXPECT_EQ(mixer.Play(nullptr, 1.0f, false), -1);
}

TEST_F(SdlMixerTest, LetsGoOfAChunkOnceItsBufferIsGoneAndStopped) {
    SdlMixer mixer;
    ASSERT_TRUE(mixer.open());
    auto clip = Tone(1.0f);
    const int ch = mixer.Play(clip, 1.0f, true);
    // This was the test's last reference, so from here only the playing channel gives the mixer a
    // reason to keep the chunk.
    clip.reset();
    EXPECT_EQ(mixer.cachedChunks(), 1u); // still playing: kept
    mixer.Stop(ch);
    mixer.Play(Tone(0.1f), 1.0f, false);
    EXPECT_EQ(mixer.cachedChunks(), 1u); // the first is dropped, the new one kept
}

TEST_F(SdlMixerTest, PitchMakesItsOwnChunkAndAStartPastTheEndPlaysNothing) {
    SdlMixer mixer;
    ASSERT_TRUE(mixer.open());
    auto clip = Tone(0.5f);
    EXPECT_GE(mixer.Play(clip, 1.0f, false, 1.0f), 0);
    EXPECT_GE(mixer.Play(clip, 1.0f, false, 1.5f), 0);
    EXPECT_EQ(mixer.cachedChunks(), 2u);
    EXPECT_GE(mixer.Play(clip, 1.0f, false, 1.0f, 0.25f), 0);
    EXPECT_EQ(mixer.cachedChunks(), 2u); // a part-way start shares the whole chunk
    // The clip lasts 0.5 s, so a start at 5 s leaves nothing to play.
    EXPECT_EQ(mixer.Play(clip, 1.0f, false, 1.0f, 5.0f), -1);
}

} // namespace
} // namespace engine
