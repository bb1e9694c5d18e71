/*
 * Keeps named handlers in registration order and calls those matching an event's name, after
 * pruning the ones whose owner is gone.
 */
#include "engine/anim/AnimationEventReceiver.h"

#include <algorithm>

namespace engine {

void AnimationEventReceiver::Add(std::string functionName, Handler handler, Object* owner) {
    if (!handler) return;
    // The flag tells a handler that never had an owner from one whose owner was destroyed; the
    // handle is empty in both cases.
    entries_.push_back({std::move(functionName), std::move(handler), Handle<Object>(owner), owner != nullptr});
}

void AnimationEventReceiver::RemoveOwner(const Object* owner) {
    std::erase_if(entries_, [owner](const Entry& e) { return e.owned && e.owner.Get() == owner; });
}

bool AnimationEventReceiver::Dispatch(const AnimationEvent& event) {
    std::erase_if(entries_, [](const Entry& e) { return e.owned && !e.owner; });
    // A copy: a handler may register or remove handlers.
    std::vector<Handler> calls;
    for (auto& e : entries_)
        if (e.functionName == event.functionName) calls.push_back(e.handler);
    for (auto& h : calls) h(event);
    return !calls.empty();
}

// Tests the owners itself: being const, it cannot prune as Dispatch does.
bool AnimationEventReceiver::HasHandler(std::string_view functionName) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.functionName == functionName && (!e.owned || e.owner); });
}

} // namespace engine
