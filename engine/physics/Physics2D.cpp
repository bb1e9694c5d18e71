#include "engine/physics/Physics2D.h"

#include "engine/core/Loop.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

namespace {

struct Contact {
    Collider2D* a;
    Collider2D* b;
};

using ColliderPair = std::pair<Collider2D*, Collider2D*>;
using IndexPair = std::pair<std::uint32_t, std::uint32_t>;

// A collider taking part in a step, with what decides its contacts: its world shape and box,
// whether it is a trigger, and its body.
struct Entry {
    Collider2D* c;
    Rigidbody2D* body;
    Shape2D shape;
    float minX, maxX, minY, maxY;
    bool trigger;
    bool boxed; // no NaN edge: boxes with one overlap nothing and stay out of the sweep
};
static_assert(std::is_trivially_copyable_v<Shape2D>);

// The same inputs give the same contacts, so a pair of unchanged entries keeps its result.
bool SameInputs(const Entry& x, const Entry& y) {
    return x.body == y.body && x.trigger == y.trigger && std::memcmp(&x.shape, &y.shape, sizeof(Shape2D)) == 0;
}

// A box in the sweep: its edges next to each other, so the inner loop reads memory in order.
struct SweepBox {
    float minX, maxX, minY, maxY;
    std::uint32_t index; // into the step's entries
};

// A contact's messages waiting to go out: to a about b, then to b about a. A collider freed
// while they go out is nulled here (Unregister), so it is skipped rather than read.
struct Message {
    Collider2D* a;
    Collider2D* b;
    std::uintptr_t kind; // pointer-sized: the list is filled and read a whole entry at a time
};

// Lists that are filled, used and given back in nested calls (a handler may disable, destroy or
// even step again): one per depth, kept for their capacity.
template <typename T>
struct Stack {
    std::vector<std::unique_ptr<std::vector<T>>> levels;
    std::size_t depth = 0;

    std::vector<T>& Push() {
        if (depth == levels.size()) levels.push_back(std::make_unique<std::vector<T>>());
        auto& list = *levels[depth++];
        list.clear();
        return list;
    }
    void Pop() { levels[--depth]->clear(); }
};

template <typename T>
class Lease {
public:
    explicit Lease(Stack<T>& stack) : stack_(stack), list_(stack.Push()) {}
    ~Lease() { stack_.Pop(); }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    std::vector<T>& operator*() const { return list_; }
    std::vector<T>* operator->() const { return &list_; }

private:
    Stack<T>& stack_;
    std::vector<T>& list_;
};

struct PhysicsState {
    std::vector<Collider2D*> colliders;
    std::vector<Contact> contacts;
    // The last step's entries, its contacts as sorted pairs of indices into them, and its sweep
    // order. While the same colliders take part, only pairs with a changed side are tested again
    // and the sweep starts from the last order, which has barely moved.
    std::vector<Entry> lastLive;
    std::vector<IndexPair> lastPairs;
    std::vector<std::uint32_t> lastOrder;
    // Contacts ended outside a step (a collider destroyed): lastPairs no longer matches them.
    bool contactsEdited = false;
    // A step's working lists, kept for their capacity.
    std::vector<Entry> live;
    std::vector<std::uint8_t> changed;
    std::vector<SweepBox> sweep;
    std::vector<IndexPair> pairs, fresh, merged;
    std::vector<Contact> previous;
    std::vector<ColliderPair> sortedCurrent, sortedPrevious;
    std::vector<std::uint8_t> stillTouching, wasTouching;
    Stack<Message> messages;
    Stack<Handle<MonoBehaviour>> receivers;
};

// Never destroyed: colliders unregister from it however late they go at exit.
PhysicsState& S() {
    static auto* s = new PhysicsState;
    return *s;
}

// Colliders live in the world, which clears itself; only the contacts need forgetting.
ProcessResetRegistration reset{"engine.Physics2D", [] {
                                   S().contacts.clear();
                                   S().lastLive.clear();
                                   S().lastPairs.clear();
                                   S().lastOrder.clear();
                                   S().contactsEdited = false;
                                   S().sortedCurrent.clear();
                                   S().sortedPrevious.clear();
                                   Physics2D::queriesHitTriggers = true;
                               }};

const Subscription fixedStepHook = Loop::AddPostFixedStepHook([] { Physics2D::Simulate(); });

bool InMask(const Collider2D* c, int mask) {
    int layer = c->gameObject()->layer;
    return layer >= 0 && layer < 32 && ((static_cast<unsigned>(mask) >> layer) & 1u);
}

bool Queryable(const Collider2D* c, int mask) {
    return c->participates() && InMask(c, mask) && (Physics2D::queriesHitTriggers || !c->isTrigger);
}

int SortingOrderOf(const Collider2D* c) {
    auto* r = c->gameObject()->GetComponent<SpriteRenderer>();
    return r ? r->sortingOrder : 0;
}

// Topmost first.
bool Above(const Collider2D* a, const Collider2D* b) {
    int oa = SortingOrderOf(a), ob = SortingOrderOf(b);
    if (oa != ob) return oa > ob;
    float za = a->transform()->position().z, zb = b->transform()->position().z;
    if (za != zb) return za < zb;
    return a->GetInstanceID() > b->GetInstanceID();
}

template <typename Pred>
std::vector<Collider2D*> Collect(int mask, Pred&& hit) {
    std::vector<Collider2D*> out;
    for (Collider2D* c : S().colliders)
        if (Queryable(c, mask) && hit(c->worldShape())) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), Above);
    return out;
}

