#pragma once
// What the loop needs from a window: pump its events at the start of a frame and present the
// frame at the end. Headless runs have none.
namespace engine {

class LoopBackend {
public:
    virtual ~LoopBackend() = default;
    // Feeds window events to input and to the loop's notices (pause, focus, quit).
    virtual void PollEvents() = 0;
    virtual void Render() = 0;
};

} // namespace engine
