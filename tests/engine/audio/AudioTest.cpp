/*
 * Drives audio sources, mixer groups and snapshots against an output that makes no sound but
 * records its voices. A source asks the current output for a voice, and each update then advances
 * its position and passes on volume and pause state. That is why many tests change a field and
 * call Step before reading the voice back. Listener volume and pause are static and act on top of
 * each source's own settings. The last test swaps in an output that runs code from within Stop, to
 * change the set of sources in mid-update.
 */
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include "support/HeadlessFixture.h"

#include <cmath>
#include <functional>
#include <memory>
#include <utility>

using namespace engine;

class AudioTest : public test::HeadlessTest {
protected:
    // Makes a source that stays quiet until the test calls Play: playOnAwake is cleared before the
    // clip is assigned.
    AudioSource* MakeSource(std::shared_ptr<AudioClip> clip = nullptr) {
        auto* s = GameObject::Create("Speaker")->AddComponent<AudioSource>();
        s->playOnAwake = false;
        s->clip = std::move(clip);
        return s;
    }
    // Asks the audio system afresh on each call, because a test may replace the output. It
    // dereferences the result, so a null output must be the one installed.
    NullAudioOutput& out() { return *AudioSystem::nullOutput(); }
};

TEST_F(AudioTest, ClipLengthComesFromItsSamples) {
    auto buffer = std::make_shared<SampleBuffer>();
    buffer->sampleRate = 22050;
    buffer->channels = 2;
    // Samples are interleaved: 22050 values over 2 channels are 11025 frames, which last 0.5 s at
    // 22050 frames a second.
    buffer->samples.assign(22050 * 2 / 2, 0.f);
    auto clip = AudioClip::Create("chirp", buffer, 7);
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    EXPECT_EQ(clip->samples(), 11025);
    EXPECT_EQ(clip->frequency(), 22050);
    EXPECT_EQ(clip->index, 7);
}

TEST_F(AudioTest, SourceEndsWhenAClipThatDoesNotLoopFinishes) {
    auto* s = MakeSource(AudioClip::CreateSilent("pop", 0.5f));
    s->Play();
    ASSERT_EQ(out().playing().size(), 1u);
    EXPECT_EQ(out().playing()[0].request.clipName, "pop");
    StepSeconds(0.25);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.25f, 0.02f);
    // Brings the total to 0.55 s, just past the clip's 0.5 s.
    StepSeconds(0.3);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(out().playing().empty());
}

TEST_F(AudioTest, LoopsWrapAndPlayOnRealTime) {
    auto* s = MakeSource(AudioClip::CreateSilent("music", 1.f));
    s->loop = true;
    s->Play();
    Time::SetTimeScale(0.f); // audio keeps playing while the game is paused
    StepSeconds(1.5);
    EXPECT_TRUE(s->isPlaying());
    // After 1.5 s a 1 s loop has wrapped once and stands at 0.5 s.
    EXPECT_NEAR(s->time(), 0.5f, 0.02f);
    EXPECT_EQ(out().playing().size(), 1u);
}

TEST_F(AudioTest, OneShotsPlayOverTheMainClipAndStopEndsAll) {
    auto* s = MakeSource(AudioClip::CreateSilent("music", 10.f));
    auto click = AudioClip::CreateSilent("click", 0.1f);
    s->PlayOneShot(click, 0.5f);
    // The main clip has not been started, so a one-shot alone makes the source count as playing.
    EXPECT_TRUE(s->isPlaying());
    EXPECT_FLOAT_EQ(out().playing()[0].volume, 0.5f);
    StepSeconds(0.2);
    EXPECT_FALSE(s->isPlaying());
    s->Play();
    s->PlayOneShot(click);
    s->PlayOneShot(click);
    // One main voice and two clicks: a second one-shot of the same clip does not replace the
    // first.
    EXPECT_EQ(out().playing().size(), 3u);
    s->Stop();
    EXPECT_TRUE(out().playing().empty());
    s->PlayOneShot(nullptr); // ignored
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, VolumeIsSourceTimesGroupChainTimesListener) {
    AudioMixer mixer("Main");
    auto music = mixer.AddGroup("Music");
    auto* s = MakeSource(AudioClip::CreateSilent("song", 60.f));
    s->outputAudioMixerGroup = music;
    s->volume = 0.5f;
    // Group volumes are in decibels and turn into factors by 10^(dB/20), so -20 gives 0.1. Factors
    // multiply along the chain, here 0.5 x 0.5 x 0.1 x 0.8 = 0.02.
    mixer.master()->volume = -6.0206f; // x0.5
    music->volume = -20.f;             // x0.1
    AudioListener::volume = 0.8f;
    s->Play();
    const float expected = 0.5f * 0.5f * 0.1f * 0.8f;
    EXPECT_NEAR(s->EffectiveVolume(), expected, 1e-4f);
    EXPECT_NEAR(out().playing()[0].volume, expected, 1e-4f);
    // Plain conversion would leave a factor of 0.0001, but the test wants exactly 0, so -80 dB has
    // to be treated as silence.
    music->volume = -80.f; // silent
    Step();
    EXPECT_FLOAT_EQ(out().playing()[0].volume, 0.f);
    // Back to 0 dB, a factor of 1, so that the silence checked next can only come from mute.
    music->volume = 0.f;
    s->mute = true;
    Step();
    EXPECT_FLOAT_EQ(out().playing()[0].volume, 0.f);
}

