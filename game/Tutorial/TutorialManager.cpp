#include "game/Tutorial/TutorialManager.h"

#include "engine/core/ProcessReset.h"
#include "engine/prefs/CachedPref.h"
#include "engine/prefs/PlayerPrefs.h"

#include "framework/SaveManager/SaveManager.h"

#include "game/Currency/Inventory.h"
#include "game/Markets/EggsGroupDataManager.h"
#include "game/Markets/FoodDataManager.h"
#include "game/Pet/AxolotlEvolution.h"
#include "game/Pet/AxolotlStats.h"
#include "game/Pet/PetBehaviour.h"
#include "game/Pet/eAxolotlAge.h"
#include "game/Store/QuenStoreManager.h"
#include "game/Types/eAxolType.h"
#include "game/UI/Switchboard/CanvasManager.h"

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

// Asked every frame by the crustaceans' schedule and the ad offers.
bool TutorialManager::IsFirstTutorialDone() {
    static engine::CachedHasKey done{firstTutorialKey};
    return done();
}

bool TutorialManager::OnMainTutorial() { return !IsFirstTutorialDone(); }

bool TutorialManager::OnEggTutorial() { return !PlayerPrefs::HasKey(eggTutorialKey); }

void TutorialManager::WipeStoreForFirstRun() {
    const int age = PlayerPrefs::GetInt(playerAgeKey, ageNeverAsked);
    const int shown = PlayerPrefs::GetInt(shownNoticeKey, 0);
    const bool hasGdprOut = PlayerPrefs::HasKey(gdprOutKey);
    const bool hasCcpaOut = PlayerPrefs::HasKey(ccpaOutKey);
    const int gdprOut = PlayerPrefs::GetInt(gdprOutKey, 0);
    const int ccpaOut = PlayerPrefs::GetInt(ccpaOutKey, 0);
    // The wallet survives the wipe in memory; the orders it was paid for must survive with it, or
    // a purchase the store delivers again after the wipe would pay twice.
    const std::string orders = PlayerPrefs::GetString(QuenStore::QuenStoreManager::creditedOrdersKey);

    // One commit: a kill between the wipe and the restore must not lose the privacy choices.
    engine::PrefsWriteGroup group;
    PlayerPrefs::DeleteAll();

    PlayerPrefs::SetInt(playerAgeKey, age);
    PlayerPrefs::SetInt(shownNoticeKey, shown);
    if (hasGdprOut) PlayerPrefs::SetInt(gdprOutKey, gdprOut);
    if (hasCcpaOut) PlayerPrefs::SetInt(ccpaOutKey, ccpaOut);
    if (!orders.empty()) PlayerPrefs::SetString(QuenStore::QuenStoreManager::creditedOrdersKey, orders);
}

// Purchases read the wallet in memory, so it loads here, before anything can buy (the counters
// may start hidden) and only after a first run's wipe, which a cached balance would survive.
void TutorialManager::LoadWallet() { Inventory::GetCoinCount(); }

void TutorialManager::PrepareFirstPet() {
    AxolotlEvolution::SetAge(static_cast<int>(eAxolotlAge::ADULT));
    AxolotlEvolution::SetExp(static_cast<float>(tutorialThresholds[static_cast<std::size_t>(eAxolotlAge::CHILD)]));
    AxolotlEvolution::SetAxolotlIdentifier(static_cast<int>(eAxolType::Pink_Simple));
    AxolotlStats::ResetAllStats();
}

void TutorialManager::Awake() {
    instance = this;
    if (IsFirstTutorialDone()) {
        PlayerPrefs::SetInt(tutorialFinishedKey, 1);
        LoadWallet();
        return;
    }
    WipeStoreForFirstRun();
    LoadWallet();
    // The wipe took the save document too: the save store starts over as on a fresh install.
    fw::SaveManager::RestartCollection();
    PrepareFirstPet();
    SetActive(mainUI, false);
    SetActive(loveBubble, false);
    SetActive(feedBubble, false);
    SetActive(showerBubble, false);
    SetActive(pearltle, false);
    if (auto* cm = CanvasManager::instance.Get()) {
        cm->OpenBook(false);
        cm->EnableActivitiesUI(false);
    }
}

void TutorialManager::Start() {
    if (!PlayerPrefs::HasKey(forceFoodKey)) {
        FoodDataManager::SetSlotFood(0, 0);
        PlayerPrefs::SetInt(forceFoodKey, 1);
    }
    CheckFristTutorial();
}

void TutorialManager::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

void TutorialManager::CheckFristTutorial() {
    if (IsFirstTutorialDone()) return;
    SetUpAxolotl();
    SetUpUI();
}

void TutorialManager::SetUpAxolotl() {
    if (auto* pet = PetBehaviour::instance.Get()) pet->StopMoving();
    if (refreshExperience) refreshExperience();
}

void TutorialManager::SetUpUI() {
    if (auto* cm = CanvasManager::instance.Get()) cm->InteractableButtons(false);
}

void TutorialManager::EnableEggTutorial() {
    auto* cm = CanvasManager::instance.Get();
    if (EggsGroupDataManager::LockedGroupCount() <= 0) {
        PlayerPrefs::SetString(eggTutorialKey, "DONE");
        if (cm) {
            cm->OpenBook(true);
            cm->OpenAxolog();
        }
        return;
    }
    duringEggTutorial = true;
    SetActive(eggTutorial, true);
    if (playEggTutorialIntro && OnEggTutorial()) playEggTutorialIntro();
    if (cm) {
        cm->OpenBook(true);
        cm->CloseAllBookPages();
        SetActive(cm->book.eggMarket, true);
    }
}

void TutorialManager::TurnOffFirstTutorial(bool status) { SetActive(firstTutorial, status); }

void TutorialManager::CheckChestTutorial() {
    if (PlayerPrefs::HasKey(chestTutorialKey)) return;
    SetActive(chests, false);
    SetActive(exploreBubble, false);
}

} // namespace game
