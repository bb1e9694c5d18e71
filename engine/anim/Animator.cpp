/*
 * Connects a scene component to an AnimatorPlayback: the playback keeps the state machine, while
 * this code feeds it frame time, relays its notices to state behaviours and event receivers, and
 * writes the current states' tracks to component properties. Public calls go through Bind first,
 * so a replaced controller is picked up on next use. While a step is running, stepping_ holds back
 * rebinding and queues Play requests, because the playback and the behaviour lists are then in use
 * further up the call stack. FinishStep carries out what was held back and applies the tracks
 * last.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AnimationPropertyBinder.h"
#include "engine/anim/AnimationWarnings.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

bool Animator::Bind() {
    // Replacing playback_ or behaviours_ here would destroy objects whose methods are still
    // running, so a step keeps the old binding to its end.
    if (stepping_) return playback_ != nullptr; // rebinding waits for the step to end
    if (!runtimeAnimatorController) {
        playback_.reset();
        behaviours_.clear();
        hasBehaviours_.clear();
        tracks_.clear();
        return false;
    }
    // Only a different controller object causes a new binding; edits inside the same controller do
    // not, which is why Rebind drops the playback first.
    if (!playback_ || playback_->controller() != runtimeAnimatorController) {
        playback_ = std::make_unique<AnimatorPlayback>(runtimeAnimatorController);
        // The cached bindings point at states of the previous controller, so they go together with
        // it.
        tracks_.clear();
        MakeBehaviours();
    }
    return true;
}

void Animator::MakeBehaviours() {
    behaviours_.clear();
    hasBehaviours_.clear();
    const auto& ctrl = *runtimeAnimatorController;
    for (int li = 0; li < static_cast<int>(ctrl.layers.size()); ++li) {
        for (auto& s : ctrl.layers[static_cast<std::size_t>(li)].states) {
            if (s.behaviours.empty()) continue;
            // Lists are keyed by layer and state name, so states that share a name within a layer
            // also share one list.
            auto& list = behaviours_[{li, s.name}];
            for (auto& make : s.behaviours)
                if (auto b = make()) list.push_back(std::move(b));
        }
    }
    // This needs a second pass: a state without behaviours still gets true when a later state of
    // the same name has them, as notices are looked up by name.
    for (int li = 0; li < static_cast<int>(ctrl.layers.size()); ++li) {
        auto& has = hasBehaviours_.emplace_back();
        for (auto& s : ctrl.layers[static_cast<std::size_t>(li)].states)
            has.push_back(behaviours_.find(std::pair<int, std::string>{li, s.name}) != behaviours_.end());
    }
}

// Dropping the playback makes Bind build a new one with fresh behaviour instances. During a step
// the request is only noted, and FinishStep calls this again once stepping_ is false.
void Animator::Rebind() {
    if (stepping_) {
        pendingRebind_ = true;
        return;
    }
    playback_.reset();
    if (Bind()) ApplyTracks();
}

void Animator::SetTrigger(std::string_view name) {
    if (Bind()) playback_->SetTrigger(name);
}
void Animator::ResetTrigger(std::string_view name) {
    if (Bind()) playback_->ResetTrigger(name);
}
void Animator::SetBool(std::string_view name, bool value) {
    if (Bind()) playback_->SetBool(name, value);
}
bool Animator::GetBool(std::string_view name) { return Bind() && playback_->GetBool(name); }
void Animator::SetInteger(std::string_view name, int value) {
    if (Bind()) playback_->SetInteger(name, value);
}
int Animator::GetInteger(std::string_view name) { return Bind() ? playback_->GetInteger(name) : 0; }
void Animator::SetFloat(std::string_view name, float value) {
    if (Bind()) playback_->SetFloat(name, value);
}
float Animator::GetFloat(std::string_view name) { return Bind() ? playback_->GetFloat(name) : 0.f; }

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (!Bind()) return;
    // The name is copied because the request may wait in the queue longer than the caller's string
    // lives.
    pendingPlays_.push_back({std::string(stateName), layer, normalizedTime});
    if (!stepping_) FinishStep();
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) {
    return Bind() ? playback_->CurrentStateInfo(layer) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) { return Bind() && playback_->IsInTransition(layer); }

int Animator::layerCount() { return Bind() ? playback_->layerCount() : 0; }

bool Animator::HasState(std::string_view stateName, int layer) {
    if (!Bind() || layer < 0 || layer >= playback_->layerCount()) return false;
    return runtimeAnimatorController->layer(layer).FindState(stateName) != nullptr;
}

void Animator::Awake() { Bind(); }

// Reset keeps the playback object and the behaviour instances, unlike Rebind, and the tracks are
// applied at once so the object shows the restarted state before the next Update.
void Animator::OnEnable() {
    // The first enable starts fresh anyway; later ones restart unless asked to keep the state.
    if (wasDisabled_ && !keepAnimatorStateOnDisable && playback_) {
        playback_->Reset();
        ApplyTracks();
    }
}

void Animator::OnDisable() { wasDisabled_ = true; }

void Animator::Update() {
    if (!Bind()) return;
    float dt = updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    stepping_ = true;
    // Notices reach this object as the listener from inside Advance, so stepping_ has to be set
    // before the call and cleared before FinishStep.
    playback_->Advance(dt * speed, this);
    stepping_ = false;
    FinishStep();
}

void Animator::FinishStep() {
    // Plays asked for by notices are carried out in order; their own notices may ask again, so
    // the rounds are bounded against two states that keep calling each other.
    for (int round = 0; round < 8 && !pendingPlays_.empty() && !pendingRebind_; ++round) {
        Bind(); // a controller swapped during the step takes over now
        if (!playback_) break;
        // The queue is emptied before the plays run, so requests made by their notices land in a
        // new queue for the next round.
        auto plays = std::move(pendingPlays_);
        pendingPlays_.clear();
        stepping_ = true;
        for (auto& p : plays) playback_->Play(p.state, p.layer, p.normalizedTime, this);
        stepping_ = false;
    }
    // Whatever is left is dropped: requests beyond the eighth round, or those overtaken by a
    // pending rebind. Two states that play each other on enter therefore stop after eight switches
    // per step.
    pendingPlays_.clear();
    if (pendingRebind_) {
        pendingRebind_ = false;
        Rebind();
        return;
    }
    // The last round may have swapped the controller too, so the binding is renewed before its
    // tracks are applied.
    Bind();
    ApplyTracks();
}

std::vector<std::unique_ptr<StateMachineBehaviour>>* Animator::BehavioursOf(int layer, const std::string& state) {
    auto it = behaviours_.find(std::pair<int, std::string>{layer, state});
    return it == behaviours_.end() ? nullptr : &it->second;
}

void Animator::OnStateEnter(int layer, const AnimatorStateInfo& info) {
    if (auto* list = BehavioursOf(layer, info.name))
        for (auto& b : *list) b->OnStateEnter(*this, info, layer);
}

void Animator::OnStateUpdate(int layer, const AnimatorStateInfo& info) {
    if (auto* list = BehavioursOf(layer, info.name))
        for (auto& b : *list) b->OnStateUpdate(*this, info, layer);
}

// A false answer spares the playback from building the state info for nobody. An index outside the
// table, such as a state added after binding, answers true, and OnStateUpdate then decides by
// name.
bool Animator::HearsStateUpdates(int layer, int state) const {
    if (layer < 0 || static_cast<std::size_t>(layer) >= hasBehaviours_.size()) return true;
    const auto& has = hasBehaviours_[static_cast<std::size_t>(layer)];
    return state < 0 || static_cast<std::size_t>(state) >= has.size() || has[static_cast<std::size_t>(state)];
}

void Animator::OnStateExit(int layer, const AnimatorStateInfo& info) {
    if (auto* list = BehavioursOf(layer, info.name))
        for (auto& b : *list) b->OnStateExit(*this, info, layer);
}

void Animator::OnAnimationEvent(int /*layer*/, const AnimationEvent& event) {
    auto* receiver = GetComponent<AnimationEventReceiver>();
    if (receiver && receiver->Dispatch(event)) return;
    AnimationWarnings::Once("AnimationEvent '" + event.functionName + "' on '" + gameObject()->name +
                            "' has no receiver.");
}

