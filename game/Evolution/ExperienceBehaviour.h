#pragma once
// The pet's growth: the experience bar, the threshold of each age, the evolve button, the
// ten-tap sequences that hatch an egg or evolve a pet, the reveal and the raise of the age.
// Only the age, the experience and "GetNewEgg" are stored; an evolution cut short by closing the
// app resumes with the button lit, an egg resumes with experience 0.
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerSnapshot.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Slider.h"

#include "game/Pet/eAxolotlAge.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace game {

class HungerBehaviour;
class ReleaseEvent;

class ExperienceBehaviour : public engine::MonoBehaviour {
public:
    using Thresholds = std::array<float, eAxolotlAgeCount>;
    using ExperienceEvent = engine::Event<>;
    using EvolutionEvent = engine::Event<eAxolotlAge>;

    static inline const std::string newEggKey = "GetNewEgg";
    static inline const std::string xpAdKey = "CanShowXPAD";
    static inline const std::string jellyAdKey = "CanShowMEDUSAD";
    static constexpr int tapsToEvolve = 10;
    static constexpr float eggTapExperience = 0.5f;

    // Cumulative experience at which each age is complete.
    static constexpr Thresholds tutorialExperienceNedded{5, 20, 30, 40, 0};
    static constexpr Thresholds _firstAxolotlGrow{5, 20, 60, 115, 0};
    static constexpr Thresholds _experienceTestingNedded{5, 25, 75, 145, 0};
    static constexpr Thresholds _experienceNedded{5, 25, 75, 145, 0};
    static inline bool testMode = true;

    // Set when the component starts.
    static inline engine::Handle<ExperienceBehaviour> instance;
    // Experience is accepted only while true.
    static inline bool canAdd = false;
    // The current age's threshold is reached (for ages past the egg: the evolve button is lit).
    static inline bool isExperienceComplete = false;
    // Raised when an evolution starts: every sticker out goes back unpaid.
    static ExperienceEvent& OnAvatarMode();
    // Raised with the new age after it is raised.
    static EvolutionEvent& OnEvolution();

    static int currentAge();
    static void SetCurrentAge(int age);
    static float experienceValue();
    static void SetExperienceValue(float value);
    // The row in force: the tutorial's, the first two axolotls', or the usual one.
    static const Thresholds& experienceNedded();
    static float ThresholdOf(int age);
    static bool IsExperienceFull();

    // An egg or an evolution sequence runs; the need timers skip their end look meanwhile.
    bool isEvolving = false;
    int timesTapped = 0;
    bool hasBabyActionSubscribed = false;
    bool ableToAnimEvo = false;
    bool freedomReady = false;

    // The pet's look per age.
    struct Stage {
        // One body object per age from EGG to ADULT.
        std::vector<engine::Handle<engine::GameObject>> bodies;
        engine::Handle<engine::SpriteRenderer> EggRenderer;
    } stage;
    // The experience bar and its portrait.
    struct Bar {
        engine::Handle<engine::Image> evoBarFill;
        engine::Handle<engine::Slider> evoBarSlider;
        engine::Handle<engine::Image> progressBar;
        std::vector<engine::Handle<engine::Image>> axolotlfaceProgressBar;
        engine::Handle<engine::Image> evoStrongestImage;
        engine::Handle<engine::Image> evoStrongestBackImage;
        engine::Handle<engine::Animator> evoStrongestAnimator;
    } bar;
    // The evolve button and the tap sequence's markers.
    struct Evolve {
        engine::Handle<engine::Button> evolutionButton;
        engine::Handle<engine::GameObject> evolutionButtonParticles;
        engine::Handle<engine::GameObject> evolveArrow;
        engine::Handle<engine::GameObject> evoBacklight;
        // Ten lit and ten dark tap markers.
        std::vector<engine::Handle<engine::GameObject>> evolutionSteps;
        std::vector<engine::Handle<engine::GameObject>> evolutionStepsDark;
    } evolve;
    // The reveal overlay and the release that follows adulthood.
    struct Reveal {
        engine::Handle<engine::GameObject> BFD;
        engine::Handle<engine::Transform> bfdBackground;
        engine::Handle<engine::Transform> bfdCenterTransform;
        engine::Handle<engine::GameObject> releaseObj;
        engine::Handle<ReleaseEvent> releaser;
        engine::Handle<engine::Animator> animTransition;
    } reveal;
    struct Sound {
        engine::Handle<engine::AudioSource> evolutionLoopSource;
        std::shared_ptr<engine::AudioClip> evolutionLoop;
        std::shared_ptr<engine::AudioClip> bfdLoop;
        std::shared_ptr<engine::AudioMixerSnapshot> evolutionSnap;
        std::shared_ptr<engine::AudioMixerSnapshot> closedBookSnap;
    } sound;
    // Offers that appear after releases.
    struct Stickers {
        engine::Handle<engine::GameObject> specialDealSticker;
        engine::Handle<engine::GameObject> specialhatSticker;
        engine::Handle<engine::GameObject> specialEggsSticker;
    } stickers;
    engine::Handle<HungerBehaviour> hungBehRef;

    void CheckAxolotlExperience();
    // Follows every experience change.
    void CheckEvolution(float experience);
    // Bound to the evolve button.
    void SetEvolutionState();
    // Raises the age and sets the new stage up (end of the reveal).
    void EvolveEvent();
    void SetEvolutionStage();
    void UpdateEvoBar();
    // Redraws the experience bar's portrait from the current type.
    void UpdateCurrentSticker();
    void CancelActivities();
    void CancelOtherAnimations();
    void TurnOnDarkEvolveSteps();
    void TurnOffDarkEvolveSteps();
    void TurnOffEvolveSteps();
    void ShowBody(eAxolotlAge age);
    void CallColorBreak();
    void UpdateEvoColor(int) {}

protected:
    void Start() override;

private:
    void OnEggTap(engine::PointerEventData& eventData);
    void TapEvolve(engine::PointerEventData& eventData);
    void SubscribeEggTap();
    void SetButtonLit(bool lit);
    void LightMarker(int index);
    void EmitTap(const engine::PointerEventData& eventData, float depth);
    void DrawStageBar(eAxolotlAge age);
    void PlayTapSound() const;
    engine::Routine Reveal();

    engine::Subscription expChange_;
    engine::Subscription stickerTap_;
    engine::Subscription eggTap_;
    engine::Subscription evolveTap_;
};

} // namespace game
