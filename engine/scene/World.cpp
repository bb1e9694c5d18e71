/*
 * Owns the game objects and drives their components through Awake, OnEnable, Start, the frame
 * passes, OnDisable and OnDestroy. A new component is activated at once if its object is active,
 * or queued until the outermost build scope closes. Frame passes walk one list per hook, and
 * destroy requests gather until RunDeferredDestruction tears the objects down, detaches and frees
 * them. Callbacks may re-enter this code, so state flags are set before a callback runs, queues
 * hold handles, and list entries are nulled first and compacted only outside a pass.
 */
#include "engine/scene/World.h"

#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <array>
#include <bit>
#include <exception>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
namespace {

// Only one of the two handles is set; the other stays null when the delay is over.
struct DelayedDestroy {
    Handle<GameObject> gameObject;
    Handle<Component> component;
    double start;
    float delay;
};

// The behaviours one frame pass visits, in creation order; null where removed (compacted between
// passes, never during one).
struct PassList {
    std::vector<Component*> items;
    std::size_t removed = 0;
};

// Each hook is a single bit and its position is the list index: a hook of value 8 uses list 3.
std::size_t PassIndex(FrameHook hook) {
    return static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(hook)));
}

constexpr std::size_t kStartPass = 0;
static_assert(static_cast<unsigned>(FrameHook::Start) == 1u << kStartPass);

struct WorldState {
    // Keyed by the object's own address, so Free can find the owning pointer from a raw one.
    std::unordered_map<const GameObject*, std::unique_ptr<GameObject>> objects;
    // Per frame hook, the behaviours whose class overrides it. The start list is the exception:
    // it holds every behaviour not yet started, since starting gates the updates.
    std::array<PassList, kFrameHookCount> passes;
    // Behaviours in the start list that are enabled, so could start now: while none is, the
    // start pass need not walk the many that wait on inactive objects.
    std::size_t startable = 0;
    // Number of open build scopes; only the return to 0 flushes pendingAwake.
    int buildDepth = 0;
    std::vector<Handle<Component>> pendingAwake;
    std::vector<Handle<GameObject>> destroyObjects;
    std::vector<Handle<Component>> destroyComponents;
    std::vector<DelayedDestroy> delayed;
    // Number of passes under way; above 0 it holds off compaction.
    int passDepth = 0;
};

WorldState& S() {
    static WorldState s;
    return s;
}

// A failing callback is logged and the frame goes on, as in the engine.
template <typename F>
void Guard(const char* hook, Component* c, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in ") + hook + " of '" + c->name() + "': " + e.what());
    } catch (...) {
        Log::Error(std::string("Exception in ") + hook + " of '" + c->name() + "'");
    }
}

struct PassScope {
    PassScope() { ++S().passDepth; }
    ~PassScope() { --S().passDepth; }
};

// The loop runs the world's phases; set once, when this module is linked.
const bool phasesSet = [] {
    Loop::SetPhases({&SceneManager::ProcessPendingOperations, &World::RunFixedUpdate, &World::RunStart,
                     &World::RunUpdate, &World::RunLateUpdate, &World::RunDeferredDestruction,
                     &World::SendApplicationPause, &World::SendApplicationFocus, &World::SendApplicationQuit});
    return true;
}();

} // namespace

// ---- lifecycle delivery ----

void World::Wake(Component* c) {
    // Set before the call, so an Awake that leads back to Activate is not run twice. An Awake that
    // throws still counts as done.
    c->awoken_ = true;
    Guard("Awake", c, [c] { c->Awake(); });
}

// startable equals the number of start list entries with enabledNotified_ set. Flag and counter
// therefore change together, before the callback, and a behaviour already started (slot -1) leaves
// the counter alone.
void World::Enable(Component* c) {
    c->enabledNotified_ = true;
    if (c->passSlots_[kStartPass] >= 0) ++S().startable;
    Guard("OnEnable", c, [c] { c->OnEnable(); });
}

void World::Disable(Component* c) {
    c->enabledNotified_ = false;
    if (c->passSlots_[kStartPass] >= 0) --S().startable;
    Guard("OnDisable", c, [c] { c->OnDisable(); });
}

void World::Activate(Component* c) {
    if (c->pendingBuild_ || c->tornDown_) return;
    GameObject* go = c->gameObject_;
    if (!c->awoken_) Wake(c);
    // Everything is tested again after Wake, because Awake may have disabled the component,
    // switched its object off or had it torn down.
    if (c->enabled_ && !c->enabledNotified_ && !c->tornDown_ && go->activeInHierarchy_) Enable(c);
}

