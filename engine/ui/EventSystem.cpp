/*
 * Keeps the process-wide list of enabled event systems, remembers the selected object and turns a
 * screen point into an ordered list of hits. Enabling a system moves it to the back of the list
 * and makes it current; disabling the current one hands over to the system now at the back. A
 * raycast gathers interface hits canvas by canvas and then appends world hits, from the installed
 * function if there is one, else from the 2D colliders.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/ProcessReset.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/IDeselectHandler.h"
#include "engine/ui/ISelectHandler.h"
#include "engine/ui/InputModule.h"

#include <algorithm>

namespace engine {
namespace {

// Systems are held by handle, so an entry whose object is gone tests false and is dropped at the
// next enable or disable.
struct State {
    std::vector<Handle<EventSystem>> systems; // enabled ones, most recent last
    Handle<EventSystem> current;
    EventSystem::WorldRaycaster world;
};

// Built on first use, so it does not depend on the order in which static objects are initialised.
State& S() {
    static State s;
    return s;
}

// Replaces the whole state, so an installed world raycaster goes too.
ProcessResetRegistration reset{"engine.EventSystem", [] { S() = State{}; }};

// The colliders under the point in the main camera's view, topmost first.
void RaycastWorld(Vector2 screenPoint, std::vector<RaycastResult>& results) {
    Camera* cam = Camera::main();
    if (!cam) return;
    Vector3 world = cam->ScreenToWorldPoint({screenPoint.x, screenPoint.y, cam->nearClipPlane});
    int mask = Physics2D::DefaultRaycastLayers & cam->cullingMask;
    for (Collider2D* c : Physics2D::OverlapPointAll({world.x, world.y}, mask)) {
        RaycastResult r;
        r.gameObject = c->gameObject();
        r.worldPosition = {world.x, world.y, c->transform()->position().z};
        r.screenPosition = screenPoint;
        // Depth along z only, not the straight-line distance: a camera at z -10 and a collider at
        // z 0 give 10.
        r.distance = c->transform()->position().z - cam->transform()->position().z;
        r.isInterface = false;
        results.push_back(r);
    }
}

} // namespace

EventSystem* EventSystem::current() { return S().current.Get(); }

void EventSystem::SetCurrent(EventSystem* system) { S().current = system; }

void EventSystem::Awake() { InputModule::EnsureFrameHook(); }

void EventSystem::OnEnable() {
    auto& s = S();
    // Removing this system before appending it keeps it from being listed twice.
    std::erase_if(s.systems, [&](const Handle<EventSystem>& h) { return !h || h.Get() == this; });
    s.systems.emplace_back(this);
    s.current = this;
}

void EventSystem::OnDisable() {
    auto& s = S();
    std::erase_if(s.systems, [&](const Handle<EventSystem>& h) { return !h || h.Get() == this; });
    // With A and then B enabled and B current, disabling B makes A current, while disabling A
    // leaves B in place.
    if (s.current.Get() == this) s.current = s.systems.empty() ? nullptr : s.systems.back().Get();
}

void EventSystem::SetSelectedGameObject(GameObject* selected) {
    if (selecting_) return; // a handler re-selecting during a change is ignored, as the engine does
    if (selected_.Get() == selected) return;
    selecting_ = true;
    BaseEventData data(this);
    GameObject* old = selected_.Get();
    // OnDeselect still sees the old object as the selection, and OnSelect already sees the new
    // one; selecting_ stays set through both.
    if (old) ExecuteEvents::Execute<IDeselectHandler>(old, [&](IDeselectHandler* h) { h->OnDeselect(data); });
    selected_ = selected;
    if (selected) ExecuteEvents::Execute<ISelectHandler>(selected, [&](ISelectHandler* h) { h->OnSelect(data); });
    selecting_ = false;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto* module = GetComponent<InputModule>();
    return module && module->IsPointerOverGameObject(pointerId);
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    results.clear();
    auto roots = Canvas::RootCanvasesInDrawOrder();
    // The roots come in draw order, so walking them backwards puts the topmost canvas's hits
    // first.
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
        auto* raycaster = (*it)->GetComponent<GraphicRaycaster>();
        if (raycaster && raycaster->enabled()) raycaster->Raycast(eventData.position, results);
    }
    // Runs even when the interface was hit. A world function has to append, since clearing results
    // would lose the interface hits.
    if (auto& world = S().world)
        world(eventData.position, results);
    else
        RaycastWorld(eventData.position, results);
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const {
    PointerEventData data(const_cast<EventSystem*>(this));
    data.position = screenPoint;
    std::vector<RaycastResult> results;
    RaycastAll(data, results);
    return results;
}

void EventSystem::SetWorldRaycaster(WorldRaycaster raycaster) { S().world = std::move(raycaster); }

} // namespace engine
