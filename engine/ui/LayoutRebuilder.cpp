#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/Loop.h"
#include "engine/core/ProcessReset.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace engine {
namespace {

// Every live fitter and group, whatever its state: the pass checks that as it goes.
std::vector<Component*>& Controllers() {
    static std::vector<Component*> list;
    return list;
}

// What a tree's last frame pass left behind, as a flat list of words: every value the pass
// reads, object by object in visiting order. The next frame compares the tree with it and
// skips the pass when nothing moved.
struct TreeRecord {
    const Canvas* canvas = nullptr; // compared, never followed
    std::vector<std::uint32_t> words;
    // The last pass left everything it reads as it found it, so running it again on the same
    // values changes nothing. A pass that moved things runs once more to find out.
    bool settled = false;
    unsigned frame = 0;
};

struct PassState {
    unsigned mark = 0;
    unsigned frame = 0;
    std::vector<Canvas*> roots; // kept between frames for its capacity
    std::vector<TreeRecord> records;
    std::vector<std::uint32_t> scratch;
};

PassState& Pass() {
    static PassState s;
    return s;
}

const ProcessResetRegistration resetPass{"LayoutRebuilder", [] {
                                             PassState& s = Pass();
                                             s.roots.clear();
                                             s.records.clear();
                                         }};

void Put(std::vector<std::uint32_t>& out, float v) { out.push_back(std::bit_cast<std::uint32_t>(v)); }
void Put(std::vector<std::uint32_t>& out, Vector2 v) {
    Put(out, v.x);
    Put(out, v.y);
}
void Put(std::vector<std::uint32_t>& out, const Rect& r) {
    Put(out, r.x);
    Put(out, r.y);
    Put(out, r.width);
    Put(out, r.height);
}
void Put(std::vector<std::uint32_t>& out, const void* p) {
    const auto u = reinterpret_cast<std::uintptr_t>(p);
    out.push_back(static_cast<std::uint32_t>(u));
    out.push_back(static_cast<std::uint32_t>(static_cast<std::uint64_t>(u) >> 32));
}

enum Tag : std::uint32_t { kElement = 0x1000, kFitter = 0x2000, kGroup = 0x3000, kGraphic = 0x4000 };

// The topmost object carrying a canvas on the way up from t (t included), or null.
Transform* TopCanvasObject(Transform* t) {
    Transform* top = nullptr;
    for (; t; t = t->parent())
        if (t->gameObject()->FirstOfKind<Canvas>()) top = t;
    return top;
}

} // namespace

void LayoutRebuilder::AddController(Component* c) { Controllers().push_back(c); }

void LayoutRebuilder::RemoveController(Component* c) {
    auto& list = Controllers();
    if (auto it = std::find(list.begin(), list.end(), c); it != list.end()) {
        *it = list.back();
        list.pop_back();
    }
}

// marked: only children carrying this pass's mark lead to a controller; the others are skipped.
void LayoutRebuilder::Visit(Transform* t, int axis, bool marked, unsigned mark) {
    GameObject* go = t->gameObject();
    if (!go->activeInHierarchy()) return;
    go->ForEachOfKind<ContentSizeFitter>([axis](ContentSizeFitter* f) {
        if (f->enabled()) f->SetLayout(axis);
    });
    go->ForEachOfKind<LayoutGroup>([axis](LayoutGroup* g) {
        if (g->enabled()) g->SetLayout(axis);
    });
    for (std::size_t i = 0; i < t->children_.size(); ++i) {
        Transform* child = t->children_[i];
        if (!marked || child->layoutMark_ == mark) Visit(child, axis, marked, mark);
    }
}

