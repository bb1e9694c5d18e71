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
#include <cstring>

namespace engine {

// Writes a tree's words, or compares them with a record as they come (stopping at the first
// difference), so an unchanged frame writes nothing.
struct LayoutRebuilder::Recorder {
    std::vector<std::uint32_t>* out = nullptr;
    const std::uint32_t* against = nullptr;
    std::size_t againstSize = 0;
    std::size_t pos = 0;
    bool differs = false;
    std::vector<std::uint32_t> settings; // a group's settings, kept for its capacity

    void Compare(const std::vector<std::uint32_t>& words) {
        out = nullptr;
        against = words.data();
        againstSize = words.size();
        pos = 0;
        differs = false;
    }
    void Write(std::vector<std::uint32_t>& words) {
        out = &words;
        differs = false;
    }

    void Append(const std::uint32_t* words, std::size_t n) {
        if (n == 0) return;
        if (out) {
            out->insert(out->end(), words, words + n);
            return;
        }
        if (!differs) differs = pos + n > againstSize || std::memcmp(against + pos, words, n * sizeof *words) != 0;
        pos += n;
    }
    bool done() const { return differs; }
    bool same() const { return !differs && pos == againstSize; }
};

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
    LayoutRebuilder::Recorder recorder;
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

// One object's words, gathered on the stack and handed to the recorder in one piece.
struct Block {
    static constexpr std::size_t kRoom = 40;
    std::uint32_t w[kRoom];
    std::size_t n = 0;

    void Word(std::uint32_t x) { w[n++] = x; }
    void Put(float v) { Word(std::bit_cast<std::uint32_t>(v)); }
    void Put(Vector2 v) {
        Put(v.x);
        Put(v.y);
    }
    void Put(const Rect& r) {
        Put(r.x);
        Put(r.y);
        Put(r.width);
        Put(r.height);
    }
    void Put(const void* p) {
        const auto u = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p));
        Word(static_cast<std::uint32_t>(u));
        Word(static_cast<std::uint32_t>(u >> 32));
    }
    void FlushTo(LayoutRebuilder::Recorder& r);
};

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

void Block::FlushTo(LayoutRebuilder::Recorder& r) {
    r.Append(w, n);
    n = 0;
}

// One object as the pass reads it: its place, its rectangle's inputs and the settings and sizes
// of its layout components. An inactive object only counts as out of the layout.
void LayoutRebuilder::RecordObject(Transform* t, bool isRoot, Recorder& rec) {
    GameObject* go = t->gameObject();
    Block out;
    out.Put(static_cast<const void*>(t));
    const bool active = go->activeInHierarchy();
    out.Word((active ? 1u : 0u) | static_cast<std::uint32_t>(t->children_.size()) << 1);
    if (!active) return out.FlushTo(rec);
    out.Put(Vector2{t->localScale_.x, t->localScale_.y});
    if (const RectTransform* rt = RectTransform::Of(t)) {
        out.Put(rt->anchorMin);
        out.Put(rt->anchorMax);
        out.Put(rt->pivot);
        out.Put(rt->anchoredPosition);
        out.Put(rt->sizeDelta);
        if (isRoot) {
            // What a root's rectangle stands on: the screen and scale factor, or a parent.
            out.Put(rt->rect());
            out.Put(rt->parentRect());
            const Vector3 scale = rt->localScale();
            out.Put(Vector2{scale.x, scale.y});
        }
    }
    for (const auto& c : go->components()) {
        if (out.n > Block::kRoom - 10) out.FlushTo(rec); // room for one component's words
        if (c->HasKind(ComponentKind::LayoutElement)) {
            const auto* e = static_cast<const LayoutElement*>(c.get());
            out.Word(kElement | (e->enabled() ? 1u : 0u) | (e->ignoreLayout ? 2u : 0u));
            out.Put(e->minWidth);
            out.Put(e->minHeight);
            out.Put(e->preferredWidth);
            out.Put(e->preferredHeight);
            out.Put(e->flexibleWidth);
            out.Put(e->flexibleHeight);
        }
        if (c->HasKind(ComponentKind::ContentSizeFitter)) {
            const auto* f = static_cast<const ContentSizeFitter*>(c.get());
            out.Word(kFitter | (f->enabled() ? 1u : 0u) | static_cast<std::uint32_t>(f->horizontalFit) << 1 |
                     static_cast<std::uint32_t>(f->verticalFit) << 4);
        }
        if (c->HasKind(ComponentKind::LayoutGroup)) {
            const auto* g = static_cast<const LayoutGroup*>(c.get());
            out.Word(kGroup | (g->enabled() ? 1u : 0u));
            out.FlushTo(rec);
            rec.settings.clear();
            g->AppendLayoutInputs(rec.settings);
            rec.Append(rec.settings.data(), rec.settings.size());
        }
        if (c->HasKind(ComponentKind::Graphic)) {
            // A graphic counts by its sizes only: a new text of the same size lays out the same.
            const auto* graphic = static_cast<const Graphic*>(c.get());
            const bool enabled = graphic->enabled();
            out.Word(kGraphic | (enabled ? 1u : 0u));
            if (enabled) {
                out.Put(graphic->preferredWidth());
                out.Put(graphic->preferredHeight());
            }
        }
    }
    out.FlushTo(rec);
}

// The objects the frame pass visits (those on the way to a controller) and the children of
// every group among them, whose sizes the group reads.
void LayoutRebuilder::RecordTree(Transform* t, unsigned mark, bool isRoot, Recorder& out) {
    RecordObject(t, isRoot, out);
    GameObject* go = t->gameObject();
    if (!go->activeInHierarchy()) return;
    const bool group = go->FirstOfKind<LayoutGroup>() != nullptr;
    for (Transform* child : t->children_) {
        if (out.done()) return;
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
        if (record->settled) {
            s.recorder.Compare(record->words);
            RecordTree(root->transform(), mark, true, s.recorder);
            if (s.recorder.same()) continue;
        }
        const std::uint32_t movedBefore = moved_;
        for (int axis = 0; axis < 2; ++axis) {
            LayoutUtility::CacheScope cache;
            Visit(root->transform(), axis, true, mark);
        }
        // A pass that wrote back every value as it found it read the same inputs it leaves.
        record->settled = moved_ == movedBefore;
        record->words.clear();
        s.recorder.Write(record->words);
        RecordTree(root->transform(), mark, true, s.recorder);
    }
    // A tree not laid out this frame starts afresh when it comes back.
    std::erase_if(s.records, [frame](const TreeRecord& r) { return r.frame != frame; });
}

void LayoutRebuilder::EnsureFrameHook() {
    // Loop hooks outlive process resets, so one subscription serves the whole run.
    static Subscription hook = Loop::AddPreRenderHook([] { RebuildAll(); });
}

} // namespace engine
