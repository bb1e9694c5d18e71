#pragma once
// A value-comparable description of a variable definition (tools compare definitions with it).
#include "framework/SaveManager/NewVariableGenericInfo.h"

#include <cstddef>

namespace fw {

class VariableDisk;

class VariableRev : public NewVariableGenericInfo {
public:
    VariableRev(std::string variableName, std::string defaultText, TypeData type, std::string collectionName,
                std::string description, const engine::Guid& id);

    void AssignValues(std::string collection, std::string variable, std::string defaultText, TypeData type,
                      std::string description, const engine::Guid& id);

    // Same GUID, names, default text, tag and description.
    bool Equals(const NewVariableGenericInfo& other) const;
    friend bool operator==(const VariableRev& a, const NewVariableGenericInfo& b) { return a.Equals(b); }
    // From the GUID, the variable name and the collection name.
    std::size_t GetHashCode() const;

    explicit operator VariableDisk() const;
};

} // namespace fw
