/*
 * Runs queued jobs on one background thread, started by the first enqueue. One mutex guards the
 * queue and the flags; the thread releases it while it reads or makes samples, then posts the
 * result to the main thread, where a generation check decides whether it still counts. Stopping
 * clears the queue and joins the thread, and the next enqueue starts a new one.
 */
#include "content/sound/SynthWorker.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/ProcessReset.h"

#include "content/sound/SampleCache.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace content::sound {
namespace {

struct State {
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<SynthWorker::Job> queue;
    std::thread thread;
    bool stop = false;
    bool busy = false;
    unsigned generation = 0; // bumped by a reset: results of an earlier process are dropped
};

State& S() {
    static State s;
    return s;
}

void Run() {
    State& s = S();
    std::unique_lock lock(s.mutex);
    for (;;) {
        s.wake.wait(lock, [&] { return s.stop || !s.queue.empty(); });
        if (s.stop) return;
        SynthWorker::Job job = std::move(s.queue.front());
        s.queue.pop_front();
        // Set under the same lock as the pop, so WaitIdle cannot take an empty queue for idle
        // while a job is in hand.
        s.busy = true;
        // Read before unlocking: if Stop raises the counter from 3 to 4 during this job, its post
        // still carries 3 and is dropped.
        const unsigned generation = s.generation;
        lock.unlock();

        auto samples = SampleCache::Read(job.cacheFile, job.sampleRate, job.channels, job.frames);
        bool written = true;
        if (!samples) {
            samples = job.make();
            written = SampleCache::Write(job.cacheFile, *samples);
        }
        auto buffer = std::make_shared<const engine::SampleBuffer>(std::move(*samples));
        engine::MainThreadQueue::Post([clip = job.clip, buffer, generation, written, file = job.cacheFile] {
            if (generation != S().generation) return;
            if (!written) engine::Log::Warning("Sound cache: cannot write " + file.string());
            // The job holds the clip weakly, so a clip released meanwhile is skipped.
            if (auto c = clip.lock(); c && c->samplesPending()) c->SetSamples(buffer);
        });

        lock.lock();
        s.busy = false;
        if (s.queue.empty()) s.idle.notify_all();
    }
}

void Stop() {
    State& s = S();
    {
        std::lock_guard lock(s.mutex);
        s.stop = true;
        s.queue.clear();
        ++s.generation;
    }
    s.wake.notify_all();
    // Joined with the mutex free, because the worker must lock it again after its job before it
    // can see stop.
    if (s.thread.joinable()) s.thread.join();
    std::lock_guard lock(s.mutex);
    s.stop = false;
    s.busy = false;
}

engine::ProcessResetRegistration reset{"content.sound.SynthWorker", [] { Stop(); }};

// The state is made first so that it outlives this joiner at exit.
struct JoinAtExit {
    JoinAtExit() { S(); }
    ~JoinAtExit() { Stop(); }
} joinAtExit;

} // namespace

void SynthWorker::Enqueue(Job job, bool first) {
    State& s = S();
    {
        std::lock_guard lock(s.mutex);
        if (first)
            s.queue.push_front(std::move(job));
        else
            s.queue.push_back(std::move(job));
        // Not joinable means never started, or already joined by Stop.
        if (!s.thread.joinable()) s.thread = std::thread(Run);
    }
    s.wake.notify_one();
}

void SynthWorker::WaitIdle() {
    State& s = S();
    std::unique_lock lock(s.mutex);
    s.idle.wait(lock, [&] { return s.queue.empty() && !s.busy; });
}

} // namespace content::sound
