#pragma once
// A control that calls its listeners when clicked (released over it after a press on it) while
// interactable; Press() clicks it from code under the same rule.
#include "engine/core/Event.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    CallbackList<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    void Press();
};

} // namespace engine
