#pragma once
// Makes clips' samples on one background thread, so no frame waits for synthesis: each job
// reads its cache file or synthesizes and writes it, then hands the samples to the clip on the
// main thread (through the loop's main-thread queue). A process reset waits for the clip in
// hand and drops the rest.
#include "engine/audio/SampleBuffer.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace engine {
class AudioClip;
}

namespace content::sound {

class SynthWorker {
public:
    struct Job {
        std::weak_ptr<engine::AudioClip> clip;
        std::function<engine::SampleBuffer()> make; // runs on the worker: touches no shared state
        std::filesystem::path cacheFile;
        int sampleRate = 0;
        int channels = 0;
        int frames = 0;
    };

    // `first` jobs go ahead of those already queued (the music, which starts at once).
    static void Enqueue(Job job, bool first = false);
    // Blocks until every queued job is done (benchmarks and tests); the samples still arrive
    // through the main-thread queue.
    static void WaitIdle();
};

} // namespace content::sound
