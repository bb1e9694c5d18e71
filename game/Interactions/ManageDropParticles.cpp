/*
 * Turns the held pointer into falling drops and drops that hit the pet into refills. Update starts
 * the stream on a press, moves it while held and stops it on a lift, which also starts the wait
 * that closes the shower through CleanBehaviour. OnParticleTrigger handles the hits: each drop
 * fades dirt, but a refill needs canParticle, which Update grants on a one-second clock and the
 * first paying drop uses up.
 */
#include "game/Interactions/ManageDropParticles.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

#include "game/Interactions/CleanBehaviour.h"
#include "game/Interactions/ShowerheadBehaviour.h"
#include "game/Needs/CleanTimer.h"
#include "game/Particles/ParticleManager.h"
#include "game/Pet/PetBehaviour.h"
#include "game/Pet/SpriteController.h"
#include "game/Tutorial/FirstTutorial.h"
#include "game/Tutorial/TutorialManager.h"

namespace game {
namespace {
void Wash(bool on) {
    if (auto* sprites = SpriteController::instance.Get()) sprites->ChangeAnimationTo("Wash", on);
}

// Uses the timer wired to the shower, or the shared CleanTimer instance when the shower or its
// timer is absent.
void AddClean(int points) {
    auto* clean = CleanBehaviour::instance.Get();
    auto* timer = clean ? clean->cleanTimer.Get() : nullptr;
    NeedTimer::AddValueTo(timer ? timer : CleanTimer::instance.Get(), CleanTimer::timerString, points);
}
} // namespace

void ManageDropParticles::StopParticles() {
    if (auto* p = ps.Get()) p->Stop();
}

// Keeps the stream dry after enabling until the pointer is pressed.
void ManageDropParticles::OnEnable() { StopParticles(); }

void ManageDropParticles::Update() {
    const float now = engine::Time::time();
    // Grants do not pile up: after five seconds without a hit there is still just one refill
    // waiting.
    if (now > LastStickerTrigger) {
        canParticle = true;
        LastStickerTrigger = now + 1.0f;
    }
    if (engine::Input::GetMouseButtonDown(0)) {
        // A lift leaves the end clip in this same source, so the start clip has to be put back
        // before Play.
        if (auto* s = startLoop.Get()) s->clip = startLoopClip;
        if (auto* p = ps.Get()) p->Play();
        if (auto* s = startLoop.Get()) s->Play();
        if (auto* l = loop.Get()) l->Play();
    }
    if (engine::Input::GetMouseButton(0)) {
        if (auto* cam = engine::Camera::main()) {
            const engine::Vector3 pointer = engine::Input::mousePosition();
            // The pointer steers only sideways. Height comes from the pet, so with the pet at 2
            // and an offset of 6 the stream sits at 8 however high the finger is; depth matches
            // the shower head's.
            const float x = cam->ScreenToWorldPoint(engine::Vector3{pointer.x, pointer.y, cam->nearClipPlane}).x;
            const float z = cam->ScreenToWorldPoint(engine::Vector3{pointer.x, pointer.y, cam->nearClipPlane}).z +
                            ShowerheadBehaviour::depthAboveNearPlane;
            const auto* pet = PetBehaviour::instance.Get();
            const float y = (pet ? pet->transform()->position().y : 0.0f) + offset;
            transform()->SetPosition(engine::Vector3{x, y, z});
        }
    }
    if (engine::Input::GetMouseButtonUp(0)) {
        // Each lift starts its own close; pressing again does not cancel it.
        StartCoroutine(CloseSequence());
        Wash(false);
        if (auto* s = startLoop.Get()) s->clip = endLoopClip;
        StopParticles();
        if (auto* l = loop.Get()) l->Stop();
    }
}

engine::Routine ManageDropParticles::CloseSequence() {
    co_await engine::WaitForSeconds(closeSeconds);
    if (auto* clean = CleanBehaviour::instance.Get()) clean->Finish();
}

void ManageDropParticles::OnParticleTrigger() {
    auto* p = ps.Get();
    if (!p) return;
    // Fills enter with the drops that have just entered the pet's collider. They are edited as
    // copies and take effect only through SetTriggerParticles at the end.
    const int count = p->GetTriggerParticles(engine::ParticleSystemTriggerEventType::Enter, enter);
    if (count <= 0) return;
    const bool tutorial = !TutorialManager::IsFirstTutorialDone();
    auto* clean = CleanBehaviour::instance.Get();
    auto* head = showerheadBehaviour.Get();
    for (auto& drop : enter) {
        // Cuts the drop's life short, so it vanishes soon after touching the pet.
        drop.remainingLifetime = hitLifetime;
        if (canParticle) {
            Wash(true);
            const float gain = clean ? clean->cleanGain : 10.0f;
            // cleanGain only decides the case; the points are separate constants. With the default
            // 10, a value of 89 gets a normal refill, while 90 reaches 100 and takes the final
            // top-up, which pays no sticker.
            if (CleanBehaviour::cleanValue() + gain < 100.0f) {
                AddClean(tutorial ? CleanBehaviour::tutorialCleanPoints : CleanBehaviour::cleanPoints);
                ParticleManager::SpawnExperienceOrCredit(1.0f);
            } else {
                AddClean(100);
                FirstTutorial::Play(eTutorialStep::TURN_OFF_SHOWER);
            }
            canParticle = false;
        }
        if (head) {
            // Set before each fade because FadeDirtOnce subtracts it. Opaque dirt lasts about ten
            // drops, or about five in the tutorial.
            head->cleanValue = tutorial ? tutorialDirtPerDrop : dirtPerDrop;
            head->FadeDirtOnce();
        }
    }
    p->SetTriggerParticles(engine::ParticleSystemTriggerEventType::Enter, enter);
}

} // namespace game
