/*
 * Runs the state machine of one controller: it holds the parameter values and, per layer, the
 * current state with its normalized time, where 1 is one full pass. Advance moves each layer's
 * time, picks at most one transition, sends events and updates, and then switches state; Play
 * switches directly. Both report to an optional listener, which may call back in between. Names
 * are resolved through an index of pointers and positions that is rebuilt when the controller's
 * counts change. Values are stored at the same positions as the controller's parameters, so Reset
 * must run before they are read.
 */
#include "engine/anim/AnimatorPlayback.h"

#include "engine/anim/AnimationWarnings.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

using Type = AnimatorControllerParameterType;

// Keeps a zero-length state from dividing by zero; it completes in any positive step.
constexpr double kMinLength = 1e-3;

// Triggers are stored as bools; what sets them apart is that a transition clears them when it is
// taken.
bool IsBoolish(Type t) { return t == Type::Bool || t == Type::Trigger; }

} // namespace

AnimatorPlayback::AnimatorPlayback(std::shared_ptr<const AnimatorController> controller)
    : controller_(std::move(controller)) {
    Reset();
}

// Restores default values and start states but leaves the index alone, since that depends only on
// the controller. A default name that matches no state falls back to the first state, and a layer
// without states keeps a negative index, which the other methods skip.
void AnimatorPlayback::Reset() {
    values_.clear();
    layers_.clear();
    if (!controller_) return;
    for (auto& p : controller_->parameters) values_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
    for (auto& l : controller_->layers) {
        LayerRun run;
        run.state = l.StateIndex(l.defaultState);
        if (run.state < 0 && !l.states.empty()) run.state = 0;
        layers_.push_back(run);
    }
}

namespace {

// Controllers grow by adding parameters, states and transitions; a change of these counts
// makes the index again. (Conditions added to a transition already indexed are looked up by
// name: see ConditionParameter.)
std::size_t ShapeOf(const AnimatorController& c) {
    // With 2 parameters and 1 layer of 3 states and 2 transitions, h starts at 2000007, becomes
    // 1922006822 and is returned as 1922006823; one more transition gives 1922006824.
    std::size_t h = c.parameters.size() * 1000003u + c.layers.size();
    for (auto& l : c.layers) h = (h * 31u + l.states.size()) * 31u + l.transitions.size();
    return h + 1; // never the empty index's 0
}

} // namespace

// The stored pointers survive growth of the controller because states and transitions sit in
// deques that grow at the end. A rename that leaves the counts equal does not rebuild the index; a
// new playback does.
const AnimatorPlayback::Index& AnimatorPlayback::Indexed() const {
    const std::size_t shape = ShapeOf(*controller_);
    if (index_.shape == shape) return index_;
    index_.shape = shape;
    index_.layers.clear();
    for (auto& l : controller_->layers) {
        LayerIndex& li = index_.layers.emplace_back();
        for (auto& s : l.states) {
            li.states.push_back(&s);
            // Position of the first state with this name. Leaving transitions are filed under that
            // position, so states sharing a name share their transitions.
            li.sameName.push_back(l.StateIndex(s.name));
            int speed = s.speedParameter.empty() ? -1 : IndexOf(s.speedParameter);
            // Only a Float parameter can scale speed; with another type the state runs as if it
            // had none.
            if (speed >= 0 && controller_->parameters[static_cast<std::size_t>(speed)].type != Type::Float) speed = -1;
            li.speedParameter.push_back(speed);
            li.shortNameHash.push_back(StringToHash(s.name));
            li.fullPathHash.push_back(StringToHash(l.name + "." + s.name));
        }
        li.leaving.resize(l.states.size());
        for (auto& t : l.transitions) {
            const int at = static_cast<int>(li.transitions.size());
            TransitionIndex& ti = li.transitions.emplace_back();
            ti.transition = &t;
            // This is -1 for an unknown destination, which PickTransition reports when it meets
            // the transition.
            ti.destination = l.StateIndex(t.destinationState);
            for (auto& c : t.conditions) ti.parameters.push_back(IndexOf(c.parameter));
            // A transition goes into just one list: any state, or its source. One with an unknown
            // source goes into neither and is never considered.
            if (t.isAnyState()) {
                li.anyState.push_back(at);
            } else if (int source = l.StateIndex(t.sourceState); source >= 0) {
                li.leaving[static_cast<std::size_t>(source)].push_back(at);
            }
        }
    }
    return index_;
}

