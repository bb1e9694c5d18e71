/*
 * Compares the wanted state with the last one each frame and calls the manager only when it flips.
 */
#include "content/scenes/CrustaceanSchedule.h"

#include "game/Tutorial/TutorialManager.h"

#include <algorithm>

namespace content {

bool CrustaceanSchedule::Wanted() const {
    if (!game::TutorialManager::IsFirstTutorialDone()) return false;
    // Expired handles and inactive screens don't count, so an empty list leaves only the tutorial
    // condition.
    return std::none_of(awayScreens.begin(), awayScreens.end(),
                        [](const auto& go) { return go && go->activeInHierarchy(); });
}

// The generator starts by itself outside the tutorial.
void CrustaceanSchedule::Start() { running_ = !game::TutorialManager::OnMainTutorial(); }

void CrustaceanSchedule::Update() {
    const bool wanted = Wanted();
    if (wanted == running_) return;
    running_ = wanted;
    if (auto* m = manager.Get()) m->BlockGeneration(wanted);
}

} // namespace content