TEST_F(AudioTest, PauseHoldsThePositionAndListenerPauseHoldsAll) {
    auto* s = MakeSource(AudioClip::CreateSilent("song", 60.f));
    s->Play();
    StepSeconds(0.5);
    s->Pause();
    float at = s->time();
    StepSeconds(0.5);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), at);
    // A paused voice stays in the output's list and is only marked, so it can go on from where it
    // stood.
    EXPECT_TRUE(out().playing()[0].paused);
    s->UnPause();
    // The source itself is no longer paused here; the listener's flag alone has to hold its
    // position.
    AudioListener::pause = true;
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(s->time(), at);
    EXPECT_TRUE(out().playing()[0].paused);
    AudioListener::pause = false;
    StepSeconds(0.5);
    EXPECT_GT(s->time(), at);
    EXPECT_FALSE(out().playing()[0].paused);
}

TEST_F(AudioTest, DisablingStopsAndPlayOnAwakeRestarts) {
    auto* go = GameObject::Create("Speaker");
    // Deactivated before the source is added, so that the clip is in place when activation
    // triggers playOnAwake.
    go->SetActive(false);
    auto* s = go->AddComponent<AudioSource>();
    s->clip = AudioClip::CreateSilent("loop", 5.f);
    go->SetActive(true);
    EXPECT_TRUE(s->isPlaying());
    go->SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(out().playing().empty());
}

TEST_F(AudioTest, SnapshotTransitionInterpolatesGroupVolumes) {
    AudioMixer mixer;
    auto sfx = mixer.AddGroup("Sfx");
    auto music = mixer.AddGroup("Music");
    auto* quiet = mixer.AddSnapshot("Quiet");
    quiet->SetGroupVolume(music, -40.f);
    ASSERT_EQ(mixer.FindSnapshot("Quiet"), quiet);
    EXPECT_EQ(mixer.FindSnapshot("Loud"), nullptr);
    sfx->volume = -3.f;

    struct Case {
        double seconds;
        float musicDb;
    };
    // Times count from the start of the transition. The fade is linear in decibels: at 0.5 s music
    // is at 0 - 40 x 0.5 = -20, and after 1 s it stays at -40.
    const Case cases[] = {{0.0, 0.f}, {0.5, -20.f}, {1.0, -40.f}, {2.0, -40.f}};
    quiet->TransitionTo(1.f);
    double elapsed = 0.0;
    Time::SetTimeScale(0.f); // runs on real time
    for (const auto& c : cases) {
        // Steps only the difference from the previous case, since the cases share one running
        // transition.
        StepSeconds(c.seconds - elapsed);
        elapsed = c.seconds;
        EXPECT_NEAR(music->volume, c.musicDb, 0.01f) << "at " << c.seconds << " s";
        EXPECT_FLOAT_EQ(sfx->volume, -3.f); // not named by the snapshot
    }
    EXPECT_FALSE(mixer.transitioning());

    auto* normal = mixer.AddSnapshot("Normal");
    normal->SetGroupVolume(music, 0.f);
    // A transition of zero length applies at once; no step is needed before the check.
    normal->TransitionTo(0.f);
    EXPECT_FLOAT_EQ(music->volume, 0.f);
}