// The behaviours that hear a collider's contacts: those of its object, then those of its body's
// object when that is a parent.
template <typename F>
void ForEachReceiver(const Collider2D* c, F&& f) {
    GameObject* go = c->gameObject();
    if (!go) return;
    auto listens = [](const GameObject* g) { return !g->destroyRequested() && g->activeInHierarchy(); };
    // One walk over its own components finds both its behaviours and whether the body is here.
    const bool here = listens(go);
    bool bodyHere = false;
    for (const auto& comp : go->components()) {
        if (here && comp->HasKind(MonoBehaviour::kKind)) f(static_cast<MonoBehaviour*>(comp.get()));
        bodyHere = bodyHere || comp->HasKind(Rigidbody2D::kKind);
    }
    if (bodyHere) return;
    for (Transform* t = go->transform()->parent(); t; t = t->parent()) {
        GameObject* holder = t->gameObject();
        if (!holder->FirstOfKind<Rigidbody2D>()) continue;
        if (listens(holder)) holder->ForEachOfKind<MonoBehaviour>(f);
        return;
    }
}

// A trigger and a body, and not two colliders of one body.
bool MayTouch(const Entry& a, const Entry& b) {
    if (!a.trigger && !b.trigger) return false;
    if (!a.body && !b.body) return false;
    return !(a.body && a.body == b.body);
}

// Sorts by left edge, starting from the last step's order: boxes move a little between steps,
// so a few swaps do. A shuffled list (everything teleported) goes to a full sort instead.
void SortSweep(std::vector<SweepBox>& sweep, bool nearlySorted) {
    auto byLeft = [](const SweepBox& x, const SweepBox& y) { return x.minX < y.minX; };
    if (nearlySorted) {
        std::size_t budget = 4 * sweep.size() + 64;
        for (std::size_t i = 1; i < sweep.size(); ++i) {
            SweepBox box = sweep[i];
            std::size_t j = i;
            for (; j > 0 && byLeft(box, sweep[j - 1]); --j) {
                if (budget == 0) break;
                --budget;
                sweep[j] = sweep[j - 1];
            }
            sweep[j] = box;
            if (budget == 0) break;
        }
        if (budget > 0) return;
    }
    std::sort(sweep.begin(), sweep.end(), byLeft);
}

} // namespace

void Physics2D::Register(Collider2D* c) { S().colliders.push_back(c); }

void Physics2D::Unregister(Collider2D* c) {
    auto& s = S();
    std::erase(s.colliders, c);
    if (std::erase_if(s.contacts, [c](const Contact& k) { return k.a == c || k.b == c; }) > 0) s.contactsEdited = true;
    // Its memory may come back as another collider: the next step must not take it for this one.
    for (Entry& e : s.lastLive)
        if (e.c == c) e.c = nullptr;
    for (std::size_t d = 0; d < s.messages.depth; ++d)
        for (Message& m : *s.messages.levels[d]) {
            if (m.a == c) m.a = nullptr;
            if (m.b == c) m.b = nullptr;
        }
}

