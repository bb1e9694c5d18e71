/*
 * Keeps a control's look in step with its state. Pointer and selection events set three flags,
 * currentSelectionState ranks them together with interactability, and EvaluateAndTransition shows
 * the result as a tint or a sprite. Update repeats this every frame, which picks up changes that
 * raise no event here, such as a canvas group above being switched. Code that changes a flag
 * should evaluate afterwards, or the look lags until the next Update.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() { EvaluateAndTransition(); }

void Selectable::OnDisable() {
    // Cleared so that a control enabled again doesn't come back looking pressed, hovered or
    // selected.
    pointerInside_ = pointerDown_ = hasSelection_ = false;
    if (targetGraphic && transition == Transition::ColorTint)
        targetGraphic->CrossFadeColor(Color::white(), 0.f, true, true);
}

void Selectable::Update() { EvaluateAndTransition(); }

void Selectable::SetInteractable(bool value) {
    if (interactable_ == value) return;
    interactable_ = value;
    if (!value) {
        auto* es = EventSystem::current();
        // Gives up the selection if this object holds it, so that a disabled control doesn't stay
        // the current one. interactable_ is already false by now, so an evaluation set off by this
        // call sees Disabled.
        if (es && es->currentSelectedGameObject() == gameObject()) es->SetSelectedGameObject(nullptr);
    }
    EvaluateAndTransition();
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::AllowsInteraction(transform()); }

// The order of the tests is the priority: Disabled hides everything else, a pressed control under
// the pointer shows Pressed, and a selected one shows Selected even while hovered.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

Image* Selectable::image() const { return dynamic_cast<Image*>(targetGraphic.Get()); }

void Selectable::EvaluateAndTransition() {
    SelectionState state = currentSelectionState();
    if (transition == Transition::ColorTint && targetGraphic) {
        Color c;
        switch (state) {
        case SelectionState::Normal: c = colors.normalColor; break;
        case SelectionState::Highlighted: c = colors.highlightedColor; break;
        case SelectionState::Pressed: c = colors.pressedColor; break;
        case SelectionState::Selected: c = colors.selectedColor; break;
        case SelectionState::Disabled: c = colors.disabledColor; break;
        }
        targetGraphic->CrossFadeColor(c * colors.colorMultiplier, colors.fadeDuration, true, true);
    } else if (transition == Transition::SpriteSwap) {
        if (Image* img = image()) {
            // The image's own sprite is captured once, before the first swap overwrites it. From
            // then on it stands for Normal, so a sprite assigned to the image directly is replaced
            // at the next evaluation.
            if (!spriteCaptured_) {
                normalSprite_ = img->sprite;
                spriteCaptured_ = true;
            }
            std::shared_ptr<Sprite> s;
            switch (state) {
            case SelectionState::Highlighted: s = spriteState.highlightedSprite; break;
            case SelectionState::Pressed: s = spriteState.pressedSprite; break;
            case SelectionState::Selected: s = spriteState.selectedSprite; break;
            case SelectionState::Disabled: s = spriteState.disabledSprite; break;
            default: break;
            }
            // A state without a sprite of its own falls back to the captured one.
            img->sprite = s ? s : normalSprite_;
        }
    }
}

void Selectable::Select() {
    auto* es = EventSystem::current();
    // Avoids starting a selection change from inside one that is still running.
    if (!es || es->alreadySelecting()) return;
    es->SetSelectedGameObject(gameObject());
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    // Set before Select, so that if selecting calls OnSelect on this object, the evaluation there
    // already finds Pressed.
    pointerDown_ = true;
    Select();
    EvaluateAndTransition();
}

void Selectable::OnPointerUp(PointerEventData&) {
    // Not guarded by IsInteractable, unlike the press, so a control disabled while held down
    // doesn't remain pressed.
    pointerDown_ = false;
    EvaluateAndTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    EvaluateAndTransition();
}

void Selectable::OnSelect(BaseEventData&) {
    hasSelection_ = true;
    EvaluateAndTransition();
}

void Selectable::OnDeselect(BaseEventData&) {
    hasSelection_ = false;
    EvaluateAndTransition();
}

} // namespace engine
