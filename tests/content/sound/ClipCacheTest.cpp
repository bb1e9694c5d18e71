// The sound cache: clips know their length before their samples exist, headless runs make no
// samples, and with an output that plays the samples are made once on the worker, kept in the
// data folder and read back from it; a damaged cache file is made again.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/core/Application.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/ProcessReset.h"
#include "engine/scene/Resources.h"

#include "content/sound/ClipLibrary.h"
#include "content/sound/SampleCache.h"
#include "content/sound/SoundBank.h"
#include "content/sound/SynthWorker.h"

#include "support/ScratchDir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;
using content::sound::ClipLibrary;
using content::sound::SampleCache;
using content::sound::SoundBank;
using content::sound::SynthWorker;
using game::eSoundClips;

// Asks for clips with and without an output that plays, and looks at their samples and at the
// files left in the cache folder. PlayingOutput stands for a real device: it makes no sound but
// hands out voice numbers. Each test gets its own data folder. Samples are made on a worker and
// handed over on the main thread, so Finish() has to run before they are checked. Forget()
// imitates a restart in which only the files remain.
class PlayingOutput : public engine::AudioOutput {
public:
    // Counts up from 1, so each voice has its own number and none is 0.
    int Play(const engine::AudioVoiceRequest&) override { return ++next_; }
    void Stop(int) override {}
    void SetVolume(int, float) override {}
    void SetPaused(int, bool) override {}

private:
    int next_ = 0;
};

class ClipCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ResetProcess();
        Forget();
        engine::Application::SetDataPath(dir_.path());
    }
    void TearDown() override {
        engine::ResetProcess();
        Forget();
        // The output is shared by the whole process, so the silent one is put back for the tests
        // that follow.
        engine::AudioSystem::SetOutput(std::make_unique<engine::NullAudioOutput>());
    }
    // As a new process: nothing made in memory.
    static void Forget() {
        // Clips are registered under the number of the sound. Only the effect and the music track
        // used in these tests are dropped; a test with another clip has to add it here.
        engine::Resources::Unregister("Sounds/" + std::to_string(static_cast<int>(eSoundClips::monedas)));
        engine::Resources::Unregister("Music/0");
    }
    static void Finish() {
        // The order matters: the worker must be done before the queue is drained, or a result
        // posted late would stay undelivered.
        SynthWorker::WaitIdle();
        engine::MainThreadQueue::Drain();
    }
    static std::vector<fs::path> CacheFiles() {
        std::vector<fs::path> out;
        // With the error code, a folder that does not exist gives an empty list instead of an
        // exception.
        std::error_code ec;
        for (auto& e : fs::directory_iterator(ClipLibrary::CacheFolder(), ec)) out.push_back(e.path());
        return out;
    }
    engine::test::ScratchDir dir_;
};

TEST_F(ClipCacheTest, HeadlessClipsHaveTheSynthesizedLengthAndNoSamples) {
    const auto expected = SoundBank::Make(eSoundClips::monedas);
    auto clip = ClipLibrary::Effect(eSoundClips::monedas);
    // Read before Finish(), so the length cannot depend on the worker.
    EXPECT_FLOAT_EQ(clip->length(), expected.LengthSeconds());
    EXPECT_FLOAT_EQ(ClipLibrary::Music(0)->length(), SoundBank::MakeMusic(0).LengthSeconds());
    Finish();
    // Still pending after the worker is idle, so the samples were not just late: none were asked
    // for.
    EXPECT_TRUE(clip->samplesPending());
    EXPECT_TRUE(CacheFiles().empty());
}

