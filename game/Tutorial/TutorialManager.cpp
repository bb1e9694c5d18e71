#include "game/Tutorial/TutorialManager.h"

#include "engine/core/ProcessReset.h"
#include "engine/prefs/PlayerPrefs.h"

namespace game {
namespace {
engine::ProcessResetRegistration reset{"TutorialManager", [] { TutorialManager::instance.Reset(); }};
} // namespace

bool TutorialManager::IsFirstTutorialDone() {
    return engine::PlayerPrefs::HasKey(firstTutorialKey);
}

} // namespace game

namespace game {

void TutorialManager::TurnOffFirstTutorial(bool status) {
    if (auto* overlay = firstTutorial.Get()) overlay->SetActive(status);
}

} // namespace game