void World::Deactivate(Component* c) {
    if (c->enabledNotified_) Disable(c);
    // Switching the object off also stops the component's kRoutines group, which SetEnabled(false)
    // leaves running. Destruction stops all groups.
    RoutineScheduler::StopOwned(c, RoutineScheduler::kRoutines);
}

GameObject* World::CreateGameObject(std::string name, std::unique_ptr<Transform> transform, Transform* parent) {
    auto& s = S();
    std::unique_ptr<GameObject> owned(new GameObject());
    GameObject* go = owned.get();
    go->name = std::move(name);
    s.objects.emplace(go, std::move(owned));
    // A plain pointer to the transform; its ownership moves to components_ in AttachComponent.
    // Parent and active state are settled before that call, since it may run callbacks at once.
    go->transform_ = transform.get();
    if (parent) {
        transform->parent_ = parent;
        parent->children_.push_back(transform.get());
        go->activeInHierarchy_ = parent->gameObject_->activeInHierarchy_;
    } else {
        Scene* scene = SceneManager::CreationScene();
        go->scene_ = scene;
        scene->roots_.push_back(go);
        go->activeInHierarchy_ = true;
    }
    AttachComponent(go, std::move(transform));
    // Waits until the transform is attached, because only then does it have its gameObject_ for
    // the parent's hook to use.
    if (parent) parent->OnTransformChildrenChanged();
    return go;
}

void World::AttachComponent(GameObject* go, std::unique_ptr<Component> component, std::uint8_t frameHooks) {
    auto& s = S();
    Component* c = component.get();
    c->gameObject_ = go;
    go->components_.push_back(std::move(component));
    if (dynamic_cast<Behaviour*>(c)) {
        c->frameHooks_ = frameHooks;
        // The start list takes every behaviour, even one without a Start of its own, because the
        // updates skip whatever has not been marked started.
        const std::uint8_t lists = frameHooks | static_cast<std::uint8_t>(FrameHook::Start);
        for (std::size_t i = 0; i < kFrameHookCount; ++i) {
            if (!(lists & (1u << i))) continue;
            auto& items = s.passes[i].items;
            // The slot lets Unlist null the entry without a search.
            c->passSlots_[i] = static_cast<std::int32_t>(items.size());
            items.push_back(c);
        }
    }
    if (s.buildDepth > 0) {
        c->pendingBuild_ = true;
        // A handle, as the builder may destroy the component again before the scope closes.
        s.pendingAwake.emplace_back(c);
    } else if (go->activeInHierarchy_) {
        Activate(c);
    }
}

void World::RefreshActive(GameObject* go) {
    Transform* parent = go->transform_->parent_;
    bool parentActive = parent ? parent->gameObject_->activeInHierarchy_ : true;
    bool now = go->activeSelf_ && parentActive && !go->tornDown_;
    // Also ends the walk at a child that is switched off itself: its state does not change with
    // its parent's, so nothing below it can change either.
    if (now == go->activeInHierarchy_) return;
    go->activeInHierarchy_ = now;
    // Walked by index with the size read anew, since a callback may add components and reallocate
    // the vector. One added and activated that way is met again here, and Activate then does
    // nothing.
    for (std::size_t i = 0; i < go->components_.size(); ++i) {
        if (go->activeInHierarchy_ != now) return; // a callback switched it back
        Component* c = go->components_[i].get();
        if (now)
            Activate(c);
        else
            Deactivate(c);
    }
    // A copy, as callbacks may edit children_. A child moved to another parent meanwhile is
    // skipped, because SetParent has already refreshed it.
    auto children = go->transform_->children_;
    for (Transform* child : children) {
        if (child->parent_ == go->transform_) RefreshActive(child->gameObject_);
    }
}

void World::SetEnabled(Component* c, bool enabled) {
    if (c->enabled_ == enabled) return;
    // Stored even while the object is inactive or still being built; Activate reads it later and
    // sends OnEnable then.
    c->enabled_ = enabled;
    if (!c->gameObject_->activeInHierarchy_ || !c->awoken_ || c->pendingBuild_ || c->tornDown_) return;
    if (enabled && !c->enabledNotified_)
        Enable(c);
    else if (!enabled && c->enabledNotified_)
        Disable(c);
}

// ---- builders ----

World::BuildScope::BuildScope() { ++S().buildDepth; }

World::BuildScope::~BuildScope() {
    if (--S().buildDepth == 0) FlushPendingAwake();
}

bool World::building() { return S().buildDepth > 0; }

