#pragma once
// Plays a replay macro: one action per line ("Tap 540 960", "Wait 0.5", ...), read by the
// handler of its first word, with hand-written While/End loops, recorded points scaled to this
// screen and touches pressed by the virtual fingers. A macro is outside input: a line that
// cannot run stops the replay with its end notice, never a crash or a hang.
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/scene/Handle.h"
#include "engine/scene/MonoBehaviour.h"

#include "framework/ReplayInputsSystem/IActionState.h"
#include "framework/ReplayInputsSystem/LoopChunk.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace fw {

class VirtualTouch;

class ReadReplayInputs : public engine::MonoBehaviour {
public:
    // Synchronous lines run in one go up to this many; the rest go on next frame.
    static constexpr int kMaxLinesPerFrame = 256;

    std::vector<std::string> macroToArray;
    int index = 0;
    std::vector<std::string> macroArrayToActions;
    std::string currentAction;
    std::vector<LoopChunk> actionsList;
    int whileLoopIndex = 0;
    int savedLoopIndex = -1;
    bool paso = false;
    std::map<std::string, std::unique_ptr<IActionState>, std::less<>> statesWithId;
    bool isReadAllowed = false;
    int widthSaved = 0;
    int heightSaved = 0;
    engine::Handle<VirtualTouch> virtualTouch;

    // True when a replay starts (before its first line), false when it stops.
    static inline engine::Event<bool> OnReading;

    // The registered reader, else the first one in the loaded scenes.
    static ReadReplayInputs* Instance();

    // Starts the macro; a replay that runs is replaced whole (lines, loops, pending steps).
    void StartReadingFile(const std::string& macro);
    void StopReadingFile();
    // Plays what the recorder holds.
    void ReadCurrentMacro();
    // One step: the next line, or the next line of the loops.
    void ReadLineOrLoop();
    // Shows or hides the touch overlay (the overlay sets the hook when it exists).
    void Test();
    static inline std::function<void()> testOverlay;

    int Index() const { return index; }
    int SavedLoopIndex() const { return savedLoopIndex; }
    int WidthSaved() const { return widthSaved; }
    int HeightSaved() const { return heightSaved; }
    bool IsReading() const { return isReadAllowed; }
    const std::vector<std::string>& MacroArrayToActions() const { return macroArrayToActions; }

    // For the handlers. GoOn: the next line. After: `then` after `seconds` of game time, unless
    // the replay stopped or was replaced meanwhile. Refuse: logs why and stops.
    void GoOn();
    void After(float seconds, std::function<void()> then);
    std::uint64_t replayId() const { return replay_; }
    bool IsCurrent(std::uint64_t replay) const { return isReadAllowed && replay == replay_; }
    void Refuse(const std::string& why);
    // Splits the macro into loop chunks; false (with a log line) when the loops cannot run.
    bool FindWhile();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Step();
    void LineStep();
    void ChunkStep();
    void FetchAndRun();
    void RunLine(const std::string& line);
    engine::Routine WaitThen(float seconds, std::uint64_t replay, std::function<void()> then);

    static inline engine::Handle<ReadReplayInputs> instance_;
    bool stepping_ = false;
    bool stepPending_ = false;
    int linesThisFrame_ = 0;
    int frameOfCount_ = -1;
    std::uint64_t replay_ = 0;
};

} // namespace fw
