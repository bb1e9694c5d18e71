/*
 * Turns stored identifier text into a GUID, or Empty when unparsable.
 */
#include "framework/SaveManager/UserVariableBase.h"

namespace fw {

engine::Guid UserVariableBase::IdVariable() const {
    engine::Guid g;
    return engine::Guid::TryParse(idVariable_, g) ? g : engine::Guid::Empty();
}

} // namespace fw
