#pragma once
// Multicast events and editor-style listener lists.
//
// Event<Args...>: subscribing returns a Subscription that unsubscribes when it dies, so a
// component that owns its subscriptions is never called after destruction. Dispatch walks a
// copy of the handler list: handlers added during a dispatch wait for the next one, handlers
// removed during a dispatch are not called again. The event may die before its subscriptions.
//
// CallbackList<Args...>: the editor-bound callbacks of buttons, toggles and animation events
// (AddListener, RemoveListener, RemoveAllListeners, Invoke), with the same dispatch rules.
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
template <typename... Args>
struct HandlerEntry {
    std::function<void(Args...)> fn;
    bool alive = true;
    int id = 0;
};

template <typename... Args>
struct HandlerList {
    std::vector<std::shared_ptr<HandlerEntry<Args...>>> entries;
    int nextId = 1;
    // The outermost dispatch's copy of the list, kept for its capacity: a steady frame's
    // events allocate nothing. Dispatches from inside a handler make their own copy.
    std::vector<std::shared_ptr<HandlerEntry<Args...>>> dispatching;
    bool inDispatch = false;

    int Add(std::function<void(Args...)> fn) {
        auto e = std::make_shared<HandlerEntry<Args...>>();
        e->fn = std::move(fn);
        e->id = nextId++;
        entries.push_back(e);
        return e->id;
    }
    void Remove(int id) {
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            if ((*it)->id == id) {
                (*it)->alive = false;
                entries.erase(it);
                return;
            }
        }
    }
    void Clear() {
        for (auto& e : entries) e->alive = false;
        entries.clear();
    }
    template <typename... CallArgs>
    void Invoke(CallArgs&&... args) {
        if (inDispatch) {
            auto copy = entries;
            for (auto& e : copy)
                if (e->alive) e->fn(args...);
            return;
        }
        struct Outermost {
            HandlerList& list;
            explicit Outermost(HandlerList& l) : list(l) {
                list.inDispatch = true;
                list.dispatching.assign(list.entries.begin(), list.entries.end());
            }
            ~Outermost() {
                list.dispatching.clear();
                list.inDispatch = false;
            }
        } guard(*this);
        for (std::size_t i = 0; i < dispatching.size(); ++i) {
            HandlerEntry<Args...>& e = *dispatching[i];
            if (e.alive) e.fn(args...);
        }
    }
};
} // namespace detail

// Unsubscribes on destruction. Movable, not copyable. Default-constructed: subscribed to nothing.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> unsubscribe) : unsubscribe_(std::move(unsubscribe)) {}
    Subscription(Subscription&& other) noexcept : unsubscribe_(std::exchange(other.unsubscribe_, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            unsubscribe_ = std::exchange(other.unsubscribe_, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() {
        if (unsubscribe_) std::exchange(unsubscribe_, nullptr)();
    }
    bool Active() const { return static_cast<bool>(unsubscribe_); }

private:
    std::function<void()> unsubscribe_;
};

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : list_(std::make_shared<detail::HandlerList<Args...>>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] Subscription Subscribe(Handler handler) {
        int id = list_->Add(std::move(handler));
        std::weak_ptr<detail::HandlerList<Args...>> weak = list_;
        return Subscription([weak, id] {
            if (auto list = weak.lock()) list->Remove(id);
        });
    }

    template <typename... CallArgs>
    void Invoke(CallArgs&&... args) {
        auto keep = list_; // a handler may destroy the event's owner
        keep->Invoke(std::forward<CallArgs>(args)...);
    }

    bool HasSubscribers() const { return !list_->entries.empty(); }
    std::size_t SubscriberCount() const { return list_->entries.size(); }
    // Drops every handler (their subscriptions become no-ops).
    void Clear() { list_->Clear(); }

private:
    std::shared_ptr<detail::HandlerList<Args...>> list_;
};

template <typename... Args>
class CallbackList {
public:
    using Callback = std::function<void(Args...)>;

    CallbackList() : list_(std::make_shared<detail::HandlerList<Args...>>()) {}
    CallbackList(const CallbackList&) = delete;
    CallbackList& operator=(const CallbackList&) = delete;

    // Returns an id for RemoveListener.
    int AddListener(Callback callback) { return list_->Add(std::move(callback)); }
    void RemoveListener(int id) { list_->Remove(id); }
    void RemoveAllListeners() { list_->Clear(); }
    std::size_t GetListenerCount() const { return list_->entries.size(); }

    template <typename... CallArgs>
    void Invoke(CallArgs&&... args) {
        auto keep = list_;
        keep->Invoke(std::forward<CallArgs>(args)...);
    }

private:
    std::shared_ptr<detail::HandlerList<Args...>> list_;
};

} // namespace engine
