/*
 * Checks the effect player's pool of audio sources, its stored mute and volume, and the party
 * music chosen by love. Playing an effect takes a source out of the free list, or adds one to the
 * object if none is free, and gives it back after the clip's length. The tests therefore compare
 * the components on the object with that list. Wallet and experience calls are given no manager,
 * yet their sounds show up in its pool.
 */
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"

#include "game/Audio/AudioManager.h"
#include "game/Audio/PartyMusic.h"
#include "game/Currency/Inventory.h"
#include "game/Evolution/ExperienceBehaviour.h"
#include "game/Pet/AxolotlEvolution.h"
#include "game/Pet/AxolotlStats.h"

#include "support/HeadlessFixture.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using engine::AudioClip;
using engine::AudioSource;
using engine::PlayerPrefs;

class AudioManagerTest : public engine::test::HeadlessTest {
protected:
    // A manager with a one-second silent clip for every effect, started.
    AudioManager* MakeManager() {
        auto* go = engine::GameObject::Create("Audio");
        // The music has an object of its own, so the counts of sources on the manager's object
        // cover effects alone.
        auto* music = engine::GameObject::Create("Music")->AddComponent<AudioSource>();
        music->playOnAwake = false;
        music->loop = true;
        music->clip = AudioClip::CreateSilent("music", 30.0f);
        auto* m = go->AddComponent<AudioManager>();
        m->MusicSource = music;
        // Clips are added in the order of the enum and carry their position as index, which lets
        // tests tell which effect a source is playing.
        for (int i = 0; i < eSoundClipsCount; ++i)
            m->Clips.push_back(AudioClip::CreateSilent("clip" + std::to_string(i), 1.0f, i));
        // The clips and the music source have to be set before this frame, in which the manager
        // starts and plays the music.
        Step(1);
        return m;
    }
    static int Busy(AudioManager* m) {
        int n = 0;
        for (auto* s : m->gameObject()->GetComponents<AudioSource>()) n += s->isPlaying() ? 1 : 0;
        return n;
    }
    // Counts free and busy sources alike, whereas Sources holds the free ones.
    static std::size_t Pool(AudioManager* m) { return m->gameObject()->GetComponents<AudioSource>().size(); }
};

TEST_F(AudioManagerTest, PoolOfThreeGrowsWhenBusyAndIsReused) {
    auto* m = MakeManager();
    EXPECT_EQ(AudioManager::instance.Get(), m);
    EXPECT_EQ(Pool(m), 3u);
    EXPECT_TRUE(m->MusicSource->isPlaying());
    for (int i = 0; i < 3; ++i) m->PlaySound(eSoundClips::burbuja1);
    EXPECT_EQ(Pool(m), 3u);
    EXPECT_TRUE(m->Sources.empty());
    // All three are busy, so a fourth source is added rather than a playing effect cut off.
    m->PlaySound(eSoundClips::munch);
    EXPECT_EQ(Pool(m), 4u);
    EXPECT_EQ(Busy(m), 4);
    // 1.1 s is just longer than the one-second clips, so all four sources are free again and the
    // next sound needs no fifth.
    StepSeconds(1.1); // each holds its source for the clip's length
    EXPECT_EQ(m->Sources.size(), 4u);
    m->PlaySound(eSoundClips::munch);
    EXPECT_EQ(Pool(m), 4u);
}

TEST_F(AudioManagerTest, MutedTakesNoSourceAndKeepsTheMusic) {
    auto* m = MakeManager();
    m->MuteSound();
    EXPECT_EQ(PlayerPrefs::GetInt("MUTED"), 1);
    m->PlaySound(eSoundClips::monedas);
    // The mute is checked before a source is taken; otherwise a silent effect would still occupy
    // one.
    EXPECT_EQ(m->Sources.size(), 3u);
    EXPECT_EQ(Busy(m), 0);
    EXPECT_TRUE(m->MusicSource->isPlaying());
    m->UnMuteSound();
    EXPECT_EQ(PlayerPrefs::GetInt("MUTED"), 0);
}

