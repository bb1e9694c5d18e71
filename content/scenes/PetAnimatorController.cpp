/*
 * Builds the pet's animator controller in code: parameters first, then states whose curves move,
 * turn or squash the "Body" child, then the transitions between them. Other code only sets a
 * trigger or a flag; an any-state transition picks the matching state, and every state other than
 * "Idle" has its own way back to it. Each curve starts and ends on the same value, so a loop
 * repeats without a jump.
 */
#include "content/scenes/PetAnimatorController.h"

#include "engine/anim/AnimatorController.h"
#include "engine/core/AnimationCurve.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace content {
namespace {

using engine::AnimationCurve;
using engine::Keyframe;

const std::string kBody = "Body";

// A looping curve through evenly spaced values over `seconds`.
AnimationCurve Wave(float seconds, std::initializer_list<float> values) {
    std::vector<Keyframe> keys;
    // Needs at least two values, since n values span n - 1 gaps: five over 2.4 s give a step of
    // 0.6 and keys at 0, 0.6, 1.2, 1.8 and 2.4.
    const float step = seconds / static_cast<float>(values.size() - 1);
    float t = 0.f;
    for (float v : values) {
        keys.emplace_back(t, v);
        t += step;
    }
    return AnimationCurve(std::move(keys));
}

} // namespace

std::shared_ptr<engine::AnimatorController> MakePetAnimatorController() {
    auto c = std::make_shared<engine::AnimatorController>("Axolotl");
    for (const char* trigger : {"Tap", "Eat", "No", "Egg Tap"}) c->AddTrigger(trigger);
    // Of these flags only "Happy", "Sleep" and "Evolve" select a state below. "Happy" and "happy"
    // are separate entries, so keep the exact case when setting one.
    for (const char* flag : {"Sad", "Happy", "Hungry", "Love", "Wash", "Sleep", "Evolve", "Evolve 0", "Amazd Sadness",
                             "Move Y+", "Idle", "happy", "sad"})
        c->AddBool(flag);

    c->AddState("Idle", 2.4f, true)
        .AnimateLocalPosition(kBody, {}, Wave(2.4f, {0.f, 0.08f, 0.f, -0.06f, 0.f}))
        .AnimateLocalScale(kBody, Wave(2.4f, {1.f, 1.02f, 1.f, 0.99f, 1.f}), Wave(2.4f, {1.f, 0.98f, 1.f, 1.01f, 1.f}));
    // Width and height move against each other, so the body seems to keep its volume: widest at
    // 1.18 while it is flattest at 0.8.
    c->AddState("Tap", 0.35f)
        .AnimateLocalScale(kBody, Wave(0.35f, {1.f, 1.18f, 0.94f, 1.f}), Wave(0.35f, {1.f, 0.8f, 1.06f, 1.f}));
    c->AddState("Happy", 0.8f, true)
        .AnimateRotation(kBody, Wave(0.8f, {0.f, 8.f, 0.f, -8.f, 0.f}))
        .AnimateLocalPosition(kBody, {}, Wave(0.8f, {0.f, 0.12f, 0.f, 0.12f, 0.f}));
    c->AddState("Eat", 0.9f)
        .AnimateLocalScale(kBody, Wave(0.9f, {1.f, 1.06f, 0.96f, 1.06f, 0.96f, 1.f}), Wave(0.9f, {1.f, 0.92f, 1.04f, 0.92f, 1.04f, 1.f}));
    c->AddState("No", 0.6f).AnimateLocalPosition(kBody, Wave(0.6f, {0.f, -0.1f, 0.1f, -0.1f, 0.1f, 0.f}));
    // These curves never pass through the rest pose: the body stays sunk by 0.1 to 0.15 and
    // slightly flattened for as long as the state lasts.
    c->AddState("Sleep", 3.f, true)
        .AnimateLocalPosition(kBody, {}, Wave(3.f, {-0.15f, -0.1f, -0.15f}))
        .AnimateLocalScale(kBody, Wave(3.f, {1.04f, 1.06f, 1.04f}), Wave(3.f, {0.94f, 0.96f, 0.94f}));
    c->AddState("Evolve", 0.3f, true).AnimateLocalPosition(kBody, Wave(0.3f, {0.f, 0.04f, -0.04f, 0.f}));
    c->AddState("Egg Tap", 0.3f)
        .AnimateRotation(kBody, Wave(0.3f, {0.f, 10.f, -10.f, 0.f}));
    c->SetDefaultState("Idle");

    // One-shots return to idle; flags hold their state while set.
    for (const char* shot : {"Tap", "Eat", "No", "Egg Tap"}) {
        // A new trigger may restart its own state, so a quick second tap plays the squash again
        // from the start.
        c->AddAnyStateTransition(shot).When(shot).ToSelf(true);
        c->AddTransition(shot, "Idle").ExitTime(1.f);
    }
    for (const auto& [flag, state] : std::initializer_list<std::pair<const char*, const char*>>{
             {"Happy", "Happy"}, {"Sleep", "Sleep"}, {"Evolve", "Evolve"}}) {
        // The flag stays set while the state plays; if the state could re-enter itself, it would
        // keep restarting and never get past its first moments.
        c->AddAnyStateTransition(state).When(flag).ToSelf(false);
        c->AddTransition(state, "Idle").WhenNot(flag);
    }
    return c;
}

} // namespace content
