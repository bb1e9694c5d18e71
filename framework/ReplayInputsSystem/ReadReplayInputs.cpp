/*
 * Plays a recorded macro line by line. StartReadingFile splits the text and starts the step loop
 * in ReadLineOrLoop; RunLine finds the handler for a line by its keyword, and the handler asks for
 * the next step at once or from a later callback. A macro starts in line mode, led by index; a
 * While line makes FindWhile fill actionsList, and from then on ChunkStep moves through those
 * parts by whileLoopIndex and savedLoopIndex. replay_ grows at each start and stop, so that
 * callbacks left from an earlier replay do nothing.
 */
#include "framework/ReplayInputsSystem/ReadReplayInputs.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Waits.h"
#include "engine/platform/Platform.h"
#include "engine/scene/FindObjects.h"
#include "engine/scene/GameObject.h"

#include "framework/ReplayInputsSystem/ActionStates.h"
#include "framework/ReplayInputsSystem/ReplayUtils.h"
#include "framework/ReplayInputsSystem/SaveReplayInputs.h"
#include "framework/ReplayInputsSystem/VirtualTouch.h"

#include <algorithm>

namespace fw {
namespace {

engine::ProcessResetRegistration reset{"ReadReplayInputs", [] {
                                           ReadReplayInputs::OnReading.Clear();
                                           ReadReplayInputs::testOverlay = nullptr;
                                       }};

std::string TrimLeft(const std::string& s) {
    std::size_t i = 0;
    while (i < s.size() &&
           (s[i] == ' ' || s[i] == '\t' || s[i] == '\r' || s[i] == '\n' || s[i] == '\v' || s[i] == '\f'))
        ++i;
    return s.substr(i);
}

bool IsMarker(const std::string& line) {
    return line.find("While") != std::string::npos || line.find("End") != std::string::npos;
}

} // namespace

ReadReplayInputs* ReadReplayInputs::Instance() {
    if (!instance_) instance_ = engine::FindObjectOfType<ReadReplayInputs>();
    return instance_.Get();
}

void ReadReplayInputs::Awake() {
    if (!instance_) instance_ = this;
    statesWithId.emplace("End", std::make_unique<EndState>());
    statesWithId.emplace("Field", std::make_unique<FieldState>());
    statesWithId.emplace("Pinch", std::make_unique<PinchState>());
    statesWithId.emplace("Resolution", std::make_unique<ResolutionState>());
    statesWithId.emplace("Swipe", std::make_unique<SwipeState>());
    statesWithId.emplace("Tap", std::make_unique<TapState>());
    statesWithId.emplace("Wait", std::make_unique<WaitState>());
    statesWithId.emplace("While", std::make_unique<WhileState>());
    virtualTouch = gameObject()->AddComponent<VirtualTouch>();
}

void ReadReplayInputs::OnDestroy() {
    if (instance_.Get() == this) instance_ = nullptr;
}

void ReadReplayInputs::StartReadingFile(const std::string& macro) {
    if (isReadAllowed) {
        // The running replay goes whole: its waits, drags and loops.
        StopAllCoroutines();
        if (virtualTouch) virtualTouch->ReleaseAll();
        isReadAllowed = false;
    }
    ++replay_;
    ReplayUtils::Toast("Replay is playing");
    isReadAllowed = true;
    index = 0;
    whileLoopIndex = 0;
    savedLoopIndex = -1;
    paso = false;
    // An empty list means line mode, even if the last replay ended inside a loop.
    actionsList.clear();
    macroToArray = ReplayUtils::Split(macro, '\n');
    // Without a leading Resolution line the macro was recorded on a screen like this one.
    const auto first = ReplayUtils::Split(macroToArray.empty() ? std::string() : macroToArray.front());
    if (TrimLeft(first.front()) != "Resolution") {
        widthSaved = engine::Screen::width();
        heightSaved = engine::Screen::height();
    }
    OnReading.Invoke(true);
    ReadLineOrLoop();
}

void ReadReplayInputs::StopReadingFile() {
    // Read before the flag is cleared: a stop with no replay running shows no toast and raises no
    // event.
    const bool wasReading = isReadAllowed;
    ++replay_; // pending waits and drags of this replay do nothing now
    index = 0;
    isReadAllowed = false;
    savedLoopIndex = -1;
    whileLoopIndex = 0;
    if (!wasReading) return;
    ReplayUtils::Toast("Replay has ended / stopped");
    OnReading.Invoke(false);
}

void ReadReplayInputs::ReadCurrentMacro() {
    auto* store = SaveReplayInputs::Instance();
    std::string macro;
    if (!store || !store->GetCurrentMacro(macro)) {
        engine::Log::Error("Macro is Empty");
        return;
    }
    StartReadingFile(macro);
}

void ReadReplayInputs::Test() {
    if (testOverlay) testOverlay();
}

void ReadReplayInputs::Refuse(const std::string& why) {
    // Logged before the stop, which sets index back to 0.
    engine::Log::Warning("Replay stopped at line " + std::to_string(index + 1) + ": " + why);
    StopReadingFile();
}

void ReadReplayInputs::GoOn() {
    ++index;
    ReadLineOrLoop();
}

// Lines that run at once are run in a loop here rather than nested in each other, so a long
// macro cannot exhaust the stack; past a frame's share the rest goes on next frame.
void ReadReplayInputs::ReadLineOrLoop() {
    if (!isReadAllowed) return;
    // A handler that finishes at once calls back in here while its own step is still running.
    // Setting the flag leaves the next step to the loop below, after the handler has returned, so
    // the tokens it reads are not replaced under it.
    if (stepping_) {
        stepPending_ = true;
        return;
    }
    stepping_ = true;
    stepPending_ = true;
    // A handler that waits leaves stepPending_ false, which ends the loop; its callback starts it
    // again.
    while (stepPending_ && isReadAllowed) {
        stepPending_ = false;
        if (frameOfCount_ != engine::Time::frameCount()) {
            frameOfCount_ = engine::Time::frameCount();
            linesThisFrame_ = 0;
        }
        if (++linesThisFrame_ > kMaxLinesPerFrame) {
            linesThisFrame_ = 0;
            // Cleared before leaving, or the call next frame would only set stepPending_ and
            // return.
            stepping_ = false;
            After(0.f, [this] { ReadLineOrLoop(); });
            return;
        }
        Step();
    }
    stepping_ = false;
}

void ReadReplayInputs::Step() {
    if (!isReadAllowed) return;
    if (!actionsList.empty())
        ChunkStep();
    else
        LineStep();
}

void ReadReplayInputs::LineStep() {
    if (index < 0 || index >= static_cast<int>(macroToArray.size())) {
        StopReadingFile();
        return;
    }
    RunLine(macroToArray[static_cast<std::size_t>(index)]);
}

void ReadReplayInputs::RunLine(const std::string& line) {
    macroArrayToActions = ReplayUtils::Split(line);
    currentAction = macroArrayToActions.front();
    // An empty first token ends the replay quietly; an unknown keyword or a line its handler
    // rejects ends it with a warning.
    if (currentAction.empty()) {
        StopReadingFile();
        return;
    }
    auto handler = statesWithId.find(TrimLeft(currentAction));
    if (handler == statesWithId.end()) {
        Refuse("unknown action \"" + currentAction.substr(0, 40) + "\"");
        return;
    }
    if (!handler->second->Handle(*this)) Refuse("\"" + line.substr(0, 80) + "\" cannot run");
}

// Cuts the macro at its markers into parts: one for each marker, with the lines up to the next
// marker, and a tail for what follows the last. Lines before the first marker are in no part,
// since line mode has already run them. The lines While 2, Tap, End, Wait give a loop with the
// Tap, a part without lines for the End and a tail with the Wait. The list is built aside, so a
// refusal leaves actionsList as it was.
bool ReadReplayInputs::FindWhile() {
    std::vector<LoopChunk> chunks;
    std::vector<int> markers;
    for (int i = 0; i < static_cast<int>(macroToArray.size()); ++i)
        if (IsMarker(macroToArray[static_cast<std::size_t>(i)])) markers.push_back(i);
    if (markers.empty()) return false;
    for (int m : markers) {
        LoopChunk chunk;
        chunk.index = m;
        const auto tokens = ReplayUtils::Split(macroToArray[static_cast<std::size_t>(m)]);
        // A marker without a count keeps loops at 0. A count that does not parse, is negative or
        // is above kMaxLoops refuses the macro.
        if (tokens.size() >= 2) {
            auto count = ReplayUtils::ParseInt(tokens[1]);
            if (!count || *count < 0 || *count > ReplayUtils::kMaxLoops) {
                engine::Log::Warning("Replay: the loop count on line " + std::to_string(m + 1) + " is not a number");
                return false;
            }
            chunk.loops = chunk.maxLoops = *count;
        }
        chunks.push_back(std::move(chunk));
    }
    if (macroToArray[static_cast<std::size_t>(markers.back())].find("While") != std::string::npos) {
        engine::Log::Warning("Replay: a While on line " + std::to_string(markers.back() + 1) + " has no End after it");
        return false;
    }
    for (std::size_t c = 0; c + 1 < chunks.size(); ++c) {
        chunks[c].isLoop = macroToArray[static_cast<std::size_t>(markers[c])].find("While") != std::string::npos;
        std::vector<std::string> lines(macroToArray.begin() + markers[c] + 1, macroToArray.begin() + markers[c + 1]);
        // Two markers in a row still need a line to run, since FetchAndRun stops the replay on a
        // part without lines.
        if (lines.empty()) lines.push_back("Wait 0");
        chunks[c].actions = std::move(lines);
    }
    LoopChunk tail;
    tail.index = markers.back() + 1;
    std::vector<std::string> rest;
    for (std::size_t i = static_cast<std::size_t>(tail.index); i < macroToArray.size() && !macroToArray[i].empty(); ++i)
        rest.push_back(macroToArray[i]);
    tail.actions = std::move(rest);
    chunks.push_back(std::move(tail));
    for (std::size_t i = 0; i + 1 < chunks.size(); ++i) {
        if (chunks[i].isLoop || chunks[i + 1].isLoop) continue;
        chunks[i + 1].getBack = true;
        break;
    }
    // Done last, because a filled list is what switches Step to loop mode.
    actionsList = std::move(chunks);
    return true;
}

void ReadReplayInputs::ChunkStep() {
    // References to the fields, so that FetchAndRun sees the changes made here.
    int& k = whileLoopIndex;
    int& j = savedLoopIndex;
    const int count = static_cast<int>(actionsList.size());
    ++j;
    if (k < 0 || k >= count) {
        StopReadingFile();
        return;
    }
    // When a part flagged getBack runs out, the later parts get their full counts again and part 0
    // gives up one repeat. If it had none left, its count drops to -1 and the replay goes on after
    // the flagged part. With a single loop that part is the tail, so k0 + 1 lies past the end and
    // FetchAndRun stops the replay.
    if (actionsList[static_cast<std::size_t>(k)].getBack && j >= actionsList[static_cast<std::size_t>(k)].LineCount()) {
        for (std::size_t c = 1; c < actionsList.size(); ++c) actionsList[c].loops = actionsList[c].maxLoops;
        j = 0;
        const int k0 = k;
        k = 0;
        paso = false;
        actionsList[0].loops -= 1;
        if (actionsList[0].loops < 0) {
            j = 0;
            k = k0 + 1;
            FetchAndRun();
            return;
        }
    }
    auto& chunk = actionsList[static_cast<std::size_t>(k)];
    if (j >= chunk.LineCount()) {
        j = 0;
        // loops counts the repeats after the first run: a lone While 2 gets here with 2, 1 and 0
        // left, so its lines run three times before k moves on.
        if (chunk.loops > 0) {
            if (k + 1 < count && actionsList[static_cast<std::size_t>(k + 1)].isLoop && !paso) {
                paso = true;
                k = k + 1;
            } else {
                chunk.loops -= 1;
            }
            FetchAndRun();
            return;
        }
        k = k + 1;
        if (k >= count) {
            StopReadingFile();
            return;
        }
    }
    // The last marker's part has no lines, so it is stepped over to the tail; if the tail is empty
    // too, FetchAndRun stops the replay.
    if (actionsList[static_cast<std::size_t>(k)].LineCount() == 0) k = k + 1;
    FetchAndRun();
}

void ReadReplayInputs::FetchAndRun() {
    const int k = whileLoopIndex, j = savedLoopIndex;
    if (k < 0 || k >= static_cast<int>(actionsList.size()) || j < 0 ||
        j >= actionsList[static_cast<std::size_t>(k)].LineCount()) {
        StopReadingFile();
        return;
    }
    RunLine((*actionsList[static_cast<std::size_t>(k)].actions)[static_cast<std::size_t>(j)]);
}

// The replay number is taken when the wait is asked for and checked when it ends, so a stop in
// between drops the call.
void ReadReplayInputs::After(float seconds, std::function<void()> then) {
    StartCoroutine(WaitThen(seconds, replay_, std::move(then)));
}

// The parameters are values because the coroutine goes on after its caller has returned; a
// reference could dangle by then.
engine::Routine ReadReplayInputs::WaitThen(float seconds, std::uint64_t replay, std::function<void()> then) {
    co_await engine::WaitForSeconds(seconds);
    if (IsCurrent(replay)) then();
}

} // namespace fw
