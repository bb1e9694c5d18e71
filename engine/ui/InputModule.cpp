/*
 * Turns the touches Input reports into handler calls on game objects. A frame hook calls Process,
 * which hands each touch to ProcessPointer, then drops stale pointers and sends on the wheel and
 * typed text. ProcessPointer raycasts, updates the hover, and by phase goes on to Press, to Drag,
 * or to Drag and then Release. These steps share one PointerEventData per pointer id, kept between
 * frames in pointers_, so what Press stores decides what Drag and Release do later.
 */
#include "engine/ui/InputModule.h"

#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IDropHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/IScrollHandler.h"
#include "engine/ui/ISelectHandler.h"
#include "engine/ui/InputField.h"

#include <algorithm>

namespace engine {

void InputModule::EnsureFrameHook() {
    // Input registers its own pre-update hook when the program starts, so this one, added later,
    // always runs after it.
    static Subscription hook = Loop::AddPreUpdateHook([] {
        // Looked up anew each frame, so the hook holds no pointer to a module and follows a change
        // of the current event system.
        EventSystem* es = EventSystem::current();
        if (!es || !es->isActiveAndEnabled()) return;
        auto* module = es->GetComponent<InputModule>();
        if (module && module->isActiveAndEnabled()) module->Process();
    });
}

void InputModule::OnDisable() {
    // Forgets the pointers quietly: this also runs while a scene is torn down, when the objects
    // and listeners the events would reach may already be gone.
    pointers_.clear();
    released_.clear();
}

// Finds or creates the pointer's record. The reference stays good while other pointers are added,
// since a std::map does not move its entries.
PointerEventData& InputModule::Pointer(int id) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) {
        it = pointers_.emplace(id, PointerEventData(GetComponent<EventSystem>())).first;
        it->second.pointerId = id;
    }
    return it->second;
}

