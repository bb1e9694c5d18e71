#pragma once
// A tree of groups under "Master", named snapshots, and exposed parameters that name a
// group's volume. Snapshot transitions run on the mixer's clock: real (unscaled) time by
// default, so a paused game (timeScale 0) still fades; Normal mode uses game time.
// A parameter set with SetFloat stays where it was set, whatever snapshots do, until
// ClearFloat.
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioMixerSnapshot.h"
#include "engine/audio/AudioMixerUpdateMode.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioMixer {
public:
    explicit AudioMixer(std::string name = "Mixer");
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    std::string name;
    AudioMixerUpdateMode updateMode = AudioMixerUpdateMode::UnscaledTime;

    const std::shared_ptr<AudioMixerGroup>& master() const { return groups_.front(); }
    // Under `parent` (the master when null).
    std::shared_ptr<AudioMixerGroup> AddGroup(std::string groupName, std::shared_ptr<AudioMixerGroup> parent = nullptr);
    // Groups whose path ("Master/Music") contains subPath; an empty subPath matches all.
    std::vector<std::shared_ptr<AudioMixerGroup>> FindMatchingGroups(std::string_view subPath) const;

    AudioMixerSnapshot* AddSnapshot(std::string snapshotName);
    AudioMixerSnapshot* FindSnapshot(std::string_view snapshotName) const;

    void ExposeParameter(std::string parameter, std::shared_ptr<AudioMixerGroup> group);
    // False for a parameter that is not exposed.
    bool SetFloat(std::string_view parameter, float value);
    bool GetFloat(std::string_view parameter, float& value) const;
    bool ClearFloat(std::string_view parameter);

    // Moves a running transition on.
    void Advance(float scaledSeconds, float unscaledSeconds);
    bool transitioning() const { return transition_.target != nullptr; }

private:
    friend class AudioMixerSnapshot;
    void StartTransition(AudioMixerSnapshot* target, float seconds);
    bool Overridden(const AudioMixerGroup* group) const;

    struct Exposed {
        std::weak_ptr<AudioMixerGroup> group;
        bool overridden = false;
    };
    struct Step {
        std::weak_ptr<AudioMixerGroup> group;
        float from, to;
    };
    struct Transition {
        AudioMixerSnapshot* target = nullptr;
        std::vector<Step> steps;
        float duration = 0.f, elapsed = 0.f;
    };

    std::vector<std::shared_ptr<AudioMixerGroup>> groups_;
    std::vector<std::unique_ptr<AudioMixerSnapshot>> snapshots_;
    std::map<std::string, Exposed, std::less<>> exposed_;
    Transition transition_;
};

} // namespace engine