TEST_F(AudioTest, ExposedParametersOverrideSnapshotsUntilCleared) {
    AudioMixer mixer;
    auto music = mixer.AddGroup("Music");
    mixer.ExposeParameter("MusicVolume", music);
    EXPECT_TRUE(mixer.SetFloat("MusicVolume", -10.f));
    EXPECT_FALSE(mixer.SetFloat("Nope", 1.f));
    float v = 0.f;
    ASSERT_TRUE(mixer.GetFloat("MusicVolume", v));
    EXPECT_FLOAT_EQ(v, -10.f);
    auto* snap = mixer.AddSnapshot("Off");
    snap->SetGroupVolume(music, -80.f);
    snap->TransitionTo(0.f);
    // The snapshot asked for -80, but the value set through the exposed parameter wins while it is
    // in force.
    EXPECT_FLOAT_EQ(music->volume, -10.f);
    mixer.ClearFloat("MusicVolume");
    // The snapshot is applied again after the override is cleared, and this time its volume
    // reaches the group.
    snap->TransitionTo(0.f);
    EXPECT_FLOAT_EQ(music->volume, -80.f);
    // The group is found by its path from the master, and an incomplete last name is enough.
    EXPECT_EQ(mixer.FindMatchingGroups("Master/Mus").size(), 1u);
    EXPECT_EQ(mixer.FindMatchingGroups("").size(), 2u);
}

// An output that runs game code when a voice stops, as a finished sound's handler would: the
// sources' walk must cope with sources going away and coming in while it runs.
class StopHookOutput : public NullAudioOutput {
public:
    // Runs once, at the next voice stop, and is then forgotten.
    std::function<void()> onStop;
    // Ends the voice first, so the hook sees it as stopped. The hook is taken out of its field
    // before it runs; otherwise a Stop caused by the hook itself would run it again.
    void Stop(int voice) override {
        NullAudioOutput::Stop(voice);
        if (auto hook = std::exchange(onStop, nullptr)) hook();
    }
};

TEST_F(AudioTest, SourcesDestroyedOrMadeWhileOthersAdvanceAreSkippedUntilTheNextUpdate) {
    // Both creation orders are tried, because a source removed behind the walk's position and one
    // removed ahead of it put different demands on the walk.
    for (bool victimFirst : {true, false}) {
        SCOPED_TRACE(victimFirst ? "destroyed source advanced earlier in the walk"
                                 : "destroyed source not yet reached");
        auto output = std::make_unique<StopHookOutput>();
        // Ownership moves to the audio system on the next line; this plain pointer keeps the hook
        // reachable.
        StopHookOutput* hooked = output.get();
        AudioSystem::SetOutput(std::move(output));
        AudioSource* victim = nullptr;
        AudioSource* ending = nullptr;
        if (victimFirst) victim = MakeSource(AudioClip::CreateSilent("hum", 5.f));
        // Its 0.01 s is shorter than one frame of 1/60 s, so the first Step ends it and fires the
        // hook.
        ending = MakeSource(AudioClip::CreateSilent("pop", 0.01f));
        if (!victimFirst) victim = MakeSource(AudioClip::CreateSilent("hum", 5.f));
        victim->loop = true;
        victim->Play();
        ending->Play();
        AudioSource* made = nullptr;
        hooked->onStop = [&] {
            World::DestroyImmediate(victim->gameObject());
            made = MakeSource(AudioClip::CreateSilent("chime", 5.f));
            made->Play();
        };
        Step();
        ASSERT_NE(made, nullptr);
        EXPECT_FALSE(ending->isPlaying());
        EXPECT_FLOAT_EQ(made->time(), 0.f); // not advanced by the update it was made in
        Step();
        EXPECT_NEAR(made->time(), 1.f / 60.f, 1e-4f);
        // The list is whole again: switching outputs stops every remaining source.
        AudioSystem::SetOutput(std::make_unique<NullAudioOutput>());
        EXPECT_FALSE(made->isPlaying());
        // The victim is already gone through the hook, so only these two sources are left to
        // remove before the second pass.
        World::DestroyImmediate(ending->gameObject());
        World::DestroyImmediate(made->gameObject());
    }
}
