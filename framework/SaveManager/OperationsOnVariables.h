#pragma once
// A list of remote operations on saved variables ("Variables").
#include "framework/SaveManager/OperationOnVariable.h"

#include <vector>

namespace fw {

struct OperationsOnVariables {
    std::vector<OperationOnVariable> Variables;
};

MIRELOT_JSON_RECORD(OperationsOnVariables, Variables)

} // namespace fw
