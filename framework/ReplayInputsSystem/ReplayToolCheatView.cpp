/*
 * Turns the page's two buttons into show and hide events, after making the replay window that
 * listens for them.
 */
#include "framework/ReplayInputsSystem/ReplayToolCheatView.h"

#include "engine/scene/FindObjects.h"
#include "engine/ui/Button.h"

#include "framework/ReplayInputsSystem/ReplaySystemView.h"

namespace fw {

void ReplayToolCheatView::Start() {
    // Looking for an existing window first keeps a later Start from making a second one.
    if (replaySystem && engine::FindObjectOfType<ReplaySystemView>(true) == nullptr) engine::Instantiate(replaySystem);
    if (auto* show = showReplayUI.Get()) show->onClick.AddListener([] { OnShowReplaySystemUI.Invoke(true); });
    if (auto* hide = hideReplayUI.Get()) hide->onClick.AddListener([] { OnShowReplaySystemUI.Invoke(false); });
}

} // namespace fw