const PointerEventData* InputModule::GetPointerData(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

// An id of -1 asks about all tracked pointers. The answer comes from each pointer's last raycast,
// so a lifted finger still counts until Process forgets it.
bool InputModule::IsPointerOverGameObject(int pointerId) const {
    for (const auto& [id, pe] : pointers_) {
        if (pointerId != -1 && id != pointerId) continue;
        if (pe.pointerCurrentRaycast.isValid() && pe.pointerCurrentRaycast.isInterface) return true;
    }
    return false;
}

void InputModule::Process() {
    for (int i = 0; i < Input::touchCount(); ++i) {
        Touch t = Input::GetTouch(i);
        ProcessPointer(t.fingerId, t.position, t.phase);
    }
    // Pointers released last frame and not pressed again are forgotten.
    for (auto it = released_.begin(); it != released_.end();) {
        // A finger lifted in frame 5 is entered as false, turned true here in the same call, and
        // erased in frame 6, so its data can be read in between. If it is back in frame 6,
        // ProcessPointer has already removed the entry and the record stays.
        if (it->second) {
            pointers_.erase(it->first);
            it = released_.erase(it);
        } else {
            it->second = true;
            ++it;
        }
    }
    Scroll();
    FeedText();
}

void InputModule::Scroll() {
    const Vector2 delta = Input::mouseScrollDelta();
    if (delta.sqrMagnitude() == 0.f) return;
    auto* es = GetComponent<EventSystem>();
    if (!es) return;
    // The wheel reaches whatever is under the mouse, held or not.
    PointerEventData pe(es);
    pe.pointerId = 0;
    pe.position = Vector2(Input::mousePosition().x, Input::mousePosition().y);
    pe.scrollDelta = delta;
    std::vector<RaycastResult>& hits = hits_;
    es->RaycastAll(pe, hits);
    if (hits.empty()) return;
    pe.pointerCurrentRaycast = hits.front();
    hits.clear();
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(pe.pointerCurrentRaycast.gameObject.Get(),
                                                    [&](IScrollHandler* h) { h->OnScroll(pe); });
}

void InputModule::ProcessPointer(int pointerId, Vector2 position, TouchPhase phase) {
    auto* es = GetComponent<EventSystem>();
    if (!es) return;
    PointerEventData& pe = Pointer(pointerId);
    released_.erase(pointerId);
    pe.Reset();
    // Must come before position is overwritten: from (10, 10) to (14, 7) the delta is (4, -3). A
    // new touch starts at zero, since the stored position may belong to an earlier press.
    pe.delta = phase == TouchPhase::Began ? Vector2{} : position - pe.position;
    pe.position = position;
    pe.button = PointerEventData::InputButton::Left;

    std::vector<RaycastResult>& hits = hits_;
    es->RaycastAll(pe, hits);
    pe.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    hits.clear(); // holds handles: nothing is kept past the frame
    GameObject* over = pe.pointerCurrentRaycast.gameObject.Get();

    if (phase == TouchPhase::Began) {
        HandleEnterExit(pe, over);
        Press(pe, over);
        return;
    }
    HandleEnterExit(pe, over);
    if (phase == TouchPhase::Moved || phase == TouchPhase::Stationary) {
        Drag(pe);
        return;
    }
    // The last movement is delivered first: it can still pass the threshold and start a drag,
    // which Release then ends.
    Drag(pe);
    Release(pe, over, phase == TouchPhase::Canceled);
    // A lifted finger hovers nothing.
    HandleEnterExit(pe, nullptr);
    released_[pointerId] = false;
}

void InputModule::Press(PointerEventData& pe, GameObject* over) {
    auto* es = GetComponent<EventSystem>();
    pe.eligibleForClick = true;
    pe.delta = {};
    pe.dragging = false;
    pe.useDragThreshold = true;
    pe.pressPosition = pe.position;
    pe.pointerPressRaycast = pe.pointerCurrentRaycast;

    // Pressing elsewhere than the selection deselects it.
    if (es && ExecuteEvents::GetEventHandler<ISelectHandler>(over) != es->currentSelectedGameObject())
        es->SetSelectedGameObject(nullptr);

    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        over, [&](IPointerDownHandler* h) { h->OnPointerDown(pe); });
    // An object that handles clicks but not presses must still be remembered here, or Release
    // would find no pressed object to click.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);

    float now = Time::unscaledTime();
    if (pressed && pressed == pe.lastPress.Get() && now - pe.clickTime < kMultiClickSeconds)
        ++pe.clickCount;
    else
        pe.clickCount = 1;
    pe.clickTime = now;

    pe.pointerPress = pressed;
    pe.rawPointerPress = over;
    pe.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    if (pe.pointerDrag)
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            pe.pointerDrag.Get(), [&](IInitializePotentialDragHandler* h) { h->OnInitializePotentialDrag(pe); });
}

void InputModule::Drag(PointerEventData& pe) {
    if (!pe.pointerDrag) return;
    auto* es = GetComponent<EventSystem>();
    float threshold = es ? static_cast<float>(es->pixelDragThreshold) : 10.f;
    // Measured from where the press began, so slow movement adds up over frames. Both sides are
    // squared: with a threshold of 10, a move of (6, 8) gives 36 + 64 = 100 and starts the drag.
    if (!pe.dragging &&
        (!pe.useDragThreshold || (pe.pressPosition - pe.position).sqrMagnitude() >= threshold * threshold)) {
        ExecuteEvents::Execute<IBeginDragHandler>(pe.pointerDrag.Get(),
                                                  [&](IBeginDragHandler* h) { h->OnBeginDrag(pe); });
        pe.dragging = true;
    }
    if (!pe.dragging) return;
    // A drag takes the press away: no click follows.
    if (pe.pointerPress && pe.pointerPress.Get() != pe.pointerDrag.Get()) {
        // Reached when the drag belongs to another object than the press. An object that is both
        // pressed and dragged keeps its press, so a release over it still clicks.
        ExecuteEvents::Execute<IPointerUpHandler>(pe.pointerPress.Get(),
                                                  [&](IPointerUpHandler* h) { h->OnPointerUp(pe); });
        pe.eligibleForClick = false;
        pe.pointerPress = nullptr;
        pe.rawPointerPress = nullptr;
    }
    if (pe.pointerDrag && pe.IsPointerMoving())
        ExecuteEvents::Execute<IDragHandler>(pe.pointerDrag.Get(), [&](IDragHandler* h) { h->OnDrag(pe); });
}

