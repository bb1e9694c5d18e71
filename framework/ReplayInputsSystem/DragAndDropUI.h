#pragma once
// Lets the replay panel be dragged across its canvas; the recorder pauses while a finger is on
// the panel, so moving it records nothing.
#include "engine/scene/Handle.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace engine {
class Canvas;
class RectTransform;
} // namespace engine

namespace fw {

class DragAndDropUI : public engine::MonoBehaviour,
                      public engine::IPointerDownHandler,
                      public engine::IDragHandler,
                      public engine::IPointerUpHandler,
                      public engine::IEndDragHandler {
public:
    engine::Handle<engine::Canvas> currentCanvas;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;

private:
    void Resume();
    engine::RectTransform* dragged_ = nullptr;
};

} // namespace fw
