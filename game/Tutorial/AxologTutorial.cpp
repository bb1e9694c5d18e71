/*
 * Takes a popup through two calls of NextTutorial, with currentStep as the state. OnEnable makes
 * the first call when ShouldShow allows it; the second hides the popup and stores the key that
 * ShouldShow tests.
 */
#include "game/Tutorial/AxologTutorial.h"

#include "engine/core/ProcessReset.h"
#include "engine/prefs/PlayerPrefs.h"

#include "game/Tutorial/AltTutorial.h"
#include "game/Tutorial/TutorialManager.h"

namespace game {
namespace {

engine::ProcessResetRegistration reset{"AxologTutorial", [] { AxologTutorial::instance = nullptr; }};

} // namespace

bool AxologTutorial::ShouldShow() {
    using engine::PlayerPrefs;
    // The book's tutorial covers the catalogue until it ends, then opens it.
    return TutorialManager::IsFirstTutorialDone() && !PlayerPrefs::HasKey(TutorialManager::axologTutorialKey) &&
           PlayerPrefs::HasKey(AltTutorial::altBookTutorialKey);
}

void AxologTutorial::Start() { instance = this; }

void AxologTutorial::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

void AxologTutorial::OnEnable() {
    // The step test matters when the catalogue is enabled again with the popup still open: a call
    // at step 1 would close it and store it as seen.
    if (currentStep == 0 && ShouldShow()) NextTutorial();
}

void AxologTutorial::NextTutorial() {
    switch (currentStep) {
    case 0:
        if (auto* p = popUp.Get()) p->SetActive(true);
        break;
    case 1:
        if (auto* p = popUp.Get()) p->SetActive(false);
        engine::PlayerPrefs::SetString(TutorialManager::axologTutorialKey, "DONE");
        break;
    default: return;
    }
    ++currentStep;
}

} // namespace game