// Sends up, then click or drop, then the end of the drag. A canceled touch still gets up and the
// end of the drag, so handlers can leave their pressed or dragging state, but neither click nor
// drop.
void InputModule::Release(PointerEventData& pe, GameObject* over, bool canceled) {
    if (pe.pointerPress)
        ExecuteEvents::Execute<IPointerUpHandler>(pe.pointerPress.Get(),
                                                  [&](IPointerUpHandler* h) { h->OnPointerUp(pe); });
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    if (!canceled && pe.pointerPress && pe.pointerPress.Get() == clickHandler && pe.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(pe.pointerPress.Get(),
                                                     [&](IPointerClickHandler* h) { h->OnPointerClick(pe); });
    } else if (!canceled && pe.pointerDrag && pe.dragging) {
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, [&](IDropHandler* h) { h->OnDrop(pe); });
    }
    pe.eligibleForClick = false;
    // If a drag took the press away, pointerPress is null by now, so lastPress becomes null too
    // and the next press counts from 1.
    pe.lastPress = pe.pointerPress;
    pe.pointerPress = nullptr;
    pe.rawPointerPress = nullptr;
    // pointerDrag is cleared after this call, so OnDrop and OnEndDrag can both still see what was
    // dragged.
    if (pe.pointerDrag && pe.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(pe.pointerDrag.Get(), [&](IEndDragHandler* h) { h->OnEndDrag(pe); });
    pe.dragging = false;
    pe.pointerDrag = nullptr;
}

void InputModule::HandleEnterExit(PointerEventData& pe, GameObject* newEnter) {
    GameObject* old = pe.pointerEnter.Get();
    if (old == newEnter) return;
    // The nearest object both the old and the new target are under keeps its hover.
    Transform* common = nullptr;
    // Climbs from the old target to the first ancestor that also holds the new one. From
    // panel/a/icon to panel/b it stops at panel: icon and a get exit, b gets enter. With no common
    // ancestor the loops below climb to the root.
    if (old && newEnter)
        for (Transform* t = old->transform(); t && !common; t = t->parent())
            if (newEnter->transform()->IsChildOf(t)) common = t;
    if (old) {
        for (Transform* t = old->transform(); t && t != common; t = t->parent()) {
            GameObject* go = t->gameObject();
            ExecuteEvents::Execute<IPointerExitHandler>(go, [&](IPointerExitHandler* h) { h->OnPointerExit(pe); });
            std::erase_if(pe.hovered, [&](const Handle<GameObject>& h) { return !h || h.Get() == go; });
        }
    }
    pe.pointerEnter = newEnter;
    if (newEnter) {
        std::vector<GameObject*> chain;
        for (Transform* t = newEnter->transform(); t && t != common; t = t->parent()) chain.push_back(t->gameObject());
        for (GameObject* go : chain) {
            ExecuteEvents::Execute<IPointerEnterHandler>(go, [&](IPointerEnterHandler* h) { h->OnPointerEnter(pe); });
            pe.hovered.emplace_back(go);
        }
    }
}

void InputModule::FeedText() {
    InputField* field = InputField::focused();
    if (!field) return;
    // Text goes in before the keys are handled, so characters that arrive in the same frame as
    // Return are in the field when Submit runs.
    if (!Input::inputString().empty()) field->InsertText(Input::inputString());
    if (Input::GetKeyDown(KeyCode::Backspace)) field->Backspace();
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter)) field->Submit();
}

} // namespace engine
