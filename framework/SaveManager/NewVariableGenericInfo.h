#pragma once
// The description of a variable definition to be created or compared by tools.
#include "engine/core/Guid.h"

#include "framework/SaveManager/PersistentTypeData.h"

#include <string>

namespace fw {

class NewVariableGenericInfo {
public:
    virtual ~NewVariableGenericInfo() = 0;

    std::string collectionName;
    std::string variableName;
    std::string defValueString; // the default as text
    std::string description;
    engine::Guid idVariable;
    TypeData typeData = TypeData::String;

protected:
    NewVariableGenericInfo() = default;
    NewVariableGenericInfo(const NewVariableGenericInfo&) = default;
    NewVariableGenericInfo& operator=(const NewVariableGenericInfo&) = default;
};

inline NewVariableGenericInfo::~NewVariableGenericInfo() = default;

} // namespace fw
