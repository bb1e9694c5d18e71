#pragma once
// A weak handle to a game object or component: reads null once its target is destroyed, so a
// stale reference (a static `instance`, a cached target) is never dereferenced.
#include "engine/scene/Object.h"

#include <cstddef>
#include <memory>

namespace engine {

template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}          // NOLINT: handles read like pointers
    Handle(T* target) { Set(target); } // NOLINT
    template <typename U>
    Handle(const Handle<U>& other) {
        Set(other.Get());
    } // NOLINT: derived to base

    Handle& operator=(T* target) {
        Set(target);
        return *this;
    }
    Handle& operator=(std::nullptr_t) {
        Reset();
        return *this;
    }

    T* Get() const { return life_ && life_->object ? target_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() {
        life_.reset();
        target_ = nullptr;
    }

    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Handle& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Handle& a, const T* b) { return a.Get() == b; }

private:
    void Set(T* target) {
        target_ = target;
        if (target) {
            const Object* object = target;
            life_ = object->life();
        } else {
            life_.reset();
        }
    }

    std::shared_ptr<detail::ObjectLife> life_;
    T* target_ = nullptr;
};

} // namespace engine
