/*
 * Turns hand-written key tables into the pet's animator controller. Create adds a state for each
 * mood flag and each trigger, asks MoodMotion or ActionMotion for its curves, and lets Apply bind
 * them to the transform of that layer. Mood and action curves never drive the same transform, so a
 * one-shot's offset, scale and turn add to the mood through the parent and child instead of
 * overwriting it. Moods are picked by flags in the order of moodFlags, while one-shots start on a
 * trigger and return to the rest state by themselves.
 */
#include "content/anim/PetAnimator.h"

#include "engine/anim/AnimatorState.h"
#include "engine/anim/AnimatorStateTransition.h"
#include "engine/core/AnimationCurve.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace content::anim {
namespace {

using engine::AnimationCurve;
using engine::AnimatorState;

// A smooth curve through (time, value) pairs; flat tangents give an easy swing at each key.
AnimationCurve K(std::initializer_list<std::pair<float, float>> keys) {
    std::vector<engine::Keyframe> out;
    for (const auto& [t, v] : keys) out.emplace_back(t, v);
    return AnimationCurve(std::move(out));
}

// String copies of the header's paths, since Apply takes a std::string.
const std::string kMood{PetAnimator::moodPath};
const std::string kAction{PetAnimator::actionPath};

// The tables below fill this by position, so reordering the members would silently turn, say, a
// scale curve into a rotation. An empty curve stands for a channel the motion has no keys for.
struct Motion {
    AnimationCurve x, y, scaleX, scaleY, rotation;
};

// Binds one motion to the transform at path, which is kMood for moods and kAction for one-shots.
// Position and scale are handed over even when their curves are empty; rotation is bound only when
// it has keys, so Tap or Eat gets no rotation curve.
void Apply(AnimatorState& s, const std::string& path, const Motion& m) {
    s.AnimateLocalPosition(path, m.x, m.y);
    s.AnimateLocalScale(path, m.scaleX, m.scaleY);
    if (m.rotation.length() > 0) s.AnimateRotation(path, m.rotation);
}

// Mood states loop; every curve starts and ends on the same value so the loop is seamless.
Motion MoodMotion(std::string_view state) {
    // The names compared here are state names as StateOf returns them, not flags. A name with no
    // case falls through to the swimming motion at the end, which is how "Swim" gets its curves; a
    // misspelt state would swim as well.
    if (state == "Idle")
        return {{}, K({{0, 0}, {1, 0.08f}, {2, 0}}), K({{0, 1}, {2, 1}}), K({{0, 1}, {2, 1}}), K({{0, 0}, {2, 0}})};
    if (state == "Happy")
        return {{},
                K({{0, 0}, {0.2f, 0.25f}, {0.4f, 0}, {0.6f, 0.25f}, {0.8f, 0}}),
                K({{0, 1}, {0.4f, 1.04f}, {0.8f, 1}}),
                K({{0, 1}, {0.4f, 0.96f}, {0.8f, 1}}),
                K({{0, 0}, {0.2f, 6}, {0.4f, 0}, {0.6f, -6}, {0.8f, 0}})};
    if (state == "Happy Face")
        return {{},
                K({{0, 0}, {0.8f, 0.12f}, {1.6f, 0}}),
                K({{0, 1}, {0.8f, 1.03f}, {1.6f, 1}}),
                K({{0, 1}, {0.8f, 1.03f}, {1.6f, 1}}),
                K({{0, 0}, {1.6f, 0}})};
    // A loop needs equal ends, not zero ends: this one rests at -0.1 and dips to -0.16, with a
    // constant tilt of -3, so the droop lasts as long as the mood does.
    if (state == "Sad")
        return {{},
                K({{0, -0.1f}, {1.5f, -0.16f}, {3, -0.1f}}),
                K({{0, 1.02f}, {3, 1.02f}}),
                K({{0, 0.94f}, {1.5f, 0.92f}, {3, 0.94f}}),
                K({{0, -3}, {3, -3}})};
    if (state == "Sad Face")
        return {{},
                K({{0, -0.05f}, {1.5f, -0.08f}, {3, -0.05f}}),
                K({{0, 1}, {3, 1}}),
                K({{0, 0.97f}, {3, 0.97f}}),
                K({{0, 0}, {3, 0}})};
    if (state == "Hungry")
        return {{},
                K({{0, -0.05f}, {1, -0.1f}, {2, -0.05f}}),
                K({{0, 1}, {2, 1}}),
                K({{0, 0.97f}, {2, 0.97f}}),
                K({{0, 0}, {1, -8}, {2, 0}})};
    if (state == "Love")
        return {{},
                K({{0, 0}, {0.3f, 0.06f}, {0.6f, 0}}),
                K({{0, 1}, {0.3f, 1.06f}, {0.6f, 1}}),
                K({{0, 1}, {0.3f, 1.06f}, {0.6f, 1}}),
                K({{0, 0}, {0.15f, 10}, {0.3f, 0}, {0.45f, -10}, {0.6f, 0}})};
    // The y curve is flat, but its last key at 0.4 is what MoodLength reads as the length of the
    // shake.
    if (state == "Wash")
        return {K({{0, 0}, {0.1f, 0.08f}, {0.2f, 0}, {0.3f, -0.08f}, {0.4f, 0}}), K({{0, 0}, {0.4f, 0}}),
                K({{0, 1}, {0.4f, 1}}), K({{0, 1}, {0.4f, 1}}),
                K({{0, 0}, {0.1f, 3}, {0.2f, 0}, {0.3f, -3}, {0.4f, 0}})};
    if (state == "Sleep")
        return {{},
                K({{0, -0.2f}, {2, -0.25f}, {4, -0.2f}}),
                K({{0, 1.04f}, {2, 1.06f}, {4, 1.04f}}),
                K({{0, 0.92f}, {2, 0.96f}, {4, 0.92f}}),
                K({{0, 8}, {4, 8}})};
    // Both evolve flags keep a state of their own and only share the curves.
    if (state == "Evolve" || state == "Evolve 0")
        return {{},
                K({{0, 0.1f}, {0.5f, 0.2f}, {1, 0.1f}}),
                K({{0, 1}, {0.5f, 1.12f}, {1, 1}}),
                K({{0, 1}, {0.5f, 1.12f}, {1, 1}}),
                K({{0, 0}, {0.25f, 4}, {0.75f, -4}, {1, 0}})};
    if (state == "Dance")
        return {K({{0, 0}, {0.25f, 0.2f}, {0.5f, 0}, {0.75f, -0.2f}, {1, 0}}),
                K({{0, 0}, {0.25f, 0.1f}, {0.5f, 0}, {0.75f, 0.1f}, {1, 0}}), K({{0, 1}, {1, 1}}), K({{0, 1}, {1, 1}}),
                K({{0, 0}, {0.25f, -12}, {0.5f, 0}, {0.75f, 12}, {1, 0}})};
    if (state == "Amazed Sadness")
        return {{},
                K({{0, 0.05f}, {0.6f, 0.08f}, {1.2f, 0.05f}}),
                K({{0, 0.96f}, {1.2f, 0.96f}}),
                K({{0, 1.05f}, {0.6f, 1.08f}, {1.2f, 1.05f}}),
                K({{0, -4}, {1.2f, -4}})};
    // Swimming.
    return {{},
            K({{0, 0}, {0.5f, 0.1f}, {1, 0}}),
            K({{0, 1}, {0.5f, 0.97f}, {1, 1}}),
            K({{0, 1}, {0.5f, 1.03f}, {1, 1}}),
            K({{0, 0}, {0.25f, 4}, {0.75f, -4}, {1, 0}})};
}

// Takes the loop length from the last key of the y curve, so a mood needs y keys even if it
// doesn't move vertically, and its other curves should end at the same time. Sleep ends at 4 and
// loops every 4 seconds; a mood without y keys would get 1.
float MoodLength(std::string_view state) {
    const Motion m = MoodMotion(state);
    return m.y.keys().empty() ? 1.f : m.y.keys().back().time;
}

// One-shots end at rest (no offset, scale 1, no turn) so the action layer leaves nothing behind.
struct Action {
    // Written by hand beside the curves and not derived from them, unlike a mood's length. Keep it
    // equal to the last key time, or the state ends before its curves reach rest or lingers after
    // them.
    float length;
    Motion motion;
};

// Looks up a one-shot by trigger name, which is also the name of its state.
Action ActionMotion(std::string_view trigger) {
    // Squash and stretch: at 0.1 the body is 1.2 wide and 0.8 high, at 0.25 it rebounds to 0.95 by
    // 1.05, and at 0.4 it is back at 1.
    if (trigger == "Tap")
        return {0.4f,
                {{},
                 K({{0, 0}, {0.4f, 0}}),
                 K({{0, 1}, {0.1f, 1.2f}, {0.25f, 0.95f}, {0.4f, 1}}),
                 K({{0, 1}, {0.1f, 0.8f}, {0.25f, 1.05f}, {0.4f, 1}}),
                 {}}};
    if (trigger == "Eat")
        return {1.f,
                {{},
                 K({{0, 0}, {0.5f, -0.04f}, {1, 0}}),
                 K({{0, 1}, {0.2f, 1.06f}, {0.4f, 0.98f}, {0.6f, 1.06f}, {0.8f, 0.98f}, {1, 1}}),
                 K({{0, 1}, {0.2f, 0.9f}, {0.4f, 1.05f}, {0.6f, 0.9f}, {0.8f, 1.05f}, {1, 1}}),
                 {}}};
    if (trigger == "No")
        return {0.8f, {{}, {}, {}, {}, K({{0, 0}, {0.15f, 12}, {0.35f, -12}, {0.55f, 12}, {0.8f, 0}})}};
    if (trigger == "Egg Tap")
        return {0.5f,
                {{},
                 {},
                 K({{0, 1}, {0.1f, 1.08f}, {0.5f, 1}}),
                 K({{0, 1}, {0.1f, 0.92f}, {0.5f, 1}}),
                 K({{0, 0}, {0.1f, 10}, {0.25f, -10}, {0.4f, 5}, {0.5f, 0}})}};
    if (trigger == "Shock")
        return {0.6f,
                {{},
                 K({{0, 0}, {0.15f, 0.3f}, {0.6f, 0}}),
                 K({{0, 1}, {0.15f, 1.1f}, {0.6f, 1}}),
                 K({{0, 1}, {0.15f, 1.1f}, {0.6f, 1}}),
                 {}}};
    if (trigger == "Bubble Pop")
        return {0.5f,
                {{},
                 K({{0, 0}, {0.2f, 0.2f}, {0.5f, 0}}),
                 K({{0, 1}, {0.2f, 1.08f}, {0.5f, 1}}),
                 K({{0, 1}, {0.2f, 1.08f}, {0.5f, 1}}),
                 {}}};
    if (trigger == "Celebrate")
        return {0.8f,
                {{},
                 K({{0, 0}, {0.2f, 0.3f}, {0.4f, 0}, {0.6f, 0.3f}, {0.8f, 0}}),
                 {},
                 {},
                 K({{0, 0}, {0.2f, 15}, {0.4f, 0}, {0.6f, -15}, {0.8f, 0}})}};
    if (trigger == "DanceUp") return {0.5f, {{}, K({{0, 0}, {0.2f, 0.3f}, {0.5f, 0}}), {}, {}, {}}};
    if (trigger == "DanceDown")
        return {0.5f,
                {{},
                 K({{0, 0}, {0.2f, -0.2f}, {0.5f, 0}}),
                 K({{0, 1}, {0.2f, 1.1f}, {0.5f, 1}}),
                 K({{0, 1}, {0.2f, 0.85f}, {0.5f, 1}}),
                 {}}};
    if (trigger == "DanceLeft")
        return {0.5f, {K({{0, 0}, {0.2f, -0.3f}, {0.5f, 0}}), {}, {}, {}, K({{0, 0}, {0.2f, 10}, {0.5f, 0}})}};
    // DanceRight, and any trigger without a case above. It mirrors DanceLeft: the same times with
    // the signs of x and rotation swapped.
    return {0.5f, {K({{0, 0}, {0.2f, 0.3f}, {0.5f, 0}}), {}, {}, {}, K({{0, 0}, {0.2f, -10}, {0.5f, 0}})}};
}

} // namespace

