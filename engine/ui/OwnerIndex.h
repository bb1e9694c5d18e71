#pragma once
// The live components of one type by the object that carries them, for the interface's walks up
// the hierarchy (canvas groups, masks) that run per control per frame. A component registers
// itself when made and unregisters when destroyed; a bit filter answers "none here" for almost
// every object without a search of its components or a cast. The index is rebuilt lazily after a
// component of the type comes or goes; the components' own fields are always read live.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class Behaviour;
class GameObject;

class OwnerIndex {
public:
    void Add(Behaviour* c);
    void Remove(Behaviour* c);
    bool empty() const { return live_.empty(); }
    // Forgets what was derived from the registered components (they stay registered).
    void Invalidate() { dirty_ = true; }
    // The registered components on go, in the object's component order.
    std::span<Behaviour* const> On(const GameObject* go) {
        if (live_.empty()) return {};
        if (dirty_) Rebuild();
        if (!MayHave(go)) return {};
        return Lookup(go);
    }

private:
    struct Owner {
        const GameObject* go;
        std::uint32_t first, count;
    };
    static std::uint32_t Bit(const GameObject* go) {
        auto h = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(go) >> 4) * 0x9E3779B97F4A7C15ull;
        return static_cast<std::uint32_t>(h >> (64 - 10));
    }
    bool MayHave(const GameObject* go) const {
        std::uint32_t b = Bit(go);
        return (bits_[b >> 6] >> (b & 63)) & 1u;
    }
    std::span<Behaviour* const> Lookup(const GameObject* go) const;
    void Rebuild();

    std::vector<Behaviour*> live_;
    std::vector<Owner> owners_;       // sorted by object
    std::vector<Behaviour*> ordered_; // each owner's components, in component order
    std::array<std::uint64_t, 16> bits_{};
    bool dirty_ = true;
};

} // namespace engine