// A shortcut for lookups made several times per step: it checks only that the index covers the
// position, and leaves the walk over all layers in Indexed for when it does not. The state must
// not be negative.
const AnimatorPlayback::LayerIndex& AnimatorPlayback::LayerIndexed(int layer, int state) const {
    const auto l = static_cast<std::size_t>(layer);
    if (l < index_.layers.size() && static_cast<std::size_t>(state) < index_.layers[l].states.size())
        return index_.layers[l];
    return Indexed().layers[l];
}

int AnimatorPlayback::ConditionParameter(const AnimatorStateTransition& t, const TransitionIndex& ti,
                                         std::size_t k) const {
    return k < ti.parameters.size() ? ti.parameters[k] : IndexOf(t.conditions[k].parameter);
}

int AnimatorPlayback::IndexOf(std::string_view name) const {
    if (!controller_) return -1;
    for (std::size_t i = 0; i < controller_->parameters.size(); ++i)
        if (controller_->parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

// Gives the position of a parameter if its type fits, otherwise -1 after a one-time warning.
// "Bool" also accepts triggers, which is how SetTrigger and ResetTrigger can go through SetBool.
// Callers turn -1 into no write, or into false or zero.
int AnimatorPlayback::Resolve(std::string_view name, const char* wanted) const {
    int i = IndexOf(name);
    if (i < 0) {
        AnimationWarnings::Once("Parameter '" + std::string(name) + "' does not exist.");
        return -1;
    }
    Type t = controller_->parameters[static_cast<std::size_t>(i)].type;
    std::string_view w = wanted;
    bool ok = (w == "Bool" && IsBoolish(t)) || (w == "Int" && t == Type::Int) || (w == "Float" && t == Type::Float);
    if (!ok) {
        AnimationWarnings::Once("Parameter '" + std::string(name) + "' is not of type " + std::string(w) + ".");
        return -1;
    }
    return i;
}

// The trigger stays set across steps until a transition that has it as a condition is taken, or
// until it is reset.
void AnimatorPlayback::SetTrigger(std::string_view name) { SetBool(name, true); }
void AnimatorPlayback::ResetTrigger(std::string_view name) { SetBool(name, false); }

void AnimatorPlayback::SetBool(std::string_view name, bool value) {
    if (int i = Resolve(name, "Bool"); i >= 0) values_[static_cast<std::size_t>(i)].b = value;
}

bool AnimatorPlayback::GetBool(std::string_view name) const {
    int i = Resolve(name, "Bool");
    return i >= 0 && values_[static_cast<std::size_t>(i)].b;
}

void AnimatorPlayback::SetInteger(std::string_view name, int value) {
    if (int i = Resolve(name, "Int"); i >= 0) values_[static_cast<std::size_t>(i)].i = value;
}

int AnimatorPlayback::GetInteger(std::string_view name) const {
    int i = Resolve(name, "Int");
    return i >= 0 ? values_[static_cast<std::size_t>(i)].i : 0;
}

void AnimatorPlayback::SetFloat(std::string_view name, float value) {
    if (int i = Resolve(name, "Float"); i >= 0) values_[static_cast<std::size_t>(i)].f = value;
}

float AnimatorPlayback::GetFloat(std::string_view name) const {
    int i = Resolve(name, "Float");
    return i >= 0 ? values_[static_cast<std::size_t>(i)].f : 0.f;
}

bool AnimatorPlayback::ConditionHolds(const AnimatorCondition& c, int i) const {
    // A missing parameter fails the condition in every mode, even IfNot.
    if (i < 0) return false;
    const Value& v = values_[static_cast<std::size_t>(i)];
    Type t = controller_->parameters[static_cast<std::size_t>(i)].type;
    if (IsBoolish(t)) {
        if (c.mode == AnimatorConditionMode::If) return v.b;
        if (c.mode == AnimatorConditionMode::IfNot) return !v.b;
        return false;
    }
    // A double holds every int exactly, so large int values are not rounded before the comparison
    // as they would be in a float.
    double x = t == Type::Int ? static_cast<double>(v.i) : static_cast<double>(v.f);
    double th = c.threshold;
    // Halves round away from zero: a threshold of 2.5 becomes 3, so Greater first holds at 4.
    if (t == Type::Int) th = std::round(th); // int thresholds are whole numbers
    switch (c.mode) {
    case AnimatorConditionMode::Greater: return x > th;
    case AnimatorConditionMode::Less: return x < th;
    case AnimatorConditionMode::Equals: return x == th;
    case AnimatorConditionMode::NotEqual: return x != th;
    default: return false;
    }
}

// Tells whether the step from prev to run.normalized satisfies an exit time. It must run while
// justEntered still describes this step.
bool AnimatorPlayback::ExitTimeReached(const AnimatorState& state, const LayerRun& run, double prev,
                                       float exitTime) const {
    double cur = run.normalized;
    // A one-shot stops at 1, so a later exit time such as 1.5 counts as reached at the end instead
    // of never.
    if (!state.loop) return cur >= std::min(static_cast<double>(exitTime), 1.0);
    // From 1 upwards the exit time counts passes since the state began: 2.5 is reached halfway
    // through the third pass and stays reached.
    if (exitTime >= 1.f) return cur >= exitTime;
    // A loop checks an exit time below 1 once per pass, at the moment the pass crosses it.
    double at = std::floor(cur - exitTime) + exitTime;
    // With exit time 0.75 and a step from 1.5 to 2.0, the latest crossing is floor(1.25) + 0.75 =
    // 1.75, which lies after 1.5, so it counts. The next step, 2.0 to 2.25, finds 1.75 again and
    // does not. At 0.5 the result is -0.25: no crossing yet.
    if (at < 0.0 || at > cur) return false;
    // On the first step the start point itself counts, otherwise an exit time of 0 would be missed
    // on entry.
    return at > prev || (run.justEntered && at >= prev);
}

// Returns the position of the first transition that qualifies, or -1, and writes destination only
// on success. Any-state transitions come before those of the current state, each group in the
// order added. Triggers are only read here; Advance clears them once the transition is really
// taken.
int AnimatorPlayback::PickTransition(int layer, double prev, int& destination) const {
    const LayerIndex& index = Indexed().layers[static_cast<std::size_t>(layer)];
    const LayerRun& run = layers_[static_cast<std::size_t>(layer)];
    const AnimatorState& current = *index.states[static_cast<std::size_t>(run.state)];
    auto accepts = [&](const TransitionIndex& ti) -> bool {
        const AnimatorStateTransition& t = *ti.transition;
        int dest = ti.destination;
        if (dest < 0) {
            AnimationWarnings::Once("Animator controller '" + controller_->name + "': state '" + t.destinationState +
                                    "' does not exist.");
            return false;
        }
        // Without this check an any-state transition whose conditions stay true would restart its
        // own destination on each step.
        if (t.isAnyState() && dest == run.state && !t.canTransitionToSelf) return false;
        if (t.hasExitTime && !ExitTimeReached(current, run, prev, t.exitTime)) return false;
        if (!t.hasExitTime && t.conditions.empty()) return false; // would fire every step
        for (std::size_t k = 0; k < t.conditions.size(); ++k)
            if (!ConditionHolds(t.conditions[k], ConditionParameter(t, ti, k))) return false;
        destination = dest;
        return true;
    };
    for (int i : index.anyState)
        if (accepts(index.transitions[static_cast<std::size_t>(i)])) return i;
    for (int i : index.leaving[static_cast<std::size_t>(index.sameName[static_cast<std::size_t>(run.state)])])
        if (accepts(index.transitions[static_cast<std::size_t>(i)])) return i;
    return -1;
}

void AnimatorPlayback::FireEvents(int layer, const AnimatorState& state, double prev, double cur, bool inclusive,
                                  Listener* listener) const {
    // A step that runs backwards sends no events.
    if (!listener || state.events.empty() || cur < prev) return;
    // Events are at k + time on pass k; a one-shot has a single pass.
    auto firstPass = static_cast<std::int64_t>(std::floor(prev));
    auto lastPass = state.loop ? static_cast<std::int64_t>(std::floor(cur)) : 0;
    if (!state.loop) firstPass = 0;
    // Events go out pass by pass, and within a pass in list order rather than by time.
    for (auto k = firstPass; k <= lastPass; ++k) {
        for (auto& e : state.events) {
            // For a loop event at 0.25 and a step from 0.9 to 2.3, passes 0 to 2 give 0.25, 1.25
            // and 2.25, and the last two fire. The range excludes prev and includes cur, so an
            // event on the border of two steps fires once; inclusive adds prev on the first step,
            // for events at 0.
            double at = static_cast<double>(k) + Mathf::Clamp01(e.time);
            if ((at > prev || (inclusive && at >= prev)) && at <= cur) listener->OnAnimationEvent(layer, e);
        }
    }
}

float AnimatorPlayback::SpeedMultiplier(int layer, int state) const {
    int i = LayerIndexed(layer, state).speedParameter[static_cast<std::size_t>(state)];
    return i < 0 ? 1.f : values_[static_cast<std::size_t>(i)].f;
}

// Layers run in order and share the parameter values. Within a layer the order is: a pending enter
// notice, time, choice of transition, events, update notice, then the switch with exit before
// enter. A state switched by a listener along the way ends the layer's step.
void AnimatorPlayback::Advance(float seconds, Listener* listener) {
    if (!controller_) return;
    for (int li = 0; li < layerCount(); ++li) {
        LayerRun& run = layers_[static_cast<std::size_t>(li)];
        if (run.state < 0) continue;
        if (run.enterPending) {
            run.enterPending = false;
            if (listener) listener->OnStateEnter(li, InfoFor(li, run.state, run.normalized));
        }
        const AnimatorState& state = *LayerIndexed(li, run.state).states[static_cast<std::size_t>(run.state)];
        double length = std::max(static_cast<double>(state.length), kMinLength);
        double prev = run.normalized;
        // Half a second in a 2-second state at speed 1 adds 0.25. The state's speed and its
        // parameter multiply, and a negative product runs backwards.
        double cur = prev + static_cast<double>(seconds) * state.speed * SpeedMultiplier(li, run.state) / length;
        // A loop's time keeps growing, so its whole part counts the finished passes; a one-shot
        // stays between 0 and 1.
        cur = state.loop ? std::max(cur, 0.0) : std::clamp(cur, 0.0, 1.0);
        run.normalized = cur;
        // The remaining transition time shrinks by the size of the step, so it also runs out when
        // time goes backwards.
        run.transitionLeft = std::max(0.f, run.transitionLeft - std::fabs(seconds));

        int destination = -1;
        // The choice is made before the events go out, so a trigger set by an event handler is
        // first seen by this layer on the next step.
        const int chosenAt = PickTransition(li, prev, destination);
        const AnimatorStateTransition* chosen = chosenAt < 0 ? nullptr
                                                             : index_.layers[static_cast<std::size_t>(li)]
                                                                   .transitions[static_cast<std::size_t>(chosenAt)]
                                                                   .transition;
        bool inclusive = run.justEntered;
        // Cleared only after PickTransition has read it, and before the events, so that a switch
        // made by a listener can set it again for the new state.
        run.justEntered = false;
        int playing = run.state;
        FireEvents(li, state, prev, cur, inclusive, listener);
        // A listener may have switched the state (Play) while events went out.
        if (run.state != playing) continue;
        if (listener && listener->HearsStateUpdates(li, run.state))
            listener->OnStateUpdate(li, InfoFor(li, run.state, run.normalized));
        if (!chosen || run.state != playing) continue;

        // The index is fetched again because a listener may have added to the controller and
        // caused a rebuild; positions of existing transitions do not change by adding.
        const auto& chosenIndex =
            Indexed().layers[static_cast<std::size_t>(li)].transitions[static_cast<std::size_t>(chosenAt)];
        // Only triggers of the transition taken are used up. As values are shared, a later layer
        // waiting for the same trigger no longer sees it in this step.
        for (std::size_t k = 0; k < chosen->conditions.size(); ++k) {
            int i = ConditionParameter(*chosen, chosenIndex, k);
            if (i >= 0 && controller_->parameters[static_cast<std::size_t>(i)].type == Type::Trigger)
                values_[static_cast<std::size_t>(i)].b = false;
        }
        // Captured before the run is overwritten, so the exit notice describes the state being
        // left.
        AnimatorStateInfo leaving = InfoFor(li, run.state, run.normalized);
        run.state = destination;
        // Time beyond the old state's end is not carried over: a 1-second one-shot at 0.9 stepped
        // by 0.3 seconds ends at 1, and the next state starts at 0.
        run.normalized = 0.0;
        run.justEntered = true;
        run.enterPending = false;
        // The state has already switched in full; the duration only determines how long
        // IsInTransition answers true.
        run.transitionLeft = chosen->duration;
        // Both notices go out after the run is updated, so a listener that asks for the current
        // state already gets the new one.
        if (listener) {
            listener->OnStateExit(li, leaving);
            listener->OnStateEnter(li, InfoFor(li, run.state, run.normalized));
        }
    }
}

bool AnimatorPlayback::Play(std::string_view stateName, int layer, float normalizedTime, Listener* listener) {
    if (!controller_) return false;
    int li = -1, si = -1;
    for (int i = 0; i < layerCount(); ++i) {
        // A negative layer searches them all and takes the first with the state; a layer that does
        // not exist matches nothing and ends in the warning below.
        if (layer >= 0 && i != layer) continue;
        si = controller_->layers[static_cast<std::size_t>(i)].StateIndex(stateName);
        if (si >= 0) {
            li = i;
            break;
        }
    }
    if (li < 0) {
        Log::Warning("Animator.Play: state '" + std::string(stateName) + "' could not be found.");
        return false;
    }
    LayerRun& run = layers_[static_cast<std::size_t>(li)];
    // With NaN a state already playing goes on without notices. If its enter notice is still
    // pending, the code continues so that the notice is sent now.
    if (std::isnan(normalizedTime) && run.state == si && !run.enterPending) return true;
    // An exit notice is sent only for a state whose enter notice went out, which keeps the two
    // paired for listeners.
    bool wasEntered = run.state >= 0 && !run.enterPending;
    AnimatorStateInfo leaving = wasEntered ? InfoFor(li, run.state, run.normalized) : AnimatorStateInfo{};
    run.state = si;
    // Negative times become 0. Larger ones are kept, so 2.25 puts a loop a quarter into its third
    // pass, while a one-shot is limited to 1 by the next Advance.
    run.normalized = std::isnan(normalizedTime) ? 0.0 : std::max(0.0, static_cast<double>(normalizedTime));
    run.justEntered = true;
    run.enterPending = false;
    run.transitionLeft = 0.f;
    if (listener) {
        if (wasEntered) listener->OnStateExit(li, leaving);
        listener->OnStateEnter(li, InfoFor(li, run.state, run.normalized));
    }
    return true;
}

// The time is passed in rather than read from the run. A negative state gives the default info, so
// callers need not check for an empty layer.
AnimatorStateInfo AnimatorPlayback::InfoFor(int layer, int state, double normalized) const {
    AnimatorStateInfo info;
    if (!controller_ || state < 0) return info;
    const auto& l = controller_->layers[static_cast<std::size_t>(layer)];
    const AnimatorState& s = l.states[static_cast<std::size_t>(state)];
    info.name = s.name;
    info.layerName = l.name;
    info.normalizedTime = static_cast<float>(normalized);
    info.length = s.length;
    info.loop = s.loop;
    info.speed = s.speed;
    info.speedMultiplier = SpeedMultiplier(layer, state);
    const LayerIndex& index = LayerIndexed(layer, state);
    info.shortNameHash = index.shortNameHash[static_cast<std::size_t>(state)];
    info.fullPathHash = index.fullPathHash[static_cast<std::size_t>(state)];
    return info;
}

AnimatorStateInfo AnimatorPlayback::CurrentStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    const LayerRun& run = layers_[static_cast<std::size_t>(layer)];
    return InfoFor(layer, run.state, run.normalized);
}

const AnimatorState* AnimatorPlayback::CurrentState(int layer) const {
    if (layer < 0 || layer >= layerCount()) return nullptr;
    const LayerRun& run = layers_[static_cast<std::size_t>(layer)];
    if (run.state < 0) return nullptr;
    return LayerIndexed(layer, run.state).states[static_cast<std::size_t>(run.state)];
}

// Converts normalized time to the curve time of the current pass, in seconds. In a 2-second loop,
// 2.25 gives 0.5 seconds and exactly 3 gives 2, the end of the pass, while 0 stays 0.
float AnimatorPlayback::CurrentStateSeconds(int layer) const {
    const AnimatorState* s = CurrentState(layer);
    if (!s) return 0.f;
    double n = layers_[static_cast<std::size_t>(layer)].normalized;
    double frac = s->loop ? n - std::floor(n) : std::min(n, 1.0);
    // The end of a loop's pass reads as its end, not as the next pass's start.
    if (s->loop && frac == 0.0 && n > 0.0) frac = 1.0;
    return static_cast<float>(frac * s->length);
}

bool AnimatorPlayback::IsInTransition(int layer) const {
    if (layer < 0 || layer >= layerCount()) return false;
    return layers_[static_cast<std::size_t>(layer)].transitionLeft > 0.f;
}

int AnimatorPlayback::StringToHash(std::string_view name) {
    // FNV-1a: stable across runs and platforms.
    std::uint32_t h = 2166136261u;
    // Reading bytes as unsigned gives the same hash whether or not plain char is signed, and the
    // unsigned multiplication wraps by definition. The result can be negative as an int.
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

} // namespace engine
