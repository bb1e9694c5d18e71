/*
 * Keeps a list of registered components and derives from it a table, sorted by object, that
 * look-ups search. Add and Remove change only the list and set the dirty flag; the next On call
 * with a non-empty list runs Rebuild before it reads the table.
 */
#include "engine/ui/OwnerIndex.h"

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace engine {

void OwnerIndex::Add(Behaviour* c) {
    live_.push_back(c);
    dirty_ = true;
}

void OwnerIndex::Remove(Behaviour* c) {
    // ordered_ may still hold c after this, so the flag must be set for it to be rebuilt before
    // being read.
    std::erase(live_, c);
    dirty_ = true;
}

// The span points into ordered_, so it holds only until the next Rebuild.
std::span<Behaviour* const> OwnerIndex::Lookup(const GameObject* go) const {
    auto it = std::lower_bound(owners_.begin(), owners_.end(), go,
                               [](const Owner& o, const GameObject* g) { return std::less<>{}(o.go, g); });
    if (it == owners_.end() || it->go != go) return {};
    return {ordered_.data() + it->first, it->count};
}

void OwnerIndex::Rebuild() {
    owners_.clear();
    ordered_.clear();
    bits_.fill(0);
    // A component is registered by its constructor, before it is attached: until then it has no
    // object, and the index stays dirty so that the next look-up sees it attached.
    bool attached = true;
    std::vector<const GameObject*> objects;
    objects.reserve(live_.size());
    for (Behaviour* c : live_) {
        if (c->gameObject())
            objects.push_back(c->gameObject());
        else
            attached = false;
    }
    std::sort(objects.begin(), objects.end(), std::less<>{});
    objects.erase(std::unique(objects.begin(), objects.end()), objects.end());
    // Sorted by Component address because the search below compares with the Component pointers
    // the object holds; live_ keeps its own order.
    std::vector<Behaviour*> sorted = live_;
    auto asComponent = [](Behaviour* l) { return static_cast<const Component*>(l); };
    std::sort(sorted.begin(), sorted.end(),
              [&](Behaviour* a, Behaviour* b) { return std::less<>{}(asComponent(a), asComponent(b)); });
    for (const GameObject* go : objects) {
        // Marks where this object's run starts: with three components already in ordered_ and two
        // found here, the owner ends as first 3, count 2.
        Owner o{go, static_cast<std::uint32_t>(ordered_.size()), 0};
        for (const auto& c : go->components()) {
            auto it = std::lower_bound(sorted.begin(), sorted.end(), c.get(), [&](Behaviour* l, const Component* k) {
                return std::less<>{}(asComponent(l), k);
            });
            if (it == sorted.end() || asComponent(*it) != c.get()) continue;
            ordered_.push_back(*it);
            ++o.count;
        }
        owners_.push_back(o);
        std::uint32_t bit = Bit(go);
        // Bit numbers run from 0 to 1023; bit 130, for example, is bit 2 of word 2. Objects may
        // share a bit, so a set bit still needs Lookup to confirm it.
        bits_[bit >> 6] |= std::uint64_t{1} << (bit & 63);
    }
    dirty_ = !attached;
}

} // namespace engine
