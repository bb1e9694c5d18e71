#pragma once
// New random identifiers for variable definitions.
#include "engine/core/Guid.h"

namespace fw {

class IdGenerator {
public:
    static engine::Guid Generate() { return engine::Guid::NewGuid(); }
};

} // namespace fw
