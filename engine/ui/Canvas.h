#pragma once
// The root of an interface tree. A root canvas is drawn over the world in screen-space overlay
// mode: its rectangle is the screen divided by its scale factor, and root canvases are drawn
// (and hit first) in order of sortingOrder, hierarchy order breaking ties. A canvas nested in
// another is part of its parent's tree.
#include "engine/scene/MonoBehaviour.h"

#include <vector>

namespace engine {

class CanvasScaler;
class Graphic;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public MonoBehaviour {
public:
    static constexpr ComponentKind kKind = ComponentKind::Canvas;
    Canvas() { AddKind(kKind); }

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;

    // True when no parent object carries a canvas.
    bool isRootCanvas() const;
    Canvas* rootCanvas();
    RectTransform* rectTransform() const;

    // The scaler's factor when the object has a CanvasScaler, else the one set here (default 1).
    float scaleFactor() const;
    void SetScaleFactor(float factor);

    // The graphics of this canvas's tree in draw order (parents before children, earlier
    // siblings first); only those active and enabled.
    void CollectGraphics(std::vector<Graphic*>& out) const;

    // Active and enabled root canvases, bottom first.
    static std::vector<Canvas*> RootCanvasesInDrawOrder();
    // Runs every pending interface layout now.
    static void ForceUpdateCanvases();

protected:
    void Awake() override;

private:
    float scaleFactor_ = 1.f;
};

} // namespace engine
