#include "framework/ReplayInputsSystem/ReplaySystemView.h"

#include "engine/core/ProcessReset.h"
#include "engine/ui/EventSystem.h"

#include "framework/ReplayInputsSystem/ReplayToolCheatView.h"

namespace fw {
namespace {

engine::ProcessResetRegistration reset{"ReplayToolCheatView",
                                       [] { ReplayToolCheatView::OnShowReplaySystemUI.Clear(); }};

} // namespace

void ReplaySystemView::OnEnable() {
    // The window rides on the scene's event system, never one of its own.
    if (auto* own = gameObject()->GetComponent<engine::EventSystem>()) own->SetEnabled(false);
    engine::Handle<ReplaySystemView> self = this;
    showing_ = ReplayToolCheatView::OnShowReplaySystemUI.Subscribe([self](bool value) {
        if (auto* view = self.Get()) view->ShowReplaySystemUI(value);
    });
}

} // namespace fw
