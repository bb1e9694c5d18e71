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
#include <utility>
#include <vector>

namespace engine {

namespace {

struct Contact {
    Collider2D* a;
    Collider2D* b;
    Handle<Collider2D> ha, hb;
};

using ColliderPair = std::pair<Collider2D*, Collider2D*>;

// A collider taking part in a step, with its world shape and box.
struct Entry {
    Collider2D* c;
    Rigidbody2D* body;
    Shape2D shape;
    Bounds box;
    float minX, maxX;
};

// A box in the sweep: its edges next to each other, so the inner loop reads memory in order.
struct SweepBox {
    float minX, maxX, minY, maxY;
    std::uint32_t index; // into the step's entries
};

struct PhysicsState {
    std::vector<Collider2D*> colliders;
    std::vector<Contact> contacts;
    // The colliders that took part in the last step, in order, and its contacts as pairs of
    // indices into them (sorted): when the same colliders take part again, contacts are matched
    // by index without sorting pointers.
    std::vector<Collider2D*> lastLive;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> lastPairs;
    // A step's working lists, kept for their capacity.
    std::vector<Entry> live;
    std::vector<Collider2D*> liveColliders;
    std::vector<SweepBox> sweep;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> pairs;
    std::vector<Contact> current, previous;
    std::vector<ColliderPair> sortedCurrent, sortedPrevious;
    std::vector<std::uint8_t> stillTouching, wasTouching;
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

std::vector<Handle<MonoBehaviour>> Receivers(Collider2D* c) {
    std::vector<Handle<MonoBehaviour>> out;
    auto add = [&](GameObject* go) {
        if (!go || go->destroyRequested() || !go->activeInHierarchy()) return;
        go->ForEachOfKind<MonoBehaviour>([&](MonoBehaviour* m) { out.emplace_back(m); });
    };
    add(c->gameObject());
    Rigidbody2D* rb = c->attachedRigidbody();
    if (rb && rb->gameObject() != c->gameObject()) add(rb->gameObject());
    return out;
}

// A trigger and a body, and not two colliders of one body.
bool MayTouch(const Collider2D* a, const Rigidbody2D* ra, const Collider2D* b, const Rigidbody2D* rb) {
    if (!a->isTrigger && !b->isTrigger) return false;
    if (!ra && !rb) return false;
    return !(ra && ra == rb);
}

} // namespace

void Physics2D::Register(Collider2D* c) { S().colliders.push_back(c); }

void Physics2D::Unregister(Collider2D* c) {
    auto& s = S();
    std::erase(s.colliders, c);
    std::erase_if(s.contacts, [c](const Contact& k) { return k.a == c || k.b == c; });
}

void Physics2D::ColliderDisabled(Collider2D* c) {
    bool destroying = c->destroyRequested() || (c->gameObject() && c->gameObject()->destroyRequested());
    if (!destroying) return; // the next fixed step sends the exits
    auto& s = S();
    std::vector<Contact> ended;
    for (auto it = s.contacts.begin(); it != s.contacts.end();) {
        if (it->a == c || it->b == c) {
            ended.push_back(*it);
            it = s.contacts.erase(it);
        } else {
            ++it;
        }
    }
    // Outside a frame (a process reset tearing everything down) nothing is told.
    if (!Loop::inFrame()) return;
    for (auto& k : ended) {
        Collider2D* other = k.a == c ? k.hb.Get() : k.ha.Get();
        if (other && !other->destroyRequested()) SendTrigger(kExit, other, c);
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
    s.liveColliders.clear();
    for (Collider2D* c : s.colliders) {
        Rigidbody2D* body = nullptr;
        if (!c->participates(body)) continue;
        Shape2D shape = c->worldShape();
        Bounds box = shape.aabb();
        live.push_back({c, body, shape, box, box.min().x, box.max().x});
        s.liveColliders.push_back(c);
    }
    // Broad phase: sweep along x over the boxes sorted by their left edge, so only boxes that
    // overlap in x are tested. Boxes with a NaN edge overlap nothing and are left out.
    std::vector<SweepBox>& sweep = s.sweep;
    sweep.clear();
    for (std::uint32_t i = 0; i < live.size(); ++i) {
        const Entry& e = live[i];
        const float minY = e.box.min().y, maxY = e.box.max().y;
        if (std::isnan(e.minX) || std::isnan(e.maxX) || std::isnan(minY) || std::isnan(maxY)) continue;
        sweep.push_back({e.minX, e.maxX, minY, maxY, i});
    }
    std::sort(sweep.begin(), sweep.end(), [](const SweepBox& x, const SweepBox& y) { return x.minX < y.minX; });
    std::vector<std::pair<std::uint32_t, std::uint32_t>>& pairs = s.pairs;
    pairs.clear();
    for (std::size_t p = 0; p < sweep.size(); ++p) {
        const SweepBox& a = sweep[p];
        for (std::size_t q = p + 1; q < sweep.size() && sweep[q].minX <= a.maxX; ++q) {
            const SweepBox& b = sweep[q];
            if (b.minY > a.maxY || b.maxY < a.minY) continue;
            const Entry& ea = live[a.index];
            const Entry& eb = live[b.index];
            if (!ea.box.Intersects(eb.box) || !MayTouch(ea.c, ea.body, eb.c, eb.body) || !ea.shape.Overlaps(eb.shape))
                continue;
            pairs.emplace_back(std::min(a.index, b.index), std::max(a.index, b.index));
        }
    }
    // Contacts in the order the pair-by-pair test found them (registration order).
    std::sort(pairs.begin(), pairs.end());
    std::vector<Contact>& current = s.current;
    current.clear();
    for (auto [i, j] : pairs)
        current.push_back({live[i].c, live[j].c, Handle<Collider2D>(live[i].c), Handle<Collider2D>(live[j].c)});

    std::vector<Contact>& previous = s.previous;
    previous.swap(s.contacts);
    s.contacts.assign(current.begin(), current.end());

    // Which of the last step's contacts hold on, and which of this step's are new.
    s.stillTouching.assign(previous.size(), 0);
    s.wasTouching.assign(current.size(), 0);
    if (s.liveColliders == s.lastLive && s.lastPairs.size() == previous.size()) {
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
    s.lastLive.swap(s.liveColliders);
    s.lastPairs.swap(pairs);

    // The events go out from this step's lists moved aside: a handler may even run another step.
    std::vector<Contact> before = std::move(previous), now = std::move(current);
    std::vector<std::uint8_t> still = std::move(s.stillTouching), was = std::move(s.wasTouching);
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (still[i]) continue;
        Collider2D* a = before[i].ha.Get();
        Collider2D* b = before[i].hb.Get();
        if (!a || !b) continue;
        SendTrigger(kExit, a, b);
        SendTrigger(kExit, b, a);
    }
    for (std::size_t i = 0; i < now.size(); ++i) {
        const Contact& k = now[i];
        const int kind = was[i] ? kStay : kEnter;
        if (k.ha && k.hb) SendTrigger(kind, k.a, k.b);
        if (k.ha && k.hb) SendTrigger(kind, k.b, k.a);
    }
    // Their capacity is kept for the next step.
    before.clear();
    now.clear();
    s.previous = std::move(before);
    s.current = std::move(now);
    s.stillTouching = std::move(still);
    s.wasTouching = std::move(was);
}

void Physics2D::SendTrigger(int kind, Collider2D* self, Collider2D* other) {
    for (auto& h : Receivers(self)) {
        MonoBehaviour* m = h.Get();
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