TEST_F(ClipCacheTest, SamplesAreMadeOnceKeptAndReadBack) {
    engine::AudioSystem::SetOutput(std::make_unique<PlayingOutput>());
    const auto expected = SoundBank::Make(eSoundClips::monedas);
    auto clip = ClipLibrary::Effect(eSoundClips::monedas);
    Finish();
    ASSERT_FALSE(clip->samplesPending());
    // Compared exactly: making the same sound twice must give the same samples.
    EXPECT_EQ(clip->sampleBuffer()->samples, expected.samples);
    ASSERT_EQ(CacheFiles().size(), 1u);
    const fs::path file = CacheFiles().front();
    EXPECT_EQ(file.extension(), ".pcm");

    // A later start reads the file: the same samples, the file untouched.
    const auto written = fs::last_write_time(file);
    // Without this the clip still in memory would be returned and the file would not be read.
    Forget();
    auto again = ClipLibrary::Effect(eSoundClips::monedas);
    EXPECT_NE(again, clip);
    Finish();
    ASSERT_FALSE(again->samplesPending());
    EXPECT_EQ(again->sampleBuffer()->samples, expected.samples);
    // The same write time shows that the samples were read and not made and saved again.
    EXPECT_EQ(fs::last_write_time(file), written);
    EXPECT_EQ(CacheFiles().size(), 1u); // no temporary file left
}

TEST_F(ClipCacheTest, DamagedCacheFilesAreMadeAgain) {
    engine::AudioSystem::SetOutput(std::make_unique<PlayingOutput>());
    const auto expected = SoundBank::Make(eSoundClips::monedas);
    ClipLibrary::Effect(eSoundClips::monedas);
    Finish();
    const fs::path file = CacheFiles().front();
    const auto size = fs::file_size(file);
    struct Damage {
        const char* what;
        void (*apply)(const fs::path&, std::uintmax_t);
    };
    // The lambdas capture nothing, so they fit a plain function pointer. They get the undamaged
    // size, from which they work out where to cut or write.
    const Damage damages[] = {
        {"truncated", [](const fs::path& f, std::uintmax_t n) { fs::resize_file(f, n / 2); }},
        {"longer",
         [](const fs::path& f, std::uintmax_t) { std::ofstream(f, std::ios::binary | std::ios::app) << "xx"; }},
        {"a sample changed",
         [](const fs::path& f, std::uintmax_t n) {
             std::fstream io(f, std::ios::binary | std::ios::in | std::ios::out);
             // Three bytes before the end is inside the samples, and the size stays the same, so
             // only a check of the content can notice this damage.
             io.seekp(static_cast<std::streamoff>(n - 3));
             io.put('\x7f');
         }},
        {"header only", [](const fs::path& f, std::uintmax_t) { fs::resize_file(f, 32); }},
        {"empty", [](const fs::path& f, std::uintmax_t) { fs::resize_file(f, 0); }},
    };
    // Each round ends with the file made whole again, so the next damage starts from a good one.
    for (const auto& d : damages) {
        SCOPED_TRACE(d.what);
        d.apply(file, size);
        // The damage is confirmed first; otherwise the rest of the round would prove nothing.
        EXPECT_FALSE(SampleCache::Read(file, expected.sampleRate, expected.channels, expected.Frames()));
        Forget();
        auto clip = ClipLibrary::Effect(eSoundClips::monedas);
        Finish();
        ASSERT_FALSE(clip->samplesPending());
        EXPECT_EQ(clip->sampleBuffer()->samples, expected.samples);
        EXPECT_EQ(fs::file_size(file), size);
        // The file itself must be repaired, not only the samples in memory.
        EXPECT_TRUE(SampleCache::Read(file, expected.sampleRate, expected.channels, expected.Frames()));
    }
    // A file of another shape is not taken for this clip.
    EXPECT_FALSE(SampleCache::Read(file, expected.sampleRate, expected.channels, expected.Frames() + 1));
    EXPECT_FALSE(SampleCache::Read(file, 22050, expected.channels, expected.Frames()));
}

TEST_F(ClipCacheTest, AnUnwritableFolderStillGivesTheSamples) {
    engine::AudioSystem::SetOutput(std::make_unique<PlayingOutput>());
    // The cache folder's place is taken by a file.
    std::ofstream(dir_ / "sounds") << "not a folder";
    // The folder cannot be made now, so nothing can be kept, yet the clip must still get its
    // samples.
    auto clip = ClipLibrary::Effect(eSoundClips::monedas);
    Finish();
    ASSERT_FALSE(clip->samplesPending());
    EXPECT_EQ(clip->sampleBuffer()->samples, SoundBank::Make(eSoundClips::monedas).samples);
}

} // namespace
