/*
 * Republishes the pointer callbacks this component receives as static events, so listeners need no
 * reference to the pet object. The events belong to the class, not to an instance: two such
 * components would feed the same listeners. Event data travels by reference, so a change made by
 * one listener is visible to whoever handles it next.
 */
#include "game/Pet/PetInput.h"

#include "engine/core/ProcessReset.h"

namespace game {
namespace {
engine::ProcessResetRegistration reset{"PetInput", [] {
                                           PetInput::TapInput().Clear();
                                           PetInput::DragInput().Clear();
                                           PetInput::DragEnterInput().Clear();
                                           PetInput::PointerUpInput().Clear();
                                           PetInput::PointerEnterInput().Clear();
                                           PetInput::PointerExitInput().Clear();
                                       }};

void Raise(PetInput::AxolotlInputEvent& e, engine::PointerEventData& data) {
    if (e.HasSubscribers()) e.Invoke(data);
}
} // namespace

// Each use defines one accessor with its own event, built on the first call, so static
// initialisers elsewhere can subscribe. A new event needs a line below, a declaration in the class
// and a Clear in the reset above.
#define MIRELOT_PET_EVENT(Name)                                                                                        \
    PetInput::AxolotlInputEvent& PetInput::Name() {                                                                    \
        static AxolotlInputEvent e;                                                                                    \
        return e;                                                                                                      \
    }
MIRELOT_PET_EVENT(TapInput)
MIRELOT_PET_EVENT(DragInput)
MIRELOT_PET_EVENT(DragEnterInput)
MIRELOT_PET_EVENT(PointerUpInput)
MIRELOT_PET_EVENT(PointerEnterInput)
MIRELOT_PET_EVENT(PointerExitInput)
#undef MIRELOT_PET_EVENT

void PetInput::OnPointerClick(engine::PointerEventData& d) { Raise(TapInput(), d); }
void PetInput::OnDrag(engine::PointerEventData& d) { Raise(DragInput(), d); }
void PetInput::OnBeginDrag(engine::PointerEventData& d) { Raise(DragEnterInput(), d); }
void PetInput::OnPointerUp(engine::PointerEventData& d) { Raise(PointerUpInput(), d); }
void PetInput::OnPointerEnter(engine::PointerEventData& d) { Raise(PointerEnterInput(), d); }

} // namespace game