// Maps the flags whose state has another name; the rest name their state directly. "happy" and
// "Happy" differ only in case but lead to different states. An unmapped flag comes back as the
// same view, so the result lives only as long as the caller's characters.
std::string_view PetAnimator::StateOf(std::string_view flag) {
    if (flag == "happy") return "Happy Face";
    if (flag == "sad") return "Sad Face";
    if (flag == "Move Y+") return "Swim";
    if (flag == "Amazd Sadness") return "Amazed Sadness";
    return flag;
}

std::shared_ptr<engine::AnimatorController> PetAnimator::Create() {
    auto ctrl = std::make_shared<engine::AnimatorController>("Pet");
    for (auto t : triggers) ctrl->AddTrigger(std::string(t));
    for (auto f : moodFlags) ctrl->AddBool(std::string(f));
    ctrl->AddBool(std::string(idleFlag));

    // Moods on the base layer.
    ctrl->layer(0).name = "Mood";
    // Idle has no entry in moodFlags, so it is added by hand, ahead of the loop whose return
    // transitions lead to it.
    Apply(ctrl->AddState(std::string(idleState), MoodLength("Idle"), true), kMood, MoodMotion("Idle"));
    for (std::size_t i = 0; i < moodFlags.size(); ++i) {
        const std::string flag{moodFlags[i]};
        const std::string state{StateOf(flag)};
        // Flags that map to the same state would share it instead of adding it twice.
        if (!ctrl->FindState(state)) Apply(ctrl->AddState(state, MoodLength(state), true), kMood, MoodMotion(state));
        // ToSelf(false) keeps a mood from re-entering itself, and so restarting, while its flag
        // stays on.
        auto& in = ctrl->AddAnyStateTransition(state).When(flag).ToSelf(false);
        // This builds the priority: flag i must be on and every flag before it off. Sleep, at
        // index 2, needs Evolve and Evolve 0 off, so at most one of these transitions can hold at
        // a time, and reordering moodFlags changes which mood wins.
        for (std::size_t j = 0; j < i; ++j) in.WhenNot(std::string(moodFlags[j]));
        // Watches only the mood's own flag. When a flag of higher priority comes on, the any-state
        // transition above makes the change instead.
        ctrl->AddTransition(state, std::string(idleState)).WhenNot(flag).Duration(0.15f);
    }
    ctrl->SetDefaultState(std::string(idleState));

    // One-shots on their own layer, over whatever mood plays.
    auto& actions = ctrl->AddLayer("Action");
    actions.states.push_back({});
    actions.states.back().name = std::string(noActionState);
    actions.states.back().loop = true;
    // Holds the rest pose, so a one-shot cut between frames leaves no residue.
    Apply(actions.states.back(), kAction,
          {K({{0, 0}, {1, 0}}), K({{0, 0}, {1, 0}}), K({{0, 1}, {1, 1}}), K({{0, 1}, {1, 1}}), K({{0, 0}, {1, 0}})});
    actions.defaultState = std::string(noActionState);
    for (auto t : triggers) {
        const Action a = ActionMotion(t);
        AnimatorState s;
        s.name = std::string(t);
        s.length = a.length;
        Apply(s, kAction, a.motion);
        actions.states.push_back(std::move(s));
        // The way in leaves its source state unset and depends on the trigger alone, so it isn't
        // tied to the rest state.
        engine::AnimatorStateTransition in;
        in.destinationState = std::string(t);
        in.When(std::string(t));
        actions.transitions.push_back(std::move(in));
        engine::AnimatorStateTransition out;
        out.sourceState = std::string(t);
        out.destinationState = std::string(noActionState);
        // Exit time 1 is the end of the state's length, so the one-shot plays through once and
        // needs no condition to return to rest.
        out.ExitTime(1.f);
        actions.transitions.push_back(std::move(out));
    }
    return ctrl;
}

} // namespace content::anim