// One object as the pass reads it: its place, its rectangle's inputs and the settings and sizes
// of its layout components. An inactive object only counts as out of the layout.
void LayoutRebuilder::RecordObject(Transform* t, bool isRoot, std::vector<std::uint32_t>& out) {
    GameObject* go = t->gameObject();
    Put(out, static_cast<const void*>(t));
    const bool active = go->activeInHierarchy();
    out.push_back((active ? 1u : 0u) | static_cast<std::uint32_t>(t->children_.size()) << 1);
    if (!active) return;
    Put(out, Vector2{t->localScale_.x, t->localScale_.y});
    if (const RectTransform* rt = RectTransform::Of(t)) {
        Put(out, rt->anchorMin);
        Put(out, rt->anchorMax);
        Put(out, rt->pivot);
        Put(out, rt->anchoredPosition);
        Put(out, rt->sizeDelta);
        if (isRoot) {
            // What a root's rectangle stands on: the screen and scale factor, or a parent.
            Put(out, rt->rect());
            Put(out, rt->parentRect());
            const Vector3 scale = rt->localScale();
            Put(out, Vector2{scale.x, scale.y});
        }
    }
    for (const auto& c : go->components()) {
        if (c->HasKind(ComponentKind::LayoutElement)) {
            const auto* e = static_cast<const LayoutElement*>(c.get());
            out.push_back(kElement | (e->enabled() ? 1u : 0u) | (e->ignoreLayout ? 2u : 0u));
            Put(out, e->minWidth);
            Put(out, e->minHeight);
            Put(out, e->preferredWidth);
            Put(out, e->preferredHeight);
            Put(out, e->flexibleWidth);
            Put(out, e->flexibleHeight);
        }
        if (c->HasKind(ComponentKind::ContentSizeFitter)) {
            const auto* f = static_cast<const ContentSizeFitter*>(c.get());
            out.push_back(kFitter | (f->enabled() ? 1u : 0u) | static_cast<std::uint32_t>(f->horizontalFit) << 1 |
                          static_cast<std::uint32_t>(f->verticalFit) << 4);
        }
        if (c->HasKind(ComponentKind::LayoutGroup)) {
            const auto* g = static_cast<const LayoutGroup*>(c.get());
            out.push_back(kGroup | (g->enabled() ? 1u : 0u));
            g->AppendLayoutInputs(out);
        }
        if (c->HasKind(ComponentKind::Graphic)) {
            // A graphic counts by its sizes only: a new text of the same size lays out the same.
            const auto* graphic = static_cast<const Graphic*>(c.get());
            const bool enabled = graphic->enabled();
            out.push_back(kGraphic | (enabled ? 1u : 0u));
            if (enabled) {
                Put(out, graphic->preferredWidth());
                Put(out, graphic->preferredHeight());
            }
        }
    }
}

// The objects the frame pass visits (those on the way to a controller) and the children of
// every group among them, whose sizes the group reads.
void LayoutRebuilder::RecordTree(Transform* t, unsigned mark, bool isRoot, std::vector<std::uint32_t>& out) {
    RecordObject(t, isRoot, out);
    GameObject* go = t->gameObject();
    if (!go->activeInHierarchy()) return;
    const bool group = go->FirstOfKind<LayoutGroup>() != nullptr;
    for (Transform* child : t->children_) {
        if (child->layoutMark_ == mark)
            RecordTree(child, mark, false, out);
        else if (group)
            RecordObject(child, false, out);
    }
}

void LayoutRebuilder::Rebuild(Transform* root) {
    for (int axis = 0; axis < 2; ++axis) {
        LayoutUtility::CacheScope cache;
        Visit(root, axis, false, 0);
    }
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* layoutRoot) {
    if (layoutRoot) Rebuild(layoutRoot);
}

void LayoutRebuilder::RebuildAll() {
    auto& controllers = Controllers();
    if (controllers.empty()) return;
    PassState& s = Pass();
    if (++s.mark == 0) ++s.mark;
    const unsigned mark = s.mark;
    s.roots.clear();
    // Mark the way from every controller that takes part up to its tree's root canvas; the
    // trees are those of the active and enabled root canvases, as the whole walk had them.
    for (Component* c : controllers) {
        GameObject* go = c->gameObject();
        if (!go || !go->activeInHierarchy()) continue;
        Transform* top = TopCanvasObject(go->transform());
        if (!top) continue;
        bool laidOut = false;
        top->gameObject()->ForEachOfKind<Canvas>([&](Canvas* canvas) {
            if (!canvas->isActiveAndEnabled()) return;
            laidOut = true;
            if (std::find(s.roots.begin(), s.roots.end(), canvas) == s.roots.end()) s.roots.push_back(canvas);
        });
        if (!laidOut) continue;
        for (Transform* t = go->transform(); t && t->layoutMark_ != mark; t = t->parent()) t->layoutMark_ = mark;
    }
    // Trees do not reach into each other, so the order of the roots does not matter here.
    const unsigned frame = ++s.frame;
    for (Canvas* root : s.roots) {
        TreeRecord* record = nullptr;
        for (TreeRecord& r : s.records)
            if (r.canvas == root) record = &r;
        if (!record) record = &s.records.emplace_back(TreeRecord{root, {}, false, 0});
        record->frame = frame;
        s.scratch.clear();
        RecordTree(root->transform(), mark, true, s.scratch);
        if (record->settled && record->words == s.scratch) continue;
        for (int axis = 0; axis < 2; ++axis) {
            LayoutUtility::CacheScope cache;
            Visit(root->transform(), axis, true, mark);
        }
        record->words.clear();
        RecordTree(root->transform(), mark, true, record->words);
        record->settled = record->words == s.scratch;
    }
    // A tree not laid out this frame starts afresh when it comes back.
    std::erase_if(s.records, [frame](const TreeRecord& r) { return r.frame != frame; });
}

void LayoutRebuilder::EnsureFrameHook() {
    // Loop hooks outlive process resets, so one subscription serves the whole run.
    static Subscription hook = Loop::AddPreRenderHook([] { RebuildAll(); });
}

} // namespace engine
