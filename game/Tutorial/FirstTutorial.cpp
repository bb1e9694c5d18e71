#include "game/Tutorial/FirstTutorial.h"

#include "engine/core/ProcessReset.h"
#include "game/Tutorial/TutorialManager.h"

namespace game {
namespace {
engine::ProcessResetRegistration reset{"FirstTutorial", [] { FirstTutorial::instance = nullptr; }};
} // namespace

void FirstTutorial::PlayStep(eTutorialStep step) {
    if (TutorialManager::IsFirstTutorialDone()) return;
    lastStep = step;
}

} // namespace game
