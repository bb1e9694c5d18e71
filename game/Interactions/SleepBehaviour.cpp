/*
 * Switches the pet between asleep and awake and pays for the time slept. Trigger is a toggle: it
 * starts two coroutines, one raising the SLEEP stat each tick and one paying experience every
 * second tick, or calls Finish if the pet already sleeps. The normal drain is stopped by the
 * listener added in Start and started again by Finish, so each sleep must end through Finish.
 */
#include "game/Interactions/SleepBehaviour.h"

#include "engine/core/ProcessReset.h"

#include "game/Needs/SleepTimer.h"
#include "game/Particles/ParticleManager.h"
#include "game/Pet/AxolotlEvolution.h"
#include "game/Pet/AxolotlStats.h"
#include "game/Pet/PetBehaviour.h"
#include "game/Pet/SpriteController.h"
#include "game/Tutorial/TutorialManager.h"

namespace game {
namespace {
engine::ProcessResetRegistration reset{"SleepBehaviour", [] { SleepBehaviour::instance.Reset(); }};

void SleepFlag(bool on) {
    if (auto* sprites = SpriteController::instance.Get()) sprites->ChangeAnimationTo("Sleep", on);
}
} // namespace

float SleepBehaviour::sleepValue() { return AxolotlStats::GetStat(eAxolotlStat::SLEEP); }

void SleepBehaviour::SetSleepValue(float value) { AxolotlStats::SetStat(eAxolotlStat::SLEEP, value); }

void SleepBehaviour::Start() {
    // Replaces any earlier instance, unlike the other care actions, which keep the first.
    instance = this;
    // The scene's binding: the drain would otherwise eat every gain, so it rests while the pet
    // sleeps; waking restarts it.
    onTriggerSleepEvent.AddListener([self = engine::Handle<SleepBehaviour>(this)] {
        // The listener holds a handle instead of the raw pointer, so it does nothing once the
        // component is gone.
        if (auto* sleep = self.Get()) {
            if (auto* timer = sleep->sleepTimer.Get()) timer->StopSleepLoop();
        }
    });
}

void SleepBehaviour::Trigger() {
    if (isSleeping) {
        Finish();
        return;
    }
    // Set before the coroutines start, since both loop only while it is true.
    isSleeping = true;
    StartCoroutine(SleepGain());
    StartCoroutine(ExperiencePayout());
    if (auto* light = nightLight.Get()) light->SetActive(true);
    onTriggerSleepEvent.Invoke();
    SleepFlag(true);
}

engine::Routine SleepBehaviour::SleepGain() {
    while (isSleeping) {
        const float next = sleepValue() + sleepGain;
        // Caps the stat at 100: with a gain of 5, a value of 98 ends at 100, not 103. The first
        // gain comes at once, before any wait.
        SetSleepValue(next < 100.0f ? next : 100.0f);
        co_await engine::WaitForSeconds(sleepTick);
    }
}

engine::Routine SleepBehaviour::ExperiencePayout() {
    while (isSleeping) {
        // Waits before paying, so a sleep shorter than two ticks earns no experience.
        co_await engine::WaitForSeconds(2.0f * sleepTick);
        if (auto* particles = ParticleManager::instance.Get()) {
            const auto* pet = PetBehaviour::instance.Get();
            const engine::Vector3 from = pet ? pet->transform()->position() : transform()->position();
            std::shared_ptr<engine::Sprite> sprite =
                particles->ParticleSprites.empty() ? nullptr : particles->ParticleSprites.front();
            // Index 3 needs at least four colours in the list; a shorter one falls back to white.
            const engine::Color color =
                particles->particleColors.size() > 3 ? particles->particleColors[3] : engine::Color::white();
            // Flights can outlast this component, so their callback goes through a handle and pays
            // only while it still exists.
            engine::Handle<SleepBehaviour> self(this);
            particles->SpawnBunch(payoutParticles, from, sprite, eParticleTarget::expBar, color, payoutInterval, {},
                                  [self] {
                                      if (auto* sleep = self.Get()) sleep->AddSleep();
                                  });
        } else {
            // No flights to show: pay what the bunch's flights would have paid, so nothing is lost.
            for (int i = 0; i + 1 < payoutParticles; ++i) AddSleep();
        }
        // During the first tutorial this counts payouts, whether or not flights were shown.
        if (!TutorialManager::IsFirstTutorialDone()) ++subTutorialStep;
    }
}

// Listeners are told first, while isSleeping is still true. Stopping the coroutines ends a payout
// wait midway, so the unfinished interval pays nothing.
void SleepBehaviour::Finish() {
    onFinishSleepEvent.Invoke();
    if (auto* light = nightLight.Get()) light->SetActive(false);
    isSleeping = false;
    StopAllCoroutines();
    // Restarts the drain that the listener from Start stopped when the pet fell asleep.
    if (auto* timer = sleepTimer.Get()) timer->StartSleepLoop();
    SleepFlag(false);
}

void SleepBehaviour::ChangePos() {
    // The pet is sent to the floor position only when both exist.
    if (auto* pet = PetBehaviour::instance.Get(); pet && floorPos) pet->newPos = floorPos->position();
    isSleeping = true;
}

// One call pays for one particle, so a bunch's experience grows with its size.
void SleepBehaviour::AddSleep() { AxolotlEvolution::AddExp(expPerParticle); }

} // namespace game
