#pragma once
// Keeper of the tutorial flags and of the first-run set-up. Each flag means "finished" by its
// presence alone; the stored value is never compared. While the first tutorial is unfinished,
// every start of the main scene wipes the store (keeping the age and the privacy choices) and
// prepares the first pet: an adult pink simple axolotl for the tutorial to lead through care,
// evolution and release.
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"

#include <array>
#include <functional>
#include <string>

namespace game {

class TutorialManager : public engine::MonoBehaviour {
public:
    static inline const std::string firstTutorialKey = "FIRST_TUTORIAL_";
    static inline const std::string axologTutorialKey = "AXOLOG_TUTORIAL_";
    static inline const std::string chestTutorialKey = "CHEST_TUTORIAL_";
    static inline const std::string eggTutorialKey = "EGG_TUTORIAL_";
    static inline const std::string tutorialFinishedKey = "TutorialFinished";
    static inline const std::string forceFoodKey = "ForceFoodId1";

    // Kept through the first-run wipe: the age gate's answer, the privacy notice flag and the
    // two privacy opt-outs (an opt-out must not silently turn back on).
    static inline const std::string playerAgeKey = "PlayerAge";
    static inline const std::string shownNoticeKey = "HasShownGDPR";
    static inline const std::string gdprOutKey = "GDPROut";
    static inline const std::string ccpaOutKey = "CCPAOut";
    static constexpr int ageNeverAsked = 999;

    // The first tutorial's experience thresholds by age; the first pet starts at the child
    // entry, so its first evolve is within reach.
    static constexpr std::array<int, 5> tutorialThresholds{5, 20, 30, 40, 0};

    // The latest manager created.
    static inline engine::Handle<TutorialManager> instance;
    // From the opening of the egg-market tutorial to its end.
    static inline bool duringEggTutorial = false;

    // "FIRST_TUTORIAL_" exists.
    static bool IsFirstTutorialDone();
    // True while "FIRST_TUTORIAL_" is absent.
    static bool OnMainTutorial();
    // True while "EGG_TUTORIAL_" is absent.
    static bool OnEggTutorial();

    // Deletes every key of the store but the kept ones; an absent age is stored as 999 and an
    // absent notice flag as 0, absent opt-outs stay absent.
    static void WipeStoreForFirstRun();
    // The first pet: an adult pink simple axolotl at the child threshold of the tutorial row,
    // with the love, hunger and clean timers emptied.
    static void PrepareFirstPet();
    static void LoadWallet();

    engine::Handle<engine::GameObject> firstTutorial;
    engine::Handle<engine::GameObject> chestTutorial;
    engine::Handle<engine::GameObject> eggTutorial;
    engine::Handle<engine::GameObject> chests;
    engine::Handle<engine::GameObject> exploreBubble;
    engine::Handle<engine::GameObject> mainUI;
    engine::Handle<engine::GameObject> loveBubble;
    engine::Handle<engine::GameObject> feedBubble;
    engine::Handle<engine::GameObject> showerBubble;
    engine::Handle<engine::GameObject> pearltle;

    // Wired by the scene with the features they reach: the experience bar and evolve button
    // catch up with the stored experience; the egg-market tutorial's introduction step.
    std::function<void()> refreshExperience;
    std::function<void()> playEggTutorialIntro;

    void TurnOffFirstTutorial(bool status);
    // Opens the egg-market tutorial, or, with every egg group bought, marks it done and opens
    // the catalogue instead.
    void EnableEggTutorial();
    // While the chest tutorial is unfinished the chest slots and the travel bubble stay hidden.
    void CheckChestTutorial();
    void CheckFristTutorial();
    void SetUpAxolotl();
    void SetUpUI();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

} // namespace game
