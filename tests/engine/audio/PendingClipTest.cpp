// A clip whose samples are still being made: sources play it by its length, and a voice
// started before the samples came starts sounding, where the model has got to, once they do.
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/scene/GameObject.h"

#include "support/HeadlessFixture.h"

using namespace engine;

class PendingClipTest : public test::HeadlessTest {
protected:
    NullAudioOutput& out() { return *AudioSystem::nullOutput(); }
    static std::shared_ptr<SampleBuffer> Samples(float seconds) {
        auto b = std::make_shared<SampleBuffer>();
        b->samples.assign(static_cast<std::size_t>(seconds * 44100.f), 0.25f);
        return b;
    }
};

TEST_F(PendingClipTest, AVoiceStartedEarlyRestartsWithTheSamplesAtItsPosition) {
    auto clip = AudioClip::CreatePending("music", 2.f);
    EXPECT_TRUE(clip->samplesPending());
    EXPECT_FLOAT_EQ(clip->length(), 2.f);
    auto* s = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    s->playOnAwake = false;
    s->loop = true;
    s->clip = clip;
    s->Play();
    ASSERT_EQ(out().playing().size(), 1u);
    EXPECT_EQ(out().playing()[0].request.samples, nullptr);

    StepSeconds(0.5);
    clip->SetSamples(Samples(2.f));
    EXPECT_FALSE(clip->samplesPending());
    Step();
    ASSERT_EQ(out().playing().size(), 1u);
    const auto voice = out().playing()[0]; // playing() is a copy
    EXPECT_NE(voice.request.samples, nullptr);
    EXPECT_NEAR(voice.request.startTime, 0.5f, 0.05f);
    EXPECT_TRUE(voice.request.loop);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(out().voices().size(), 2u); // the silent voice ended, one new one
}

TEST_F(PendingClipTest, OneShotsOfAPendingClipEndByItsLengthAndPausedVoicesStayPaused) {
    auto clip = AudioClip::CreatePending("pop", 0.5f);
    auto* s = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    s->playOnAwake = false;
    s->PlayOneShot(clip);
    s->clip = clip;
    s->Play();
    s->Pause();
    clip->SetSamples(Samples(0.5f));
    Step();
    auto playing = out().playing();
    ASSERT_EQ(playing.size(), 2u);
    int paused = 0;
    for (auto& v : playing) paused += v.paused ? 1 : 0;
    EXPECT_EQ(paused, 1);
    StepSeconds(0.6);
    EXPECT_EQ(out().playing().size(), 1u); // the one-shot ended, the paused main voice holds
}
