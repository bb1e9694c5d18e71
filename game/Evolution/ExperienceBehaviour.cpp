/*
 * Takes the axolotl through its ages, from egg to adult and on to release. Experience changes
 * reach CheckEvolution, which compares them with the current age's threshold and lights the evolve
 * button once it is met. SetEvolutionState starts the tap scene, and enough taps run Reveal, which
 * ends in EvolveEvent raising the age and SetEvolutionStage setting up the new one. An egg skips
 * the button: its own taps add the experience and start Reveal directly. An adult's Reveal stops
 * at the release object instead. Age and experience themselves are kept by AxolotlEvolution.
 */
#include "game/Evolution/ExperienceBehaviour.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Screen.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"

#include "game/Audio/AudioManager.h"
#include "game/Camera/CameraDrag.h"
#include "game/Interactions/CleanBehaviour.h"
#include "game/Interactions/HungerBehaviour.h"
#include "game/Interactions/LoveBehaviour.h"
#include "game/Interactions/ShowerheadBehaviour.h"
#include "game/MiniGames/MiniGameMenu.h"
#include "game/Needs/CleanTimer.h"
#include "game/Needs/HungerTimer.h"
#include "game/Particles/ParticleEmitterController.h"
#include "game/Pet/AxolotlEvolution.h"
#include "game/Pet/AxolotlStats.h"
#include "game/Pet/PetBehaviour.h"
#include "game/Pet/PetInput.h"
#include "game/Pet/SpriteController.h"
#include "game/Release/ReleaseEvent.h"
#include "game/Release/SerpentPath.h"
#include "game/Skins/Skinner.h"
#include "game/Stickers/StickerController.h"
#include "game/Tutorial/FirstTutorial.h"
#include "game/Tutorial/TutorialManager.h"
#include "game/Types/ColorDataController.h"
#include "game/UI/Switchboard/CanvasManager.h"

