/*
 * A fixture that builds its scene in SetUp and gives derived tests helpers to drive it: pointer
 * input aimed through the camera, a list of the sounds playing, and start dates set in the past.
 * Time hangs on base_, which SetUp gives to both fake clocks and StartedAgo counts back from. The
 * helpers use the camera, audio and pet pointers, so they work only after SetUp has run.
 */
#pragma once
// A small main scene for the care actions and the first tutorial: a camera, the pet with its
// collider and animator, the sound effects, the need timers and the care components. Header
// only; tests build what they need from it.
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

#include "game/Audio/AudioManager.h"
#include "game/Pet/PetBehaviour.h"
#include "game/Pet/SpriteController.h"
#include "game/Time/DateEvents.h"

#include "support/HeadlessFixture.h"

#include <string>
#include <vector>

namespace game::test {

class CareSceneTest : public engine::test::HeadlessTest {
protected:
    static constexpr int petLayer = 8;

    void SetUp() override {
        // Must come first: it resets the process, installs the fakes and makes the active scene
        // that the objects below are created in.
        HeadlessTest::SetUp();
        // Both clocks get the same instant, so trusted and device time agree at the start.
        fakes().trustedClock->Set(base_);
        fakes().deviceClock->Set(base_);
        engine::Screen::SetResolution(540, 960);
        auto* cam = engine::GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->transform()->SetPosition({0.f, 0.f, -10.f});
        camera_ = cam->AddComponent<engine::Camera>();
        MakeAudio();
        MakePet();
    }

    void MakeAudio() {
        auto* go = engine::GameObject::Create("Audio");
        audio_ = go->AddComponent<AudioManager>();
        for (int i = 0; i < eSoundClipsCount; ++i) {
            // Clip i carries index i, which lets SoundsPlaying turn a playing clip back into its
            // eSoundClips value.
            audio_->Clips.push_back(engine::AudioClip::CreateSilent("clip" + std::to_string(i), 1.0f, i));
        }
    }

    void MakePet() {
        auto controller = std::make_shared<engine::AnimatorController>("Pet");
        for (const char* trigger : {"Tap", "Eat", "No", "Egg Tap"}) controller->AddTrigger(trigger);
        // "Happy" and "happy", like "Sad" and "sad", are listed as separate flags, so the spelling
        // counts.
        for (const char* flag : {"Sad", "Happy", "Hungry", "Love", "Wash", "Sleep", "happy", "sad"})
            controller->AddBool(flag);
        controller->AddState("Idle");
        pet_ = engine::GameObject::Create("Axolotl");
        pet_->layer = petLayer;
        pet_->AddComponent<engine::BoxCollider2D>(engine::Vector2{2.f, 2.f});
        anim_ = pet_->AddComponent<engine::Animator>(controller);
        pet_->AddComponent<SpriteController>()->petAnim = anim_;
        // Added last, when the collider, the animator and the sprite controller are already on the
        // object.
        pet_->AddComponent<PetBehaviour>();
    }

    // Screen point over a world point.
    engine::Vector2 ScreenAt(engine::Vector3 world) const {
        const engine::Vector3 s = camera_->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    engine::Vector2 OnPet() const { return ScreenAt(pet_->transform()->position()); }
    // Three units away on both axes is outside the pet's 2 by 2 collider, so a press here misses
    // it.
    engine::Vector2 BesidePet() const {
        return ScreenAt(pet_->transform()->position() + engine::Vector3{3.f, 3.f, 0.f});
    }

    void Press(engine::Vector2 at) { engine::Input::InjectPointerDown(0, at); }
    void Lift(engine::Vector2 at) { engine::Input::InjectPointerUp(0, at); }
    // Takes two frames, one after the press and one after the lift, so the game sees the two in
    // separate frames. The default point is close to a corner of the 540 by 960 screen.
    void Tap(engine::Vector2 at = {10.f, 10.f}) {
        Press(at);
        Step(1);
        Lift(at);
        Step(1);
    }

    // The effects playing now (each clip lasts one second).
    std::vector<eSoundClips> SoundsPlaying() {
        // A clip playing on two sources is listed twice; the order is that of the sources, not of
        // their start.
        std::vector<eSoundClips> out;
        for (auto* s : audio_->gameObject()->GetComponents<engine::AudioSource>()) {
            if (s->isPlaying() && s->clip) out.push_back(static_cast<eSoundClips>(s->clip->index));
        }
        return out;
    }

    void StartedAgo(const std::string& name, double seconds) {
        // With base_ at 12:00:00, 90 seconds stores 11:58:30. It counts from base_ even if frames
        // have been stepped or the clocks moved since.
        DateEvents::UpdateDatePair(name, base_.AddSeconds(-seconds));
    }

    engine::DateTime base_{2026, 3, 5, 12, 0, 0, engine::DateTimeKind::Local};
    engine::Camera* camera_ = nullptr;
    AudioManager* audio_ = nullptr;
    engine::GameObject* pet_ = nullptr;
    engine::Animator* anim_ = nullptr;
};

} // namespace game::test