void World::FlushPendingAwake() {
    auto& s = S();
    while (!s.pendingAwake.empty()) {
        // The batch is taken out first, because an Awake may open a scope of its own that fills
        // and flushes the queue while this loop runs.
        auto list = std::move(s.pendingAwake);
        s.pendingAwake.clear();
        // The mark is cleared on the whole batch before any callback, so an Awake that activates
        // another object of the batch wakes it at once instead of being turned away by Activate.
        // Components on inactive objects lose the mark too and wake when RefreshActive reaches
        // them.
        for (auto& h : list)
            if (Component* c = h.Get()) c->pendingBuild_ = false;
        for (auto& h : list) {
            Component* c = h.Get();
            if (c && c->gameObject_->activeInHierarchy_) Activate(c);
        }
    }
}

// ---- frame passes ----

// Visits the hook's list as it stood when the pass began (components added during the pass wait
// for the next frame), skipping those disabled or destroyed meanwhile; the updates also skip
// behaviours not yet started (application notices do not wait for Start).
template <typename F>
void World::ForEachRunnable(FrameHook hook, F&& f) {
    // Keeps compaction away while the loop runs; otherwise entries would shift down and the index
    // would pass over some.
    PassScope pass;
    const bool needStarted = hook != FrameHook::ApplicationPause && hook != FrameHook::ApplicationFocus &&
                             hook != FrameHook::ApplicationQuit;
    auto& list = S().passes[PassIndex(hook)].items;
    std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Read by index each time, since a component added by a callback may reallocate the list.
        Component* c = list[i];
        if (!c || !c->enabledNotified_ || (needStarted && !c->started_)) continue;
        f(c);
    }
}

void World::RunFixedUpdate() {
    ForEachRunnable(FrameHook::FixedUpdate, [](Component* c) { Guard("FixedUpdate", c, [c] { c->FixedUpdate(); }); });
}

// Starts, in creation order, the behaviours that are enabled when the pass reaches them; it ends
// early once none is left that could start.
void World::RunStart() {
    auto& s = S();
    if (s.startable == 0) return;
    PassScope pass;
    auto& list = s.passes[kStartPass];
    std::size_t n = list.items.size(); // components added during the pass wait for the next frame
    // With 500 entries and startable at 2 the walk ends after the second start. A behaviour
    // enabled by a Start callback at an index already passed keeps startable above 0 and waits for
    // the next pass.
    for (std::size_t i = 0; i < n && s.startable > 0; ++i) {
        Component* c = list.items[i];
        if (!c || !c->enabledNotified_) continue;
        // Marked, unlisted and uncounted before the callback: if Start disables its own component,
        // Disable finds slot -1 and does not lower startable a second time. A Start that throws
        // still opens the way to the updates.
        c->started_ = true;
        list.items[i] = nullptr;
        c->passSlots_[kStartPass] = -1;
        ++list.removed;
        --s.startable;
        // Without this bit the class has no Start to run, and being marked started is all it
        // needs.
        if (c->frameHooks_ & static_cast<std::uint8_t>(FrameHook::Start)) Guard("Start", c, [c] { c->Start(); });
    }
}

void World::RunUpdate() {
    ForEachRunnable(FrameHook::Update, [](Component* c) { Guard("Update", c, [c] { c->Update(); }); });
}

void World::RunLateUpdate() {
    ForEachRunnable(FrameHook::LateUpdate, [](Component* c) { Guard("LateUpdate", c, [c] { c->LateUpdate(); }); });
}

void World::SendApplicationPause(bool paused) {
    ForEachRunnable(FrameHook::ApplicationPause, [paused](Component* c) {
        Guard("OnApplicationPause", c, [c, paused] { c->OnApplicationPause(paused); });
    });
}

void World::SendApplicationFocus(bool focused) {
    ForEachRunnable(FrameHook::ApplicationFocus, [focused](Component* c) {
        Guard("OnApplicationFocus", c, [c, focused] { c->OnApplicationFocus(focused); });
    });
}

void World::SendApplicationQuit() {
    ForEachRunnable(FrameHook::ApplicationQuit,
                    [](Component* c) { Guard("OnApplicationQuit", c, [c] { c->OnApplicationQuit(); }); });
}

// ---- destruction ----

void World::MarkDestroyRequested(GameObject* go) {
    go->destroyRequested_ = true;
    // Marking the components too makes a later request for one of them a no-op, as it goes with
    // its object.
    for (auto& c : go->components_) c->destroyRequested_ = true;
    for (Transform* child : go->transform_->children_) MarkDestroyRequested(child->gameObject_);
}

