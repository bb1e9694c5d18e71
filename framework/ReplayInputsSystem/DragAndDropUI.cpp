/*
 * Moves the panel by setting its position from the pointer, clamped to the screen, and gates the
 * recorder through its IsWriteAllowed flag. Pointer down clears the flag; pointer up and the end
 * of a drag both restore it through Resume, and running that twice gives the same result.
 */
#include "framework/ReplayInputsSystem/DragAndDropUI.h"

#include "engine/core/Mathf.h"
#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

#include "framework/ReplayInputsSystem/WriteReplayInputs.h"

namespace fw {

void DragAndDropUI::Awake() { dragged_ = dynamic_cast<engine::RectTransform*>(transform()); }

void DragAndDropUI::OnPointerDown(engine::PointerEventData&) {
    if (auto* writer = WriteReplayInputs::Instance()) writer->IsWriteAllowed = false;
}

// An overlay canvas measures in screen pixels, so the panel's centre follows the pointer,
// kept whole on the canvas.
void DragAndDropUI::OnDrag(engine::PointerEventData& eventData) {
    if (!dragged_) return;
    const float scale = currentCanvas ? currentCanvas->scaleFactor() : 1.f;
    const engine::Vector2 size = dragged_->size() * scale;
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    // The centre keeps half the panel's size from each edge: 300 pixels on a 1000 pixel screen
    // stay within 150 to 850. The max stops the upper bound from falling below the lower when the
    // panel is wider than the screen.
    const float x =
        engine::Mathf::Clamp(eventData.position.x, size.x / 2.f, std::max(size.x / 2.f, width - size.x / 2.f));
    const float y =
        engine::Mathf::Clamp(eventData.position.y, size.y / 2.f, std::max(size.y / 2.f, height - size.y / 2.f));
    dragged_->SetPosition({x, y, 0.f});
}

void DragAndDropUI::OnPointerUp(engine::PointerEventData&) { Resume(); }
void DragAndDropUI::OnEndDrag(engine::PointerEventData&) { Resume(); }

void DragAndDropUI::Resume() {
    // Copies isWriting rather than setting true, so touching the panel does not allow writes while
    // no recording runs.
    if (auto* writer = WriteReplayInputs::Instance()) writer->IsWriteAllowed = writer->isWriting;
}

} // namespace fw