TEST_F(AudioManagerTest, StoredMuteAndVolumeApplyAtStart) {
    // Both keys are written before the manager exists, because it reads them as it starts.
    PlayerPrefs::SetInt("MUTED", 1);
    PlayerPrefs::SetFloat("MUSIC_LEVEL", 0.35f);
    auto* m = MakeManager();
    EXPECT_TRUE(m->Muted);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume, 0.35f);
}

TEST_F(AudioManagerTest, VolumeStaysAtTheDefaultWithoutTheKey) {
    engine::AudioListener::volume = 1.0f;
    MakeManager();
    // Without a stored level the volume is left alone; reading the missing key as 0 would start
    // the game silent.
    EXPECT_FLOAT_EQ(engine::AudioListener::volume, 1.0f);
}

TEST_F(AudioManagerTest, MissingClipIsSilence) {
    auto* m = MakeManager();
    m->ClipsPairs.erase(eSoundClips::no3);
    m->PlaySound(eSoundClips::no3);
    // The lookup fails before a source is taken, so the pool keeps all three.
    EXPECT_EQ(m->Sources.size(), 3u);
}

TEST_F(AudioManagerTest, WalletPlaysItsSoundsEvenForZero) {
    auto* m = MakeManager();
    Inventory::AddCoins(0);
    // One of the three sources went to the coin sound, although the amount was zero.
    ASSERT_EQ(m->Sources.size(), 2u);
    auto sources = m->gameObject()->GetComponents<AudioSource>();
    int coinClips = 0;
    for (auto* s : sources) coinClips += (s->isPlaying() && s->clip && s->clip->index == 4) ? 1 : 0;
    EXPECT_EQ(coinClips, 1);
    Inventory::AddGem(0);
    // No frame has passed, so the coin sound still holds its source and the gem sound takes a
    // second: 3 - 2 = 1.
    EXPECT_EQ(m->Sources.size(), 1u);
}

TEST_F(AudioManagerTest, ExperienceSoundPlaysEvenWhenRefused) {
    auto* m = MakeManager();
    // Makes the experience code refuse the gain. The sound must play all the same while the amount
    // stays at 0.
    ExperienceBehaviour::canAdd = false;
    AxolotlEvolution::AddExp(1.0f);
    ASSERT_EQ(m->Sources.size(), 2u);
    int expClips = 0;
    for (auto* s : m->gameObject()->GetComponents<AudioSource>()) {
        // Either of two clips may be chosen, so both indexes are accepted, and the count demands
        // exactly one.
        if (s->isPlaying() && s->clip && (s->clip->index == 26 || s->clip->index == 27)) ++expClips;
    }
    EXPECT_EQ(expClips, 1);
    EXPECT_FLOAT_EQ(AxolotlEvolution::GetExp(), 0.0f);
}

TEST_F(AudioManagerTest, PartyMusicByLove) {
    auto* go = engine::GameObject::Create("Party");
    auto* party = go->AddComponent<PartyMusic>();
    auto* source = go->AddComponent<AudioSource>();
    source->playOnAwake = false;
    party->partyMusicAudioS = source;
    party->lowLoveClip = AudioClip::CreateSilent("low", 10.0f);
    party->middleLoveClip = AudioClip::CreateSilent("middle", 10.0f);
    party->highLoveClip = AudioClip::CreateSilent("high", 10.0f);
    // Pairs on both sides of each limit: 32.9 is still low and 33 already middle, 65.9 still
    // middle and 66 already high.
    const std::pair<float, const char*> cases[] = {{0.0f, "low"},     {32.9f, "low"},  {33.0f, "middle"},
                                                   {65.9f, "middle"}, {66.0f, "high"}, {100.0f, "high"}};
    for (const auto& [love, name] : cases) {
        AxolotlStats::SetStat(eAxolotlStat::LOVE, love);
        // Love is read at each call, so the same component changes clip from case to case.
        party->PlayPartyMusic();
        EXPECT_EQ(source->clip->name, name) << love;
        EXPECT_TRUE(source->isPlaying());
    }
}

} // namespace
} // namespace game
