#pragma once
// Keeps the macro recorded so far, and when it was started (sent as its creation time).
#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/scene/Handle.h"
#include "engine/scene/MonoBehaviour.h"

#include <string>

namespace fw {

class VirtualKeyBoard;

class SaveReplayInputs : public engine::MonoBehaviour {
public:
    std::string replayAsString;
    engine::DateTime dateTimeNow;
    engine::Handle<VirtualKeyBoard> virtualKeyBoard;

    static SaveReplayInputs* Instance();

    const std::string& GetReplayAsString() const { return replayAsString; }
    // False with the log line "Macro is Empty" when nothing was recorded.
    bool GetCurrentMacro(std::string& macro) const;
    void WriteReplayMacroAsString(const std::string& text) { replayAsString = text; }
    bool IsReplayMacroEmpty() const { return replayAsString.empty(); }
    void ClearReplayMacro() { replayAsString.clear(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static inline engine::Handle<SaveReplayInputs> instance_;
    engine::Subscription writing_;
};

} // namespace fw
