#pragma once
// Plays a shared AnimatorController on its object. Each frame, in the Update phase, it advances
// the current state by the frame's game time (or real time with UnscaledTime) times `speed`,
// takes at most one transition per layer, fires the events the step crossed (calling the
// handlers registered on the object), tells the state behaviours, then applies the current
// state's property tracks. Disabled or inactive it stands still; enabled again it restarts from
// the default state with default parameters unless keepAnimatorStateOnDisable.
//
// `runtimeAnimatorController` is a plain field: the animator binds to a new value on its next
// use. Play switches at once (notices go out inside Play); called from an event handler or a
// state behaviour it takes effect right after the current step.
#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/AnimationPropertyBinder.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorPlayback.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/AnimatorUpdateMode.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/scene/Behaviour.h"

#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Animator : public Behaviour, private AnimatorPlayback::Listener {
public:
    std::shared_ptr<AnimatorController> runtimeAnimatorController;
    float speed = 1.f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    bool keepAnimatorStateOnDisable = false;

    Animator() = default;
    explicit Animator(std::shared_ptr<AnimatorController> controller)
        : runtimeAnimatorController(std::move(controller)) {}

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name);
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name);
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name);

    // layer -1: the first layer with the state. NaN: a different state starts at 0, the state
    // already playing goes on; any other value (re)starts the state at that normalized time.
    void Play(std::string_view stateName, int layer = -1,
              float normalizedTime = std::numeric_limits<float>::quiet_NaN());
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0);
    bool IsInTransition(int layer = 0);
    int layerCount();
    bool HasState(std::string_view stateName, int layer = 0);

    // The hash GetCurrentAnimatorStateInfo gives as shortNameHash (fullPathHash: "Layer.State").
    static int StringToHash(std::string_view name) { return AnimatorPlayback::StringToHash(name); }

    // Back to the default state and default parameters, with new state behaviour instances.
    void Rebind();

    // Registers a handler for an animation event on this animator's object.
    template <typename F>
    void AddEventHandler(std::string functionName, F&& fn, Object* owner = nullptr) {
        RegisterAnimationEvent(gameObject(), std::move(functionName), std::forward<F>(fn), owner);
    }

    // The first state behaviour of type T among this animator's instances.
    template <typename T>
    T* GetBehaviour() {
        Bind();
        for (auto& [key, list] : behaviours_)
            for (auto& b : list)
                if (auto* t = dynamic_cast<T*>(b.get())) return t;
        return nullptr;
    }

    // Every state behaviour of type T among this animator's instances.
    template <typename T>
    std::vector<T*> GetBehaviours() {
        std::vector<T*> out;
        Bind();
        for (auto& [key, list] : behaviours_)
            for (auto& b : list)
                if (auto* t = dynamic_cast<T*>(b.get())) out.push_back(t);
        return out;
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnStateEnter(int layer, const AnimatorStateInfo& info) override;
    void OnStateUpdate(int layer, const AnimatorStateInfo& info) override;
    bool HearsStateUpdates(int layer, int state) const override;
    void OnStateExit(int layer, const AnimatorStateInfo& info) override;
    void OnAnimationEvent(int layer, const AnimationEvent& event) override;

    // Makes the playback follow runtimeAnimatorController; false without a controller.
    bool Bind();
    void MakeBehaviours();
    void FinishStep();
    void ApplyTracks();
    std::vector<std::unique_ptr<StateMachineBehaviour>>* BehavioursOf(int layer, const std::string& state);

    struct PendingPlay {
        std::string state;
        int layer;
        float normalizedTime;
    };

    // The bindings of the state a layer applies, made when that state starts to be applied.
    struct LayerTracks {
        const AnimatorState* state = nullptr;
        std::vector<AnimationPropertyBinder::Slot> slots; // one per track
    };

    std::unique_ptr<AnimatorPlayback> playback_;
    std::map<std::pair<int, std::string>, std::vector<std::unique_ptr<StateMachineBehaviour>>, std::less<>> behaviours_;
    std::vector<std::vector<bool>> hasBehaviours_; // [layer][state] of the controller bound
    std::vector<LayerTracks> tracks_;
    std::vector<PendingPlay> pendingPlays_;
    bool stepping_ = false;
    bool pendingRebind_ = false;
    bool wasDisabled_ = false;
};

} // namespace engine