void Physics2D::ColliderDisabled(Collider2D* c) {
    bool destroying = c->destroyRequested() || (c->gameObject() && c->gameObject()->destroyRequested());
    if (!destroying) return; // the next fixed step sends the exits
    auto& s = S();
    Lease<Message> ended(s.messages);
    std::erase_if(s.contacts, [&](const Contact& k) {
        if (k.a != c && k.b != c) return false;
        ended->push_back({k.a == c ? k.b : k.a, c, static_cast<std::uintptr_t>(kExit)});
        return true;
    });
    if (!ended->empty()) s.contactsEdited = true;
    // Outside a frame (a process reset tearing everything down) nothing is told.
    if (!Loop::inFrame()) return;
    for (std::size_t i = 0; i < ended->size(); ++i) {
        const Message m = (*ended)[i];
        if (m.a && m.b && !m.a->destroyRequested()) SendTrigger(kExit, m.a, m.b);
    }
}

const std::vector<Collider2D*>& Physics2D::colliders() { return S().colliders; }

bool Physics2D::IsTouching(const Collider2D* a, const Collider2D* b) {
    for (auto& k : S().contacts)
        if ((k.a == a && k.b == b) || (k.a == b && k.b == a)) return true;
    return false;
}

void Physics2D::Simulate() {
    Rigidbody2D::StepAll(Time::fixedDeltaTime());

    auto& s = S();
    std::vector<Entry>& live = s.live;
    live.clear();
    for (Collider2D* c : s.colliders) {
        Rigidbody2D* body = nullptr;
        if (!c->participates(body)) continue;
        Entry& e = live.emplace_back();
        e.c = c;
        e.body = body;
        e.shape = c->worldShape();
        e.trigger = c->isTrigger;
        const Bounds box = e.shape.aabb();
        e.minX = box.min().x;
        e.maxX = box.max().x;
        e.minY = box.min().y;
        e.maxY = box.max().y;
        e.boxed = !std::isnan(e.minX) && !std::isnan(e.maxX) && !std::isnan(e.minY) && !std::isnan(e.maxY);
    }
    const std::uint32_t count = static_cast<std::uint32_t>(live.size());

    // Which entries changed since the last step, when the same colliders take part in the same
    // order (the usual case): pairs of unchanged entries keep their last result.
    bool same = !s.contactsEdited && s.lastLive.size() == live.size();
    for (std::uint32_t i = 0; same && i < count; ++i) same = live[i].c == s.lastLive[i].c;
    s.contactsEdited = false;
    s.changed.assign(count, 1);
    bool anyChanged = !same, sameBoxed = same;
    if (same) {
        for (std::uint32_t i = 0; i < count; ++i) {
            const bool changed = !SameInputs(live[i], s.lastLive[i]);
            s.changed[i] = changed;
            anyChanged |= changed;
            sameBoxed &= live[i].boxed == s.lastLive[i].boxed;
        }
    }
    const std::uint8_t* changed = s.changed.data();

    std::vector<IndexPair>& pairs = s.pairs;
    pairs.clear();
    if (!anyChanged) {
        pairs = s.lastPairs;
    } else {
        // Broad phase: sweep along x over the boxes sorted by their left edge, so only boxes
        // that overlap in x are tested.
        std::vector<SweepBox>& sweep = s.sweep;
        sweep.clear();
        const bool fromLastOrder = same && sameBoxed;
        auto add = [&](std::uint32_t i) {
            const Entry& e = live[i];
            sweep.push_back({e.minX, e.maxX, e.minY, e.maxY, i});
        };
        if (fromLastOrder) {
            for (std::uint32_t i : s.lastOrder) add(i);
        } else {
            for (std::uint32_t i = 0; i < count; ++i)
                if (live[i].boxed) add(i);
        }
        SortSweep(sweep, fromLastOrder);
        s.lastOrder.clear();
        for (const SweepBox& b : sweep) s.lastOrder.push_back(b.index);

        if (same)
            for (const IndexPair& p : s.lastPairs)
                if (!changed[p.first] && !changed[p.second]) pairs.push_back(p);
        std::vector<IndexPair>& fresh = s.fresh;
        fresh.clear();
        const SweepBox* boxes = sweep.data();
        const std::size_t n = sweep.size();
        for (std::size_t p = 0; p < n; ++p) {
            const SweepBox a = boxes[p];
            const bool aChanged = changed[a.index];
            for (std::size_t q = p + 1; q < n && boxes[q].minX <= a.maxX; ++q) {
                const SweepBox& b = boxes[q];
                if (b.minY > a.maxY || b.maxY < a.minY) continue;
                if (!aChanged && !changed[b.index]) continue; // kept from the last step
                const Entry& ea = live[a.index];
                const Entry& eb = live[b.index];
                if (!MayTouch(ea, eb) || !ea.shape.Overlaps(eb.shape)) continue;
                fresh.emplace_back(std::min(a.index, b.index), std::max(a.index, b.index));
            }
        }
        // Contacts in the order the pair-by-pair test found them (registration order); the kept
        // ones are in that order already.
        std::sort(fresh.begin(), fresh.end());
        s.merged.clear();
        std::merge(pairs.begin(), pairs.end(), fresh.begin(), fresh.end(), std::back_inserter(s.merged));
        pairs.swap(s.merged);
    }

    std::vector<Contact>& previous = s.previous;
    previous.swap(s.contacts);
    s.contacts.clear();
    for (auto [i, j] : pairs) s.contacts.push_back({live[i].c, live[j].c});
    const std::vector<Contact>& current = s.contacts;

    // Which of the last step's contacts hold on, and which of this step's are new.
    s.stillTouching.assign(previous.size(), 0);
    s.wasTouching.assign(current.size(), 0);
    if (same) {
        // The same colliders, in the same order: both lists of index pairs are sorted.
        std::size_t a = 0, b = 0;
        while (a < s.lastPairs.size() && b < pairs.size()) {
            if (s.lastPairs[a] < pairs[b]) {
                ++a;
            } else if (pairs[b] < s.lastPairs[a]) {
                ++b;
            } else {
                s.stillTouching[a++] = 1;
                s.wasTouching[b++] = 1;
            }
        }
    } else {
        auto sortedPairs = [](const std::vector<Contact>& from, std::vector<ColliderPair>& out) {
            out.clear();
            for (const Contact& k : from) out.emplace_back(k.a, k.b);
            std::sort(out.begin(), out.end());
        };
        sortedPairs(current, s.sortedCurrent);
        sortedPairs(previous, s.sortedPrevious);
        auto contains = [](const std::vector<ColliderPair>& sorted, const Contact& k) {
            return std::binary_search(sorted.begin(), sorted.end(), ColliderPair(k.a, k.b));
        };
        for (std::size_t i = 0; i < previous.size(); ++i) s.stillTouching[i] = contains(s.sortedCurrent, previous[i]);
        for (std::size_t i = 0; i < current.size(); ++i) s.wasTouching[i] = contains(s.sortedPrevious, current[i]);
    }

    // The messages go out from a list of their own: a handler may even run another step.
    Lease<Message> lease(s.messages);
    std::vector<Message>& messages = *lease;
    std::size_t ended = 0;
    for (std::uint8_t still : s.stillTouching) ended += still ? 0 : 1;
    messages.resize(ended + current.size());
    Message* out = messages.data();
    for (std::size_t i = 0; i < previous.size(); ++i)
        if (!s.stillTouching[i]) *out++ = {previous[i].a, previous[i].b, kExit};
    for (std::size_t i = 0; i < current.size(); ++i)
        *out++ = {current[i].a, current[i].b, static_cast<std::uintptr_t>(s.wasTouching[i] ? kStay : kEnter)};
    s.lastLive.swap(live);
    s.lastPairs.swap(pairs);
    previous.clear();

    for (std::size_t i = 0; i < messages.size(); ++i) {
        const int kind = static_cast<int>(messages[i].kind);
        if (messages[i].a && messages[i].b) SendTrigger(kind, messages[i].a, messages[i].b);
        if (messages[i].a && messages[i].b) SendTrigger(kind, messages[i].b, messages[i].a);
    }
}

