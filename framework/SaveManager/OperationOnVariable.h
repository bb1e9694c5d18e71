#pragma once
// One remote operation on a saved variable, as the QA service sends it (the engine's record JSON:
// "idVariable", "value", "operation").
#include "engine/core/Guid.h"
#include "engine/json/Json.h"

#include "framework/SaveManager/VarOperations.h"

#include <string>

namespace fw {

struct OperationOnVariable {
    std::string idVariable;
    std::string value; // the operand
    VarOperations operation = VarOperations::Assign;

    // The empty GUID when "idVariable" is no GUID.
    engine::Guid guidVariable() const {
        engine::Guid g;
        return engine::Guid::TryParse(idVariable, g) ? g : engine::Guid::Empty();
    }
};

MIRELOT_JSON_RECORD(OperationOnVariable, idVariable, value, operation)

} // namespace fw
