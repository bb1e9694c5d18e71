#include "game/Tutorial/TutorialManager.h"

#include "engine/core/ProcessReset.h"
#include "engine/prefs/PlayerPrefs.h"

namespace game {
namespace {

using engine::PlayerPrefs;

engine::ProcessResetRegistration reset{"TutorialManager", [] {
    TutorialManager::instance = nullptr;
    TutorialManager::duringEggTutorial = false;
}};

void SetActive(const engine::Handle<engine::GameObject>& go, bool value) {
    if (go) go->SetActive(value);
}

} // namespace

bool TutorialManager::IsFirstTutorialDone() { return PlayerPrefs::HasKey(firstTutorialKey); }

bool TutorialManager::OnMainTutorial() { return !IsFirstTutorialDone(); }

bool TutorialManager::OnEggTutorial() { return !PlayerPrefs::HasKey(eggTutorialKey); }

void TutorialManager::WipeStoreForFirstRun() {
    const int age = PlayerPrefs::GetInt(playerAgeKey, ageNeverAsked);
    const int shown = PlayerPrefs::GetInt(shownNoticeKey, 0);
    const bool hasGdprOut = PlayerPrefs::HasKey(gdprOutKey);
    const bool hasCcpaOut = PlayerPrefs::HasKey(ccpaOutKey);
    const int gdprOut = PlayerPrefs::GetInt(gdprOutKey, 0);
    const int ccpaOut = PlayerPrefs::GetInt(ccpaOutKey, 0);

    PlayerPrefs::DeleteAll();

    PlayerPrefs::SetInt(playerAgeKey, age);
    PlayerPrefs::SetInt(shownNoticeKey, shown);
    if (hasGdprOut) PlayerPrefs::SetInt(gdprOutKey, gdprOut);
    if (hasCcpaOut) PlayerPrefs::SetInt(ccpaOutKey, ccpaOut);
}

void TutorialManager::TurnOffFirstTutorial(bool status) { SetActive(firstTutorial, status); }

void TutorialManager::CheckChestTutorial() {
    if (PlayerPrefs::HasKey(chestTutorialKey)) return;
    SetActive(chests, false);
    SetActive(exploreBubble, false);
}

} // namespace game
