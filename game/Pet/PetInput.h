#pragma once
// Sits on the pet's collider and turns pointer events on the pet into static events: the growth
// logic counts taps, petting listens for the finger's lift, the chest listens for taps.
#include "engine/core/Event.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace game {

class PetInput : public engine::MonoBehaviour,
                 public engine::IPointerClickHandler,
                 public engine::IDragHandler,
                 public engine::IBeginDragHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerEnterHandler {
public:
    using AxolotlInputEvent = engine::Event<engine::PointerEventData&>;

    static AxolotlInputEvent& TapInput();
    static AxolotlInputEvent& DragInput();
    static AxolotlInputEvent& DragEnterInput();
    static AxolotlInputEvent& PointerUpInput();
    static AxolotlInputEvent& PointerEnterInput();
    // Declared for subscribers; pointer exits are not received, so it is never raised.
    static AxolotlInputEvent& PointerExitInput();

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
};

} // namespace game
