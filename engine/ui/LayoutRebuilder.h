#pragma once
// Runs the interface layout: for each tree, the horizontal pass over every fitter and group
// (parents before children), then the vertical pass. The loop runs it for every canvas once a
// frame before drawing; code that reads sizes right after changing content forces it.
// The once-a-frame pass keeps the list of layout controllers (fitters and groups) and visits
// only the branches that lead to one, so a tree without any costs nothing. It also keeps, per
// tree, the values its last run read (rectangles, active states, child lists, layout settings,
// graphics' preferred sizes) and skips a tree whose values are all as that run left them.
// Interface fields are written directly, so it compares rather than waits for marks.
#include <cstdint>
#include <vector>

namespace engine {

class Component;
class RectTransform;
class Transform;

class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform* layoutRoot);
    // The frame pass finds every change by comparing, so marking needs nothing kept.
    static void MarkLayoutForRebuild(RectTransform*) {}
    // Every root canvas (and other interface roots) in the loaded scenes.
    static void RebuildAll();
    // Installs the once-a-frame pass (idempotent; the first canvas or group does it).
    static void EnsureFrameHook();

    // The frame pass's record of one tree (internal to the pass).
    struct Recorder;

private:
    friend class LayoutGroup;
    friend class ContentSizeFitter;
    static void AddController(Component* c);
    static void RemoveController(Component* c);

    static void Rebuild(Transform* root);
    static void Visit(Transform* t, int axis, bool marked, unsigned mark);

    static void RecordObject(Transform* t, bool isRoot, Recorder& out);
    static void RecordTree(Transform* t, unsigned mark, bool isRoot, Recorder& out);
    // Counts layout writes that changed a value: a pass that made none is settled.
    static void NoteMoved() { ++moved_; }
    static inline std::uint32_t moved_ = 0;
};

} // namespace engine
