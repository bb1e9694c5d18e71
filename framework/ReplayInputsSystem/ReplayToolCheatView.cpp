#include "framework/ReplayInputsSystem/ReplayToolCheatView.h"

#include "engine/ui/Button.h"

namespace fw {

void ReplayToolCheatView::Start() {
    if (auto* show = showReplayUI.Get()) show->onClick.AddListener([] { OnShowReplaySystemUI.Invoke(true); });
    if (auto* hide = hideReplayUI.Get()) hide->onClick.AddListener([] { OnShowReplaySystemUI.Invoke(false); });
}

} // namespace fw