// Layers are applied in order, so when two layers drive the same property the later one writes
// last. A state without tracks leaves the properties as they were.
void Animator::ApplyTracks() {
    if (!playback_) return;
    for (int li = 0; li < playback_->layerCount(); ++li) {
        const AnimatorState* state = playback_->CurrentState(li);
        if (!state || state->tracks.empty()) continue;
        float t = playback_->CurrentStateSeconds(li);
        if (tracks_.size() < static_cast<std::size_t>(li) + 1) tracks_.resize(static_cast<std::size_t>(li) + 1);
        LayerTracks& bound = tracks_[static_cast<std::size_t>(li)];
        // Slots belong to one state's track list; a different state or a changed track count
        // starts again with empty slots.
        if (bound.state != state || bound.slots.size() != state->tracks.size()) {
            bound.state = state;
            bound.slots.assign(state->tracks.size(), AnimationPropertyBinder::Slot{});
        }
        for (std::size_t i = 0; i < state->tracks.size(); ++i) {
            const AnimationTrack& track = state->tracks[i];
            GameObject* target = gameObject();
            if (!track.path.empty()) {
                Transform* child = transform()->Find(track.path);
                if (!child) {
                    AnimationWarnings::Once("Animated path '" + track.path + "' not found under '" +
                                            gameObject()->name + "'.");
                    // Only this track is skipped, and the path is searched again at the next
                    // apply, so a child created later is picked up.
                    continue;
                }
                target = child->gameObject();
            }
            bound.slots[i].Set(*target, track.componentType, track.property, track.curve.Evaluate(t));
        }
    }
}

} // namespace engine