namespace game {
namespace {
// Static state outlives any one instance, so it has to be put back by hand. Clearing the two
// events also drops listeners left from before.
engine::ProcessResetRegistration reset{"ExperienceBehaviour", [] {
                                           ExperienceBehaviour::instance = nullptr;
                                           ExperienceBehaviour::canAdd = false;
                                           ExperienceBehaviour::isExperienceComplete = false;
                                           ExperienceBehaviour::OnAvatarMode().Clear();
                                           ExperienceBehaviour::OnEvolution().Clear();
                                       }};

using engine::PlayerPrefs;

const char* AgeName(int age) {
    static constexpr const char* names[] = {"EGG", "BABY", "CHILD", "ADULT", "FREE"};
    return age >= 0 && age < eAxolotlAgeCount ? names[age] : "FREE";
}

int ReleasedCount() { return SerpentPath::GetTotalPath(); }

void Show(const engine::Handle<engine::GameObject>& go, bool on) {
    if (auto* g = go.Get()) g->SetActive(on);
}

void ShowAll(const std::vector<engine::Handle<engine::GameObject>>& list, bool on) {
    for (const auto& h : list) Show(h, on);
}

void Animate(const char* flag, bool value) {
    if (auto* sprites = SpriteController::instance.Get()) sprites->ChangeAnimationTo(flag, value);
}

void Trigger(const char* name) {
    if (auto* sprites = SpriteController::instance.Get()) sprites->ChangeAnimationTo(name);
}

CanvasManager* Canvas() { return CanvasManager::instance.Get(); }

void PlayStep(eTutorialStep step) { FirstTutorial::Play(step); }

void Transition(const std::shared_ptr<engine::AudioMixerSnapshot>& snap) {
    if (snap) snap->TransitionTo(0.5f);
}

// The screen centre in the world at `depth` in front of the near plane.
engine::Vector3 ScreenCentre(float depth) {
    auto* camera = engine::Camera::main();
    if (!camera) return {};
    return camera->ScreenToWorldPoint(
        {engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f, camera->nearClipPlane + depth});
}
} // namespace

ExperienceBehaviour::ExperienceEvent& ExperienceBehaviour::OnAvatarMode() {
    static ExperienceEvent e;
    return e;
}

ExperienceBehaviour::EvolutionEvent& ExperienceBehaviour::OnEvolution() {
    static EvolutionEvent e;
    return e;
}

int ExperienceBehaviour::currentAge() { return AxolotlEvolution::GetAge(); }
void ExperienceBehaviour::SetCurrentAge(int age) { AxolotlEvolution::SetAge(age); }
float ExperienceBehaviour::experienceValue() { return AxolotlEvolution::GetExp(); }
void ExperienceBehaviour::SetExperienceValue(float value) { AxolotlEvolution::SetExp(value); }

// The tutorial table comes first, then _firstAxolotlGrow while fewer than two axolotls are
// released; testMode matters only after both. The table can change between two calls, so the
// threshold is looked up each time and not kept.
const ExperienceBehaviour::Thresholds& ExperienceBehaviour::experienceNedded() {
    if (!TutorialManager::IsFirstTutorialDone()) return tutorialExperienceNedded;
    if (ReleasedCount() < 2) return _firstAxolotlGrow;
    return testMode ? _experienceTestingNedded : _experienceNedded;
}

float ExperienceBehaviour::ThresholdOf(int age) {
    // A stored age outside the table reads as the last entry.
    if (age < 0 || age >= eAxolotlAgeCount) age = eAxolotlAgeCount - 1;
    return experienceNedded()[static_cast<std::size_t>(age)];
}

bool ExperienceBehaviour::IsExperienceFull() { return experienceValue() >= ThresholdOf(currentAge()); }

void ExperienceBehaviour::Start() {
    instance = this;
    // Has to come before CheckAxolotlExperience: if the stored experience already meets the
    // threshold, CheckEvolution drops this subscription, and subscribing later would undo that.
    expChange_ = AxolotlEvolution::ExpChange().Subscribe([this](float e) { CheckEvolution(e); });
    stickerTap_ =
        StickerController::OnStickerTap().Subscribe([this](eSticker s) { UpdateEvoColor(static_cast<int>(s)); });
    // An unfinished hatch starts over, before the check: an egg left at its threshold (the app
    // closed during the reveal) would otherwise refuse every tap.
    if (currentAge() == static_cast<int>(eAxolotlAge::EGG)) SetExperienceValue(0.0f);
    CheckAxolotlExperience();
    UpdateCurrentSticker();
}

void ExperienceBehaviour::CheckAxolotlExperience() {
    CheckEvolution(experienceValue());
    SetEvolutionStage();
    // SetEvolutionStage may empty the bar through ShowBody, so the fill is drawn again after it.
    UpdateEvoBar();
}

void ExperienceBehaviour::SetButtonLit(bool lit) {
    if (auto* button = evolve.evolutionButton.Get()) button->SetInteractable(lit);
    Show(evolve.evolutionButtonParticles, lit);
    Show(evolve.evolveArrow, lit);
}

// Sets the gates for the current age. At the threshold canAdd closes and the experience
// subscription is dropped until EvolveEvent takes it up again; below it canAdd opens and the
// evolve taps stop. FREE has no further threshold to reach, so it returns early with
// isExperienceComplete false.
void ExperienceBehaviour::CheckEvolution(float experience) {
    isExperienceComplete = false;
    UpdateEvoBar();
    const int age = currentAge();
    if (age >= static_cast<int>(eAxolotlAge::FREE)) return;
    const bool full = experience >= ThresholdOf(age);
    if (full) {
        canAdd = false;
        expChange_.Reset();
    } else {
        canAdd = true;
        evolveTap_.Reset();
    }
    // An egg does not light the button, because its taps start Reveal by themselves.
    if (age > static_cast<int>(eAxolotlAge::EGG) && full) {
        isExperienceComplete = true;
        SetButtonLit(true);
        if (auto* canvas = Canvas()) canvas->EnableActivitiesUI(false);
    }
}

// Past the egg, the bar shows progress between the previous threshold and this one. With
// thresholds of 100 and 300, an experience of 150 gives (150 - 100) / 200 = 0.25. Equal thresholds
// would divide by zero and read as full, which also covers an age beyond the table.
void ExperienceBehaviour::UpdateEvoBar() {
    const int age = currentAge();
    const float e = experienceValue();
    float fill = 0.0f;
    if (age <= static_cast<int>(eAxolotlAge::EGG)) {
        fill = e / ThresholdOf(static_cast<int>(eAxolotlAge::EGG));
    } else {
        const float low = ThresholdOf(age - 1);
        const float span = ThresholdOf(age) - low;
        fill = span != 0.0f ? (e - low) / span : 1.0f;
    }
    if (auto* image = bar.evoBarFill.Get()) {
        image->fillAmount = 0.0f;
        image->fillAmount = fill;
    }
    if (auto* slider = bar.evoBarSlider.Get()) {
        slider->SetValue(0.0f);
        slider->SetValue(fill);
    }
}

// The back picture and the body colour come with the appearance catalogue; the emoji is here.
void ExperienceBehaviour::UpdateCurrentSticker() {
    const int type = AxolotlEvolution::GetAxolotlIdentifier();
    const Skinner* skinner = Skinner::instance();
    const AxolotlType* look = skinner ? skinner->GetSpecificAxolotl(type) : nullptr;
    if (auto* portrait = bar.evoStrongestImage.Get()) portrait->sprite = ColorDataController::GetSprite(type);
    if (auto* back = bar.evoStrongestBackImage.Get()) {
        // An entry without emojiBack keeps the present picture but still takes the new colour.
        if (look && look->emojiBack) back->sprite = look->emojiBack;
        if (look) back->color = look->bodyColor;
    }
}

void ExperienceBehaviour::PlayTapSound() const {
    // The tap clips are reached by counting on from evoStepTap1, so their order in the enum
    // matters. Both callers play the sound before raising timesTapped, so the first tap plays
    // evoStepTap1 itself. A number past the end of the enum is silent.
    const int clip = static_cast<int>(eSoundClips::evoStepTap1) + timesTapped;
    if (clip >= eSoundClipsCount) return;
    if (auto* audio = AudioManager::instance.Get()) audio->PlaySound(static_cast<eSoundClips>(clip));
}

void ExperienceBehaviour::EmitTap(const engine::PointerEventData& eventData, float depth) {
    auto* emitter = ParticleEmitterController::instance.Get();
    auto* camera = engine::Camera::main();
    if (!emitter || !camera) return;
    const engine::Vector3 at =
        camera->ScreenToWorldPoint({eventData.position.x, eventData.position.y, camera->nearClipPlane + depth});
    emitter->EmmitAtPosition(ParticleEmitterController::eParticleType::EggTap, at, 1, false);
}

// The lit and dark lists run in parallel by index, and each is checked on its own, so they may
// differ in length.
void ExperienceBehaviour::LightMarker(int index) {
    if (index < 0) return;
    const auto i = static_cast<std::size_t>(index);
    if (i < evolve.evolutionSteps.size()) Show(evolve.evolutionSteps[i], true);
    if (i < evolve.evolutionStepsDark.size()) Show(evolve.evolutionStepsDark[i], false);
}

void ExperienceBehaviour::SubscribeEggTap() {
    hasBabyActionSubscribed = true;
    eggTap_ = PetInput::TapInput().Subscribe([this](engine::PointerEventData& d) { OnEggTap(d); });
}

void ExperienceBehaviour::OnEggTap(engine::PointerEventData& eventData) {
    // Set once the hatch has begun, so that taps during the reveal neither add experience nor
    // start a second one. SetEvolutionStage clears it at BABY.
    if (ableToAnimEvo) return;
    PlayTapSound();
    MiniGameMenu::SetCanOpen(false, "ExperienceBehaviour");
    SetButtonLit(false);
    EmitTap(eventData, 5.0f);
    Trigger("Egg Tap");
    // Raised before the threshold test below, so the tap that reaches the threshold also starts
    // the reveal.
    AxolotlEvolution::AddExp(eggTapExperience);
    if (timesTapped < static_cast<int>(evolve.evolutionSteps.size())) LightMarker(timesTapped);
    ++timesTapped;
    if (experienceValue() >= ThresholdOf(static_cast<int>(eAxolotlAge::EGG))) {
        StartCoroutine(Reveal());
        Transition(sound.evolutionSnap);
        Show(evolve.evoBacklight, false);
        ableToAnimEvo = true;
        TurnOffDarkEvolveSteps();
    }
}

// Hands the scene over to evolution: running activities end, the camera and the minigame menu are
// locked, and taps go to TapEvolve. EvolveEvent later unlocks the camera, and SetEvolutionStage
// reopens the menu. An adult does not get that far, so its camera stays locked for the release.
void ExperienceBehaviour::SetEvolutionState() {
    isEvolving = true;
    CancelActivities();
    CameraDrag::SetLocked(true, "ExperienceBehaviour");
    MiniGameMenu::SetCanOpen(false, "ExperienceBehaviour");
    auto* canvas = Canvas();
    if (canvas) Show(canvas->reveals.pearltle, false);
    SetButtonLit(false);
    if (canvas) canvas->HideMenuEvo(false);
    Show(evolve.evoBacklight, true);
    CancelOtherAnimations();
    Animate("Evolve", true);
    Animate("Evolve 0", true);
    if (auto* pet = PetBehaviour::instance.Get()) pet->CallCenterAxolotl();
    TurnOnDarkEvolveSteps();
    evolveTap_ = PetInput::TapInput().Subscribe([this](engine::PointerEventData& d) { TapEvolve(d); });
    if (auto* audio = AudioManager::instance.Get()) audio->PlaySound(eSoundClips::evolutionIntro);
    if (auto* source = sound.evolutionLoopSource.Get()) {
        source->clip = sound.evolutionLoop;
        source->Play();
    }
    Transition(sound.evolutionSnap);
    if (!TutorialManager::IsFirstTutorialDone()) PlayStep(eTutorialStep::TAP_EVOLUTION);
    OnAvatarMode().Invoke();
    if (canvas) canvas->EnableActivitiesUI(false);
}

void ExperienceBehaviour::TapEvolve(engine::PointerEventData& eventData) {
    PlayTapSound();
    MiniGameMenu::SetCanOpen(false, "ExperienceBehaviour");
    ++timesTapped;
    EmitTap(eventData, 4.6f);
    // The count is already raised here, so tap 1 lights marker 0. Taps beyond the number of
    // markers light none.
    if (static_cast<int>(evolve.evolutionSteps.size()) >= timesTapped) LightMarker(timesTapped - 1);
    // Tests for the exact count, so further taps during the reveal do not start another one. The
    // count begins at 0 because SetEvolutionStage reset it when this age was set up.
    if (timesTapped == tapsToEvolve) {
        StartCoroutine(Reveal());
        if (!TutorialManager::IsFirstTutorialDone()) PlayStep(eTutorialStep::DISABLE_TAP_TUTORIAL);
    }
}

// The age passed in is the one being left, as Reveal draws the bar before EvolveEvent raises the
// age. That is why the EGG case sets the baby's starting needs.
void ExperienceBehaviour::DrawStageBar(eAxolotlAge age) {
    float fill = 1.0f;
    switch (age) {
    case eAxolotlAge::EGG:
        fill = 0.185f;
        // A hatched baby starts with every need at 10.
        AxolotlStats::SetStatsAt(10);
        break;
    case eAxolotlAge::BABY: fill = 0.455f; break;
    case eAxolotlAge::CHILD: fill = 0.722f; break;
    default: fill = 1.0f; break;
    }
    if (auto* fillBar = bar.progressBar.Get()) fillBar->fillAmount = fill;
    // The faces along the bar wear the current type's body colour.
    const Skinner* skinner = Skinner::instance();
    if (const AxolotlType* look =
            skinner ? skinner->GetSpecificAxolotl(AxolotlEvolution::GetAxolotlIdentifier()) : nullptr) {
        for (const auto& face : bar.axolotlfaceProgressBar)
            if (auto* image = face.Get()) image->color = look->bodyColor;
    }
    engine::Log::Info(AgeName(static_cast<int>(age)));
}

// Runs in timed steps: the effects end after 0.1 s, the reveal opens, its transition starts 1 s
// later, and the age is raised 1.3 s after that. The local age is read near the start, so it stays
// the old age throughout.
engine::Routine ExperienceBehaviour::Reveal() {
    co_await engine::WaitForSeconds(0.1f);
    const int age = currentAge();
    const int released = ReleasedCount();
    // The event name joins the age being left and the release count: a baby after two releases
    // gives BABY2.
    if (auto analytics = engine::platform::Platform::analytics())
        analytics->CustomEvent(std::string(AgeName(age)) + std::to_string(released));
    Show(evolve.evoBacklight, false);
    Animate("Evolve", false);
    Animate("Evolve 0", false);
    // An adult does not grow any further here. The release object takes over, and co_return skips
    // EvolveEvent.
    if (age == static_cast<int>(eAxolotlAge::ADULT)) {
        if (sound.closedBookSnap) sound.closedBookSnap->TransitionTo(0.5f);
        TurnOffEvolveSteps();
        CameraDrag::SetLocked(true, "ExperienceBehaviour");
        Show(reveal.releaseObj, true);
        canAdd = true;
        co_return;
    }
    CameraDrag::SetLocked(true, "ExperienceBehaviour");
    // The next age is ADULT, so this is the point where the adult colour is unlocked.
    if (age == static_cast<int>(eAxolotlAge::CHILD))
        ColorDataController::UnlockAdultColor(AxolotlEvolution::GetAxolotlIdentifier());
    Show(reveal.BFD, true);
    if (auto* background = reveal.bfdBackground.Get()) background->SetPosition(ScreenCentre(4.5f));
    DrawStageBar(static_cast<eAxolotlAge>(age));
    co_await engine::WaitForSeconds(1.0f);
    if (auto* transition = reveal.animTransition.Get()) transition->SetTrigger("Enter");
    co_await engine::WaitForSeconds(1.3f);
    if (auto* source = sound.evolutionLoopSource.Get()) {
        source->clip = sound.bfdLoop;
        source->Play();
    }
    EvolveEvent();
    // EvolveEvent moves the object through ShowBody, so the final position has to be set after it.
    // currentAge is the new age by now, and a new adult sits 0.5 higher than the others.
    engine::Vector3 centre = ScreenCentre(4.7f);
    centre.y += currentAge() == static_cast<int>(eAxolotlAge::ADULT) ? 2.5f : 2.0f;
    transform()->SetPosition(centre);
}

void ExperienceBehaviour::EvolveEvent() {
    SetButtonLit(false);
    // CheckEvolution dropped this subscription when the threshold was met; the next age needs it
    // again.
    expChange_ = AxolotlEvolution::ExpChange().Subscribe([this](float e) { CheckEvolution(e); });
    TurnOffEvolveSteps();
    auto* canvas = Canvas();
    if (canvas) canvas->HideMenuEvo(true);

    int age = currentAge();
    // Bodies are indexed by age, so the size of the list is the first age without one. With four
    // bodies the age stops at 4.
    if (age != static_cast<int>(stage.bodies.size())) SetCurrentAge(++age);
    OnEvolution().Invoke(static_cast<eAxolotlAge>(age));
    SetEvolutionStage();
    UpdateEvoBar();

    const int released = ReleasedCount();
    const bool tutorial = !TutorialManager::IsFirstTutorialDone();
    switch (static_cast<eAxolotlAge>(age)) {
    case eAxolotlAge::BABY:
        engine::Log::Info(std::to_string(released) + "TOTAL BABIES");
        if (released == 3) Show(stickers.specialDealSticker, true);
        if (tutorial) PlayStep(eTutorialStep::SHOW_CHILD);
        break;
    case eAxolotlAge::CHILD:
        if (canvas) canvas->OpenRateMe(released);
        PlayerPrefs::SetInt(xpAdKey, 1);
        if (tutorial) PlayStep(eTutorialStep::SHOW_CHILD);
        break;
    case eAxolotlAge::ADULT:
        if (released >= 1) PlayerPrefs::SetInt(jellyAdKey, 1);
        // Even release counts from 2 on show the hat sticker, odd ones from 3 on the eggs sticker
        // below: 2 and 4 against 3 and 5.
        if (released >= 2 && released % 2 == 0) Show(stickers.specialhatSticker, true);
        // The body's skin is redrawn when the object wakes again.
        gameObject()->SetActive(false);
        gameObject()->SetActive(true);
        if (!tutorial) {
            if (released >= 3 && released % 2 == 1) Show(stickers.specialEggsSticker, true);
            if (canvas) {
                canvas->OpenBook(true);
                canvas->OpenAxolog();
            }
        }
        break;
    default:
        if (tutorial) PlayStep(eTutorialStep::SHOW_CHILD);
        break;
    }

    // Opened after the new age is stored, so that new gains count toward the next threshold.
    canAdd = true;
    evolveTap_.Reset();
    if (canvas) {
        canvas->EnableActivitiesUI(true);
        canvas->InteractableButtons(true);
        Show(canvas->hud.mainUI, true);
    }
    CameraDrag::SetLocked(false, "ExperienceBehaviour");
}

// Sets up the scene for the stored age without changing it, which lets both Start and EvolveEvent
// rely on it. The ages from EGG to ADULT also reset timesTapped, from which the next tap scene
// counts.
void ExperienceBehaviour::SetEvolutionStage() {
    MiniGameMenu::SetCanOpen(true, "ExperienceBehaviour");
    const int age = currentAge();
    auto* canvas = Canvas();
    switch (static_cast<eAxolotlAge>(age)) {
    case eAxolotlAge::EGG:
        ShowBody(eAxolotlAge::EGG);
        if (canvas) {
            canvas->InteractableButtons(false);
            Show(canvas->hud.mainUI, false);
            canvas->EnableActivitiesUI(false);
        }
        timesTapped = 0;
        if (auto* pet = PetBehaviour::instance.Get()) pet->StopMoving();
        isEvolving = true;
        SubscribeEggTap();
        // Must follow ShowBody, since it hides the body and the dark markers that ShowBody has
        // just turned on.
        if (PlayerPrefs::GetInt(newEggKey, 0) == 0) {
            // The egg was never revealed by the gacha: back to it.
            for (const auto& body : stage.bodies) Show(body, false);
            TurnOffDarkEvolveSteps();
            if (auto* release = reveal.releaser.Get()) release->DeactivateRelease();
        }
        break;
    case eAxolotlAge::BABY:
        ShowBody(eAxolotlAge::BABY);
        // Hatching clears the key, so the next egg counts as not yet revealed until the key is set
        // again.
        PlayerPrefs::SetInt(newEggKey, 0);
        timesTapped = 0;
        hasBabyActionSubscribed = false;
        // The hatch is over. With ableToAnimEvo cleared below, a tap still subscribed would go on
        // adding eggTapExperience to the baby.
        eggTap_.Reset();
        ableToAnimEvo = false;
        break;
    case eAxolotlAge::CHILD:
    case eAxolotlAge::ADULT:
        ShowBody(static_cast<eAxolotlAge>(age));
        timesTapped = 0;
        if (canvas) canvas->InteractableButtons(true);
        break;
    default:
        engine::Log::Info("TIME TO FREE AXOLOTL");
        freedomReady = true;
        if (canvas) canvas->InteractableButtons(false);
        break;
    }
}

// Hides all bodies first, so at most one is shown, and an age without a body leaves them all
// hidden. It also empties the bar, so callers need UpdateEvoBar afterwards.
void ExperienceBehaviour::ShowBody(eAxolotlAge age) {
    for (const auto& body : stage.bodies) Show(body, false);
    if (auto* image = bar.evoBarFill.Get()) image->fillAmount = 0.0f;
    const auto i = static_cast<std::size_t>(age);
    if (i < stage.bodies.size()) {
        if (auto* body = stage.bodies[i].Get()) {
            engine::Transform* parent = body->transform()->parent();
            if (parent) {
                // The new sibling order is set while the parent is off, so its children wake
                // already in that order.
                parent->gameObject()->SetActive(false);
                body->transform()->SetAsFirstSibling();
                parent->gameObject()->SetActive(true);
            }
            body->SetActive(true);
        }
    }
    if (age == eAxolotlAge::EGG) {
        TurnOnDarkEvolveSteps();
        const int type = AxolotlEvolution::GetAxolotlIdentifier();
        engine::Log::Info(EnumName(static_cast<eAxolType>(type)));
        if (auto* egg = stage.EggRenderer.Get()) egg->sprite = ColorDataController::GetEggSprite(type);
    }
    if (auto* centre = reveal.bfdCenterTransform.Get()) {
        const engine::Vector3 at = centre->position();
        const engine::Vector3 here = transform()->position();
        // Only x and y follow the centre; z is kept, so the object's depth does not change.
        transform()->SetPosition({at.x, at.y, here.z});
    }
}

void ExperienceBehaviour::CancelActivities() {
    if (auto* petting = LoveBehaviour::instance.Get()) petting->FinishEvents();
    // The assigned reference comes first; the shared instance is used only when there is none.
    if (auto* feeding = hungBehRef.Get())
        feeding->Finish();
    else if (auto* any = HungerBehaviour::instance.Get())
        any->Finish();
    if (auto* shower = CleanBehaviour::instance.Get()) shower->FinishEvents();
}

// Hunger particles and dirt are switched off by age, so this has to run before the age is raised.
void ExperienceBehaviour::CancelOtherAnimations() {
    Animate("Sad", false);
    Animate("Hungry", false);
    const int age = currentAge();
    if (auto* timer = HungerTimer::instance.Get()) timer->EnableHungerParticles(age, false);
    if (auto* clean = CleanTimer::instance.Get()) {
        if (auto* showerhead = clean->showerhead.Get()) showerhead->TurnOnDirt(age, false);
    }
    CancelActivities();
}

void ExperienceBehaviour::TurnOnDarkEvolveSteps() { ShowAll(evolve.evolutionStepsDark, true); }
void ExperienceBehaviour::TurnOffDarkEvolveSteps() { ShowAll(evolve.evolutionStepsDark, false); }
void ExperienceBehaviour::TurnOffEvolveSteps() { ShowAll(evolve.evolutionSteps, false); }

void ExperienceBehaviour::CallColorBreak() {
    if (auto* portrait = bar.evoStrongestAnimator.Get()) {
        // Cleared before the trigger, so the animator already has 0 when it reacts to Loss.
        portrait->SetInteger("CrackCount", 0);
        portrait->SetTrigger("Loss");
    }
}

} // namespace game
