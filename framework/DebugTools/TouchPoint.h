#pragma once
// One touch marker of the pointer overlay: a dot at the touch, optional cross lines through it
// across the whole canvas and the coordinates beside it; it fades out in about a sixth of a
// second once released. Positions are relative to the canvas centre.
#include "engine/core/Color.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Routine.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace fw {

class TouchPoint : public engine::MonoBehaviour {
public:
    static constexpr float kFadeSpeed = 6.f;
    static constexpr float kLineWidth = 2.f;

    // The cross: a horizontal and a vertical bar (set in the scene).
    engine::Handle<engine::Image> lineHorizontal;
    engine::Handle<engine::Image> lineVertical;
    engine::Handle<engine::GameObject> Pointer;
    engine::Handle<engine::Text> Text;
    engine::Handle<engine::CanvasGroup> CanvasG;
    bool visible = false;

    void SetPoint(float screenW, float screenH, float x, float y, bool OnlyPointers);
    void SetCrossColor(engine::Color colour);
    void Desapair();

protected:
    void Start() override;

private:
    engine::Routine FadeOut();
    engine::Coroutine Fade;
};

} // namespace fw