void World::RequestDestroy(GameObject* go, float delaySeconds) {
    if (!go || go->tornDown_) return;
    auto& s = S();
    if (delaySeconds > 0) {
        // No mark is set yet. When the delay is over the request comes through here again with
        // delay 0.
        s.delayed.push_back({go, nullptr, Time::frameTime(), delaySeconds});
        return;
    }
    // Only a root drops a repeated request. A child may carry the mark merely through an ancestor,
    // so its own request is queued as well; if the ancestor goes first, the handle yields null.
    if (go->destroyRequested_ && !go->transform_->parent_) return;
    s.destroyObjects.emplace_back(go);
    MarkDestroyRequested(go);
}

void World::RequestDestroy(Component* c, float delaySeconds) {
    if (!c || c->tornDown_) return;
    // The object keeps a plain pointer to its transform and uses it without a check, so the two
    // must go together.
    if (dynamic_cast<Transform*>(c)) {
        Log::Error("Can't destroy the Transform of '" + c->name() + "'; destroy the game object instead");
        return;
    }
    auto& s = S();
    if (delaySeconds > 0) {
        s.delayed.push_back({nullptr, c, Time::frameTime(), delaySeconds});
        return;
    }
    if (c->destroyRequested_) return;
    c->destroyRequested_ = true;
    s.destroyComponents.emplace_back(c);
}

// OnDisable then OnDestroy for every object of the tree; true if any was new.
bool World::TearDown(GameObject* go) {
    bool any = false;
    if (!go->tornDown_) {
        any = true;
        // Set before any callback, so a nested teardown from OnDisable or OnDestroy does not
        // repeat this object, and RefreshActive can no longer switch it on.
        go->tornDown_ = true;
        go->destroyRequested_ = true;
        for (std::size_t i = 0; i < go->components_.size(); ++i) {
            Component* c = go->components_[i].get();
            if (c->enabledNotified_) Disable(c);
            RoutineScheduler::StopOwned(c, RoutineScheduler::kAllGroups);
        }
        // A second loop, so that every component has been disabled before the first OnDestroy
        // runs.
        for (std::size_t i = 0; i < go->components_.size(); ++i) {
            Component* c = go->components_[i].get();
            if (c->tornDown_) continue;
            c->tornDown_ = true;
            c->destroyRequested_ = true;
            // A component that was never awake, such as one on an object that was never active,
            // gets no OnDestroy.
            if (c->awoken_) Guard("OnDestroy", c, [c] { c->OnDestroy(); });
        }
        go->activeInHierarchy_ = false;
    }
    auto children = go->transform_->children_;
    // The operator |= evaluates the call each time, where || would skip the remaining children
    // after the first true.
    for (Transform* child : children) any |= TearDown(child->gameObject_);
    return any;
}

void World::Detach(GameObject* go) {
    Transform* t = go->transform_;
    if (Transform* parent = t->parent_) {
        std::erase(parent->children_, t);
        t->parent_ = nullptr;
        // A parent that is itself torn down is not told.
        if (!parent->gameObject_->tornDown_) parent->OnTransformChildrenChanged();
    } else if (Scene* scene = go->scene_) {
        std::erase(scene->roots_, go);
    }
    go->scene_ = nullptr;
}

void World::Free(GameObject* go) {
    auto& s = S();
    // Parents are listed before their children, so the reverse walk below frees children first.
    std::vector<GameObject*> tree{go};
    for (std::size_t i = 0; i < tree.size(); ++i)
        for (Transform* child : tree[i]->transform_->children_) tree.push_back(child->gameObject_);
    for (GameObject* g : tree) {
        // Handles into the whole tree are emptied before the first destructor runs, so none of
        // them can lead to a half-freed object.
        g->life_->object = nullptr;
        for (auto& c : g->components_) {
            c->life_->object = nullptr;
            RoutineScheduler::StopOwned(c.get(), RoutineScheduler::kAllGroups);
            Unlist(c.get());
        }
    }
    // Children first, so no component outlives the object it sits on.
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
        auto found = s.objects.find(*it);
        if (found == s.objects.end()) continue;
        // The map entry is gone before the destructor runs, so a destructor that re-enters finds
        // the map in a settled state.
        auto owned = std::move(found->second);
        s.objects.erase(found);
        owned.reset();
    }
}

void World::DestroyImmediate(GameObject* go) {
    if (!go || !go->life_->object) return;
    // Repeated until a pass finds nothing new, because OnDestroy may put fresh objects under the
    // tree. If the first pass leads to one new child, the second tears it down and the third
    // returns false.
    while (TearDown(go)) {}
    Detach(go);
    Free(go);
}

