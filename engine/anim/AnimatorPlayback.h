#pragma once
// The running side of a controller, without any scene: parameter values and, per layer, the
// current state and its normalized time. Advance() moves time, picks at most one transition per
// layer, fires the events the step crossed, and reports enter/update/exit to a listener. The
// Animator component wraps one; tests drive it directly.
//
// A step on a layer: time advances; the first transition whose conditions (and exit time) hold
// is chosen, Any State transitions first, then the current state's in the order added; events of
// the current state crossed by the step fire (an event at 1.0 fires even when the state is then
// left); OnStateUpdate; then, if a transition was chosen, its triggers are consumed, OnStateExit
// of the old state, the new one starts at 0 and OnStateEnter. The default state's enter notice
// goes out on the first step.
#include "engine/anim/AnimationEvent.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"

#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AnimatorPlayback {
public:
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void OnStateEnter(int /*layer*/, const AnimatorStateInfo& /*info*/) {}
        virtual void OnStateUpdate(int /*layer*/, const AnimatorStateInfo& /*info*/) {}
        // False when OnStateUpdate would do nothing for this state (index in its layer), so a
        // step need not describe it.
        virtual bool HearsStateUpdates(int /*layer*/, int /*state*/) const { return true; }
        virtual void OnStateExit(int /*layer*/, const AnimatorStateInfo& /*info*/) {}
        virtual void OnAnimationEvent(int /*layer*/, const AnimationEvent& /*event*/) {}
    };

    explicit AnimatorPlayback(std::shared_ptr<const AnimatorController> controller);

    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

    // Unknown names are ignored with one warning per name ("Parameter 'X' does not exist.").
    // Bools and triggers accept each other's setters, as the engine does.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    bool HasParameter(std::string_view name) const { return IndexOf(name) >= 0; }

    // seconds already carry the animator's own speed.
    void Advance(float seconds, Listener* listener);

    // Switches at once (exit and enter notices go out here). layer -1: the first layer holding
    // the state. NaN normalizedTime: start a different state at 0, keep the current one playing.
    // Returns false (with a warning) when no layer holds the state.
    bool Play(std::string_view stateName, int layer, float normalizedTime, Listener* listener);

    // Parameters to their defaults, every layer back to its default state (enter notice on the
    // next step).
    void Reset();

    int layerCount() const { return static_cast<int>(layers_.size()); }
    AnimatorStateInfo CurrentStateInfo(int layer) const;
    const AnimatorState* CurrentState(int layer) const;
    // Seconds into the current pass, for property tracks (one-shots hold at their end).
    float CurrentStateSeconds(int layer) const;
    bool IsInTransition(int layer) const;

    static int StringToHash(std::string_view name);

private:
    struct Value {
        float f = 0.f;
        int i = 0;
        bool b = false;
    };
    struct LayerRun {
        int state = -1;
        double normalized = 0.0;
        bool justEntered = true;  // the next step includes its start time for events / exit time
        bool enterPending = true; // the enter notice has not gone out yet
        float transitionLeft = 0.f;
    };

    // The controller's names resolved to indices, so a step compares no strings. Made again
    // when states, transitions or parameters were added since.
    struct TransitionIndex {
        const AnimatorStateTransition* transition = nullptr;
        int destination = -1;
        std::vector<int> parameters; // per condition; -1: unknown
    };
    struct LayerIndex {
        std::vector<const AnimatorState*> states;
        std::vector<int> sameName;       // per state: the first state with its name
        std::vector<int> speedParameter; // per state: its float speed parameter, or -1
        std::vector<int> shortNameHash;
        std::vector<int> fullPathHash;
        std::vector<TransitionIndex> transitions; // in the layer's order
        std::vector<int> anyState;                // Any State transitions, in order
        std::vector<std::vector<int>> leaving;    // by sameName: the transitions from that state, in order
    };
    struct Index {
        std::size_t shape = 0;
        std::vector<LayerIndex> layers;
    };
    const Index& Indexed() const;
    // The index of a layer, made again only when it does not cover the state.
    const LayerIndex& LayerIndexed(int layer, int state) const;
    int ConditionParameter(const AnimatorStateTransition& t, const TransitionIndex& ti, std::size_t k) const;

    int IndexOf(std::string_view name) const;
    int Resolve(std::string_view name, const char* wanted) const; // -1 (warned) when unusable
    bool ConditionHolds(const AnimatorCondition& c, int parameter) const;
    bool ExitTimeReached(const AnimatorState& state, const LayerRun& run, double prev, float exitTime) const;
    // The index of the transition to take in the layer, or -1.
    int PickTransition(int layer, double prev, int& destination) const;
    void FireEvents(int layer, const AnimatorState& state, double prev, double cur, bool inclusive,
                    Listener* listener) const;
    AnimatorStateInfo InfoFor(int layer, int state, double normalized) const;
    float SpeedMultiplier(int layer, int state) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<Value> values_;
    std::vector<LayerRun> layers_;
    mutable Index index_;
};

} // namespace engine
