/*
 * Listens to the recorder while enabled and keeps its latest text for upload. The start time is
 * taken from the empty text that opens a recording, so that event has to arrive before the macro's
 * own.
 */
#include "framework/ReplayInputsSystem/SaveReplayInputs.h"

#include "engine/core/Log.h"
#include "engine/scene/FindObjects.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include "framework/ReplayInputsSystem/VirtualKeyBoard.h"
#include "framework/ReplayInputsSystem/WriteReplayInputs.h"

namespace fw {

SaveReplayInputs* SaveReplayInputs::Instance() {
    // The search runs only while no live instance is held, and its result is kept for later calls.
    if (!instance_) instance_ = engine::FindObjectOfType<SaveReplayInputs>();
    return instance_.Get();
}

void SaveReplayInputs::Awake() {
    if (!instance_) instance_ = this;
    replayAsString.clear();
    // The keyboard's canvas stays off until a tester asks for it.
    if (auto* keyboard = virtualKeyBoard.Get())
        if (auto* parent = keyboard->transform()->parent()) parent->gameObject()->SetActive(false);
}

void SaveReplayInputs::OnEnable() {
    engine::Handle<SaveReplayInputs> self = this;
    writing_ = WriteReplayInputs::OnWritingInputs.Subscribe([self](const std::string& text) {
        auto* store = self.Get();
        if (!store) return;
        // An empty text is a recording that just started.
        if (text.empty()) store->dateTimeNow = engine::DateTime::Now();
        // Replaces the stored text instead of adding to it, so each event has to carry the whole
        // macro so far.
        store->WriteReplayMacroAsString(text);
    });
}

void SaveReplayInputs::OnDisable() { writing_ = {}; }

void SaveReplayInputs::OnDestroy() {
    // Only the registered store clears the handle; destroying a second one leaves it alone.
    if (instance_.Get() == this) instance_ = nullptr;
}

// On failure the caller's string is left untouched.
bool SaveReplayInputs::GetCurrentMacro(std::string& macro) const {
    if (replayAsString.empty()) {
        engine::Log::Error("Macro is Empty");
        return false;
    }
    macro = replayAsString;
    return true;
}

} // namespace fw
