/*
 * Plays a repeat-the-dance game in turns. StartGame draws random steps and starts PlaySequence,
 * which shows them one by one and then begins listening; CheckInputDirection judges each swipe
 * against currentRound and, after the last one, calls StartGame again. round is the index of the
 * next step to judge. Enabling the object starts the game, and disabling it runs EndGame, which
 * stops the sequence and gives back the menu and the camera.
 */
#include "game/MiniGames/MemoryDanceGame.h"

#include "engine/core/ProcessReset.h"
#include "engine/core/Random.h"
#include "engine/core/Waits.h"

#include "game/Audio/AudioManager.h"
#include "game/Camera/CameraDrag.h"
#include "game/Input/InputManager.h"
#include "game/MiniGames/MiniGameMenu.h"
#include "game/MiniGames/MinigameStreak.h"
#include "game/Pet/PetBehaviour.h"
#include "game/Pet/SpriteController.h"
#include "game/Text/LanguageWizard.h"
#include "game/UI/Localization/UpdateText.h"
#include "game/UI/Switchboard/CanvasManager.h"

#include <algorithm>
#include <string>

namespace game {
namespace {
engine::ProcessResetRegistration reset{"MemoryDanceGame", [] { MemoryDanceGame::itt = 0; }};

constexpr float kBeforeShowing = 0.5f;
constexpr float kRememberShown = 1.55f;
constexpr float kStepSeconds = 1.0f;
constexpr float kAfterShowing = 1.5f;
constexpr float kSwipeShown = 1.0f;

void Sound(eSoundClips clip) {
    if (auto* audio = AudioManager::instance.Get()) audio->PlaySound(clip);
}

void Pet(const std::string& trigger) {
    if (auto* sprites = SpriteController::instance.Get()) sprites->ChangeAnimationTo(trigger);
}

void Rotate(engine::RectTransform* arrow, float degrees) {
    if (arrow) arrow->SetLocalEulerAngles({0.f, 0.f, degrees});
}
} // namespace

// The name becomes part of an animation trigger, as in "DanceLeft", so a changed string needs a
// matching trigger.
std::string_view MemoryDanceGame::Name(eDirections direction) {
    switch (direction) {
    case eDirections::Up: return "Up";
    case eDirections::Right: return "Right";
    case eDirections::Down: return "Down";
    case eDirections::Left: return "Left";
    }
    return "Up";
}

float MemoryDanceGame::ArrowAngle(eDirections direction) {
    // Angles turn counterclockwise from an arrow drawn pointing up, so Right is 270 and Left is
    // 90.
    switch (direction) {
    case eDirections::Up: return 0.f;
    case eDirections::Right: return 270.f;
    case eDirections::Down: return 180.f;
    case eDirections::Left: return 90.f;
    }
    return 0.f;
}

eSoundClips MemoryDanceGame::StepSound(eDirections direction) {
    switch (direction) {
    case eDirections::Up: return eSoundClips::danceGameUp;
    case eDirections::Right: return eSoundClips::danceGameRight;
    case eDirections::Down: return eSoundClips::danceGameDown;
    case eDirections::Left: return eSoundClips::danceGameLeft;
    }
    return eSoundClips::danceGameUp;
}

std::optional<MemoryDanceGame::eDirections> MemoryDanceGame::StepOf(eSwipeDirection swipe) {
    switch (swipe) {
    case eSwipeDirection::Up: return eDirections::Up;
    case eSwipeDirection::Right: return eDirections::Right;
    case eSwipeDirection::Down: return eDirections::Down;
    case eSwipeDirection::Left: return eDirections::Left;
    // Any other swipe has no step, and CheckInputDirection counts it as wrong.
    default: return std::nullopt;
    }
}

void MemoryDanceGame::OnEnable() { StartGame(); }

void MemoryDanceGame::OnDisable() { EndGame(); }

void MemoryDanceGame::StartGame() {
    if (auto* canvas = CanvasManager::instance.Get()) {
        canvas->MinigameUI(false);
        if (canvas->hud.adPopUp && canvas->hud.adPopUp->activeInHierarchy()) {
            canvas->DissapearAdPopup({0.f, 0.f, 0.f});
            adReset = true;
        }
    }
    if (auto* pet = PetBehaviour::instance.Get()) pet->CallCenterAxolotl();
    MiniGameMenu::SetCanOpen(false, "MemoryDanceGame");
    // Both locks are set again at each new turn, but EndGame releases them once, under the same
    // name.
    CameraDrag::SetLocked(true, "MemoryDanceGame");

    // Listening stops before the steps are cleared, so no swipe is judged against a half-built
    // round.
    Listen(false);
    round = 0;
    currentRound.clear();
    // Every judged swipe needs a step to compare with.
    const int steps = std::max(stepNumber, swipesPerTurn);
    // With stepNumber 3 and swipesPerTurn 4, four steps are drawn. The cast needs the four
    // directions to have the values 0 to 3.
    for (int i = 0; i < steps; ++i) currentRound.push_back(static_cast<eDirections>(engine::Random::Range(0, 4)));
    // A sequence still running would show its arrows over the new one and start listening too
    // early.
    StopAllCoroutines();
    StartCoroutine(PlaySequence());
}

engine::Routine MemoryDanceGame::PlaySequence() {
    // The arrows are hidden only after this pause, so the result of the last swipe stays visible
    // for half a second between turns.
    co_await engine::WaitForSeconds(kBeforeShowing);
    for (std::size_t i = 0; i < arrowImages.size(); ++i) ShowArrow(static_cast<int>(i), false);
    // Wrong marks from the previous turn are put back before the markers are used again.
    for (auto& marker : arrowFillImages)
        if (auto* m = marker.Get()) m->sprite = rightSprite;
    if (auto* text = swipeText.Get())
        UpdateText(*text, LanguageWizard::GetGameText(Game::rowIds::Minigame_Remember), 1);
    Instruction("Enter");
    co_await engine::WaitForSeconds(kRememberShown);

    Instruction("Exit");
    for (std::size_t i = 0; i < currentRound.size(); ++i) {
        const eDirections step = currentRound[i];
        ShowArrow(static_cast<int>(i), true);
        Pet("Dance" + std::string(Name(step)));
        // Steps beyond the last arrow image still play their dance and sound; they just have no
        // arrow.
        if (i < arrowImages.size()) Rotate(arrowImages[i].Get(), ArrowAngle(step));
        Sound(StepSound(step));
        co_await engine::WaitForSeconds(kStepSeconds);
    }

    co_await engine::WaitForSeconds(kAfterShowing);
    // The arrows are hidden but keep their angles, so a correct swipe later reveals its arrow
    // already turned the right way.
    for (std::size_t i = 0; i < currentRound.size(); ++i) ShowArrow(static_cast<int>(i), false);
    if (auto* text = swipeText.Get()) UpdateText(*text, LanguageWizard::GetGameText(Game::rowIds::Minigame_Swipe), 1);
    Instruction("Enter");
    co_await engine::WaitForSeconds(kSwipeShown);

    Instruction("Exit");
    // Comes last, so swipes made during the show are ignored and don't use up a step.
    Listen(true);
}

void MemoryDanceGame::CheckInputDirection(eSwipeDirection swipe) {
    // The second and third tests keep the index into currentRound valid.
    if (!listening_ || round >= swipesPerTurn || round >= static_cast<int>(currentRound.size())) return;
    const int i = round;
    ShowArrow(i, true);
    // There may be fewer markers than steps; a swipe without one is still judged.
    engine::Image* marker = i < static_cast<int>(arrowFillImages.size()) ? arrowFillImages[i].Get() : nullptr;
    const std::optional<eDirections> step = StepOf(swipe);
    if (step && *step == currentRound[static_cast<std::size_t>(i)]) {
        if (marker) marker->sprite = rightSprite;
        Pet("Celebrate");
        MinigameStreak::Add(itt, fill.Get());
        Sound(StepSound(*step));
    } else {
        if (marker) marker->sprite = wrongSprite;
        Pet("Shock");
        // The arrow loses the angle it kept from the show.
        if (i < static_cast<int>(arrowImages.size())) Rotate(arrowImages[i].Get(), 0.f);
        Sound(eSoundClips::minigameError);
    }
    // With swipesPerTurn 4, the swipe judged at index 3 raises round to 4 and begins a new turn;
    // right and wrong swipes both count.
    if (++round >= swipesPerTurn) {
        Listen(false);
        StartGame();
    }
}

void MemoryDanceGame::EndGame() {
    Listen(false);
    // Without this a sequence interrupted halfway could still turn listening on after the game has
    // ended.
    StopAllCoroutines();
    if (auto* canvas = CanvasManager::instance.Get()) {
        canvas->DissapearAdPopup({1.f, 1.f, 1.f});
        canvas->MinigameUI(true);
    }
    adReset = false;
    MiniGameMenu::SetCanOpen(true, "MemoryDanceGame");
    CameraDrag::SetLocked(false, "MemoryDanceGame");
}

void MemoryDanceGame::Listen(bool on) {
    // The old subscription is dropped first, so there is at most one and a swipe is judged once.
    // Without an input manager listening_ stays false.
    listening_ = false;
    swipe_.Reset();
    auto* input = inpManagerRef.Get();
    if (!on || !input) return;
    engine::Handle<MemoryDanceGame> self(this);
    swipe_ = input->fourDirections.Subscribe([self](eSwipeDirection swipe) {
        if (auto* game = self.Get()) game->CheckInputDirection(swipe);
    });
    listening_ = true;
}

void MemoryDanceGame::Instruction(const char* trigger) {
    // The animator is looked up on first use and kept; while none is found, each call tries again.
    if (!textAnimator)
        if (auto* text = swipeText.Get()) textAnimator = text->gameObject()->GetComponent<engine::Animator>();
    if (auto* animator = textAnimator.Get()) animator->SetTrigger(trigger);
}

void MemoryDanceGame::ShowArrow(int i, bool shown) {
    // Callers pass step indexes, and a round can have more steps than there are arrow images.
    if (i < 0 || i >= static_cast<int>(arrowImages.size())) return;
    if (auto* arrow = arrowImages[static_cast<std::size_t>(i)].Get()) arrow->gameObject()->SetActive(shown);
}

} // namespace game
