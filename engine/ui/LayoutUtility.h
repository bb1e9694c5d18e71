#pragma once
// The minimum, preferred and flexible sizes of an interface object along an axis (0 width,
// 1 height), from its layout group, its graphics and its LayoutElement, computed when asked.
#include <cstdint>

namespace engine {

class RectTransform;

class LayoutUtility {
public:
    static float GetMinSize(const RectTransform* rect, int axis);
    static float GetPreferredSize(const RectTransform* rect, int axis);
    static float GetFlexibleSize(const RectTransform* rect, int axis);
    static float GetMinWidth(const RectTransform* rect) { return GetMinSize(rect, 0); }
    static float GetMinHeight(const RectTransform* rect) { return GetMinSize(rect, 1); }
    static float GetPreferredWidth(const RectTransform* rect) { return GetPreferredSize(rect, 0); }
    static float GetPreferredHeight(const RectTransform* rect) { return GetPreferredSize(rect, 1); }
    static float GetFlexibleWidth(const RectTransform* rect) { return GetFlexibleSize(rect, 0); }
    static float GetFlexibleHeight(const RectTransform* rect) { return GetFlexibleSize(rect, 1); }
    // Taken out of layout: inactive, or a LayoutElement that ignores layout.
    static bool IgnoresLayout(const RectTransform* rect);

    // While one lives, sizes are remembered: a layout pass over one axis sets sizes only after
    // all the sizes it reads along that axis are known, so they cannot change under it.
    class CacheScope {
    public:
        CacheScope();
        ~CacheScope();
        CacheScope(const CacheScope&) = delete;
        CacheScope& operator=(const CacheScope&) = delete;
    };
    // The open scope's number (new for each outermost scope), or 0 when none is open: groups
    // key what they remember within a pass by it.
    static std::uint32_t OpenCachePass();

private:
    template <typename F>
    static float Cached(const RectTransform* rect, int axis, int kind, F&& compute);
};

} // namespace engine