void World::DestroyComponentNow(Component* c) {
    if (c->tornDown_) return;
    if (c->enabledNotified_) Disable(c);
    RoutineScheduler::StopOwned(c, RoutineScheduler::kAllGroups);
    c->tornDown_ = true;
    if (c->awoken_) Guard("OnDestroy", c, [c] { c->OnDestroy(); });
    auto& comps = c->gameObject_->components_;
    // Searched only after the callbacks, which may have changed the order or size of components_.
    auto it = std::find_if(comps.begin(), comps.end(), [c](auto& p) { return p.get() == c; });
    if (it == comps.end()) return;
    // Keeps the component alive to the end of the function; the lines below still use c.
    auto owned = std::move(*it);
    comps.erase(it);
    c->life_->object = nullptr;
    Unlist(c);
}

void World::Unlist(Component* c) {
    auto& s = S();
    for (std::size_t i = 0; i < kFrameHookCount; ++i) {
        std::int32_t slot = c->passSlots_[i];
        if (slot < 0) continue;
        s.passes[i].items[static_cast<std::size_t>(slot)] = nullptr;
        ++s.passes[i].removed;
        c->passSlots_[i] = -1;
        // Covers a component removed while still enabled. After Disable the flag is false and the
        // counter already lowered, so it is not counted twice.
        if (i == kStartPass && c->enabledNotified_) --s.startable;
    }
}

void World::CompactBehaviours() {
    auto& s = S();
    if (s.passDepth != 0) return;
    for (std::size_t i = 0; i < kFrameHookCount; ++i) {
        PassList& list = s.passes[i];
        if (list.removed == 0) continue;
        // Entries move down, so the slots are renumbered: in [A, null, C] the slot of C goes from
        // 2 to 1. A stale slot would make Unlist null another component's entry.
        std::erase(list.items, nullptr);
        for (std::size_t slot = 0; slot < list.items.size(); ++slot)
            list.items[slot]->passSlots_[i] = static_cast<std::int32_t>(slot);
        list.removed = 0;
    }
}

void World::RunDeferredDestruction() {
    auto& s = S();
    double now = Time::frameTime();
    for (std::size_t i = 0; i < s.delayed.size();) {
        auto& d = s.delayed[i];
        // Compared as float: a difference of 0.1 in double is less than 0.1f widened to double,
        // but equals it once narrowed.
        if (static_cast<float>(now - d.start) >= d.delay) {
            // Taken out before the erase ends the reference d. The index stays, as the next entry
            // moves into its place.
            DelayedDestroy due = std::move(d);
            s.delayed.erase(s.delayed.begin() + static_cast<std::ptrdiff_t>(i));
            if (GameObject* go = due.gameObject.Get()) RequestDestroy(go, 0.f);
            if (Component* c = due.component.Get()) RequestDestroy(c, 0.f);
        } else {
            ++i;
        }
    }
    // Loops because OnDisable and OnDestroy may request more; those go in the same call, not a
    // frame later.
    while (!s.destroyObjects.empty() || !s.destroyComponents.empty()) {
        auto objects = std::move(s.destroyObjects);
        s.destroyObjects.clear();
        for (auto& h : objects)
            if (GameObject* go = h.Get()) DestroyImmediate(go);
        auto components = std::move(s.destroyComponents);
        s.destroyComponents.clear();
        for (auto& h : components)
            if (Component* c = h.Get()) DestroyComponentNow(c);
    }
    CompactBehaviours();
}

std::size_t World::gameObjectCount() { return S().objects.size(); }

void World::Reset() {
    auto& s = S();
    s.buildDepth = 0;
    s.pendingAwake.clear();
    // Roots of every object still owned (in any scene), torn down then freed.
    for (int guard = 0; guard < 8 && !s.objects.empty(); ++guard) {
        // Gathered first, since destroying erases from the map being walked, and as handles, since
        // one root's callbacks may destroy another. Objects made by OnDestroy are met in the next
        // round, up to 8 rounds.
        std::vector<Handle<GameObject>> roots;
        for (auto& [key, go] : s.objects)
            if (!go->transform_->parent_) roots.emplace_back(go.get());
        for (auto& h : roots)
            if (GameObject* go = h.Get()) DestroyImmediate(go);
    }
    // Whatever is left after the last round is dropped without callbacks.
    s.objects.clear();
    for (PassList& list : s.passes) {
        list.items.clear();
        list.removed = 0;
    }
    s.startable = 0;
    s.destroyObjects.clear();
    s.destroyComponents.clear();
    s.delayed.clear();
    s.passDepth = 0;
    // Cleared again, because callbacks during the teardown may have queued new components.
    s.pendingAwake.clear();
    s.buildDepth = 0;
}

} // namespace engine
