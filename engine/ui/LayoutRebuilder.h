#pragma once
// Runs the interface layout: for each tree, the horizontal pass over every fitter and group
// (parents before children), then the vertical pass. The loop runs it for every canvas once a
// frame before drawing; code that reads sizes right after changing content forces it.
namespace engine {

class RectTransform;
class Transform;

class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform* layoutRoot);
    // Nothing is cached, so marking is a no-op kept for the engine's call sites.
    static void MarkLayoutForRebuild(RectTransform*) {}
    // Every root canvas (and other interface roots) in the loaded scenes.
    static void RebuildAll();
    // Installs the once-a-frame pass (idempotent; the first canvas or group does it).
    static void EnsureFrameHook();

private:
    static void Rebuild(Transform* root);
};

} // namespace engine
