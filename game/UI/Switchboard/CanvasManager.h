#pragma once
// The main screen's switchboard: holds the references to the heads-up display, the book and its
// pages, the reveals and the minigame screens, and opens and closes them. The scene builder
// sets the references; every page operation first closes all pages, so the book is either shut
// or open on one page.
#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Button.h"

#include "game/Text/Game.h"

#include <functional>
#include <utility>

namespace engine {
class Animator;
class AudioMixerSnapshot;
class TextLabel;
} // namespace engine

namespace game {

class SerpentPath;

class CanvasManager : public engine::MonoBehaviour {
public:
    template <typename T>
    using Ref = engine::Handle<T>;
    using Object = Ref<engine::GameObject>;

    // The first switchboard created; weak, so a destroyed scene leaves it empty.
    static inline Ref<CanvasManager> instance;

    // The heads-up display over the tank.
    struct Hud {
        Object mainUI;
        Object moneysUI;
        Object uppperButtons;
        Object LowerButtons;
        Object bookButton;
        Ref<engine::Button> realBookButton;
        Object partyButton;
        Object treasureHuntButton;
        Object foodMenu;
        Object funMenu;
        Object minigameButton;
        Object adPopUp;
    } hud;
    // The care buttons; they stop and come back together.
    struct Care {
        Ref<engine::Button> loveButton;
        Ref<engine::Button> foodButton;
        Ref<engine::Button> sleepButton;
        Ref<engine::Button> playButton;
        Ref<engine::Button> evoButton;
        Ref<engine::Button> showerButton;
    } care;
    // The book and its pages.
    struct Book {
        Object bookMenu;
        Ref<engine::Animator> bookAnimator;
        Ref<engine::TextLabel> header;
        Object index;
        Object hats;
        Object shop;
        Object Shop;
        Object foodMarket;
        Object eggMarket;
        Object hatMarket;
        Object axolog;
        Object settings;
        Object itemsLog;
        Object axologIndex;
        Object axologPage;
        Ref<SerpentPath> snakePath;
        Ref<SerpentPath> bonusItem;
        Object rateUs;
        Object promoCodes;
        Object moreGames;
        Object habitats;
        // Mixer snapshots belong to their mixer, which outlives the scene.
        engine::AudioMixerSnapshot* openBook = nullptr;
        engine::AudioMixerSnapshot* closeBook = nullptr;
    } book;
    // Reveals and full-screen moments over the tank.
    struct Reveals {
        Object BfdNewItem;
        Object BfdChest;
        Object mirelotEvolution;
        Object treasureCove;
        Ref<engine::Button> treasureUICloseButton;
        Object itemDescription;
        Object chestArea;
        Object newEgg;
        Object dailyReward;
        Object dailyRewardGO;
        Object pearltle;
        // The end-game tank and the button that closes it.
        Object endGameTank;
        Ref<engine::Button> endGameCloseButton;
    } reveals;
    // The minigames' screens.
    struct Minigames {
        Object mainGame;
        Object minigameCanvas;
        Object minigameBubbles;
        Object minigameDance;
        Object minigameBall;
        Ref<engine::Button> exitMinigameBubbles;
        Ref<engine::Button> exitMinigameDance;
        Ref<engine::Button> exitMinigameBall;
    } minigames;

    // What the back key and the feed button need from screens whose components live with their
    // own features; the scene builder wires them when it builds those screens.
    struct Hooks {
        std::function<bool()> chestRevealFinished; // the chest reveal's animFinished
        std::function<void()> exitChestReveal;     // the chest reveal's ExitBFD
        std::function<bool()> evolutionExitButtonActive;
        std::function<void()> showEvolution;    // the evolution reveal's Show
        std::function<void()> stopCameraFollow; // the camera drag's follow off
    } hooks;

    // The rate-prompt shortcut's counter.
    int cont = -1;

    static inline const std::string rateUsLaterKey = "RateUsLater";

    void OpenBook(bool open);
    void CloseBook(bool status);
    void OpenShop();
    void OpenAxolog();
    void OpenFoodMarket();
    void OpenEggMarket();
    void OpenBoutique();
    void CloseAllBookPages();
    void ChangeHeadetText(Game::rowIds row);
    void OpenRateMe(int attempt);
    void ShowGenericRatePopUp();
    void EnableActivitiesUI(bool status);
    void EnableExtraActivities();
    void InteractableButtons(bool value);
    void SetActiveButtons(bool value);
    void HideMenuEvo(bool value);
    void HideAllMenu(bool value);
    void FeedButton();
    void MinigameUI(bool status);
    void DissapearAdPopup(engine::Vector3 scale);

    // Which activity buttons show (party, treasure hunt) for a status, the number of released
    // axolotls and whether the pet is a baby.
    static std::pair<bool, bool> ActivityButtonsFor(bool status, int released, bool baby);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OpenMarket(const Object& page, Game::rowIds row);
    // The header's row, written again in a newly chosen language.
    Game::rowIds headerRow_ = Game::rowIds::Index_8;
    engine::Subscription languageSub_;
};

} // namespace game
