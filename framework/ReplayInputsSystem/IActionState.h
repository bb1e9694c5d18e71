#pragma once
// The handler of one macro keyword. It runs the line whose tokens its reader holds and reports
// false when the line cannot run (the reader then stops the replay).
namespace fw {

class ReadReplayInputs;

class IActionState {
public:
    virtual ~IActionState() = default;
    // Keeps the first reader that calls it.
    bool Handle(ReadReplayInputs& reader) {
        if (!readReplayInputs) readReplayInputs = &reader;
        return Run(*readReplayInputs);
    }
    ReadReplayInputs* readReplayInputs = nullptr;

protected:
    virtual bool Run(ReadReplayInputs& reader) = 0;
};

} // namespace fw
