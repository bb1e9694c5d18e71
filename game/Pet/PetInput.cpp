#include "game/Pet/PetInput.h"

#include "engine/core/ProcessReset.h"

namespace game {

engine::Event<>& PetInput::PointerUpInput() {
    static engine::Event<> event;
    return event;
}

namespace {
engine::ProcessResetRegistration reset{"PetInput", [] { PetInput::PointerUpInput().Clear(); }};
} // namespace

} // namespace game