void Physics2D::SendTrigger(int kind, Collider2D* self, Collider2D* other) {
    // Most colliders (walls, props) have nobody listening: nothing to gather then.
    bool anyone = false;
    ForEachReceiver(self, [&](MonoBehaviour*) { anyone = true; });
    if (!anyone) return;
    // Gathered first: a handler may add or destroy behaviours.
    Lease<Handle<MonoBehaviour>> receivers(S().receivers);
    ForEachReceiver(self, [&](MonoBehaviour* m) { receivers->emplace_back(m); });
    for (std::size_t i = 0; i < receivers->size(); ++i) {
        MonoBehaviour* m = (*receivers)[i].Get();
        if (!m) continue;
        if (kind == kEnter)
            m->OnTriggerEnter2D(other);
        else if (kind == kStay)
            m->OnTriggerStay2D(other);
        else
            m->OnTriggerExit2D(other);
    }
}

// Queries.

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    auto all = OverlapPointAll(point, layerMask);
    return all.empty() ? nullptr : all.front();
}
std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
    return Collect(layerMask, [&](const Shape2D& s) { return s.Contains(point); });
}
Collider2D* Physics2D::OverlapCircle(Vector2 point, float radius, int layerMask) {
    auto all = OverlapCircleAll(point, radius, layerMask);
    return all.empty() ? nullptr : all.front();
}
std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 point, float radius, int layerMask) {
    Shape2D probe = Shape2D::Circle(point, radius);
    return Collect(layerMask, [&](const Shape2D& s) { return s.Overlaps(probe); });
}
Collider2D* Physics2D::OverlapBox(Vector2 point, Vector2 size, float angle, int layerMask) {
    auto all = OverlapBoxAll(point, size, angle, layerMask);
    return all.empty() ? nullptr : all.front();
}
std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 point, Vector2 size, float angle, int layerMask) {
    Shape2D probe = Shape2D::Box(point, size, angle);
    return Collect(layerMask, [&](const Shape2D& s) { return s.Overlaps(probe); });
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    std::vector<RaycastHit2D> hits;
    Vector2 dir = direction.normalized();
    if (dir.sqrMagnitude() == 0.f || !(distance >= 0.f)) return hits;
    for (Collider2D* c : S().colliders) {
        if (!Queryable(c, layerMask)) continue;
        float t;
        Vector2 n;
        if (!c->worldShape().Raycast(origin, dir, distance, t, n)) continue;
        RaycastHit2D h;
        h.collider = c;
        h.distance = t;
        h.point = origin + dir * t;
        h.normal = n;
        h.fraction = std::isfinite(distance) && distance > 0.f ? t / distance : 0.f;
        hits.push_back(h);
    }
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return Above(a.collider, b.collider);
    });
    return hits;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    auto all = RaycastAll(origin, direction, distance, layerMask);
    return all.empty() ? RaycastHit2D{} : all.front();
}

std::vector<RaycastHit2D> Physics2D::GetRayIntersectionAll(const Ray& ray, float distance, int layerMask) {
    std::vector<RaycastHit2D> hits;
    if (std::fabs(ray.direction.z) < 1e-6f) return hits;
    for (Collider2D* c : S().colliders) {
        if (!Queryable(c, layerMask)) continue;
        float t = (c->transform()->position().z - ray.origin.z) / ray.direction.z;
        if (t < 0.f || t > distance) continue;
        Vector3 p = ray.GetPoint(t);
        if (!c->OverlapPoint({p.x, p.y})) continue;
        RaycastHit2D h;
        h.collider = c;
        h.distance = t;
        h.point = {p.x, p.y};
        h.normal = {0.f, 0.f};
        h.fraction = std::isfinite(distance) && distance > 0.f ? t / distance : 0.f;
        hits.push_back(h);
    }
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return Above(a.collider, b.collider);
    });
    return hits;
}

RaycastHit2D Physics2D::GetRayIntersection(const Ray& ray, float distance, int layerMask) {
    auto all = GetRayIntersectionAll(ray, distance, layerMask);
    return all.empty() ? RaycastHit2D{} : all.front();
}

} // namespace engine
