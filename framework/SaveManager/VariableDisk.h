/*
 * Keeps a definition in public fields that compare and hash by value, and converts explicitly to
 * VariableRev.
 */
#pragma once
// The editor-side copy of one variable definition, with its GUID as hyphenated text.
#include "engine/core/Guid.h"

#include "framework/SaveManager/PersistentTypeData.h"

#include <cstddef>
#include <string>

namespace fw {

// A declaration is enough for the conversion operator; the .cpp includes the full type.
class VariableRev;

class VariableDisk {
public:
    VariableDisk() = default;
    VariableDisk(std::string variableName, std::string defaultText, TypeData type, std::string collectionName,
                 std::string description, const engine::Guid& id);

    std::string idVariable;
    std::string variableName;
    std::string defaultValue;
    TypeData typeData = TypeData::String;
    std::string collectionName;
    std::string description;

    void AssignValues(std::string collection, std::string variable, std::string defaultText, TypeData type,
                      std::string description_, const engine::Guid& id);

    // Compares idVariable as text, so two spellings of one GUID, such as upper and lower case,
    // count as different.
    friend bool operator==(const VariableDisk&, const VariableDisk&) = default;
    std::size_t GetHashCode() const;

    explicit operator VariableRev() const;
};

} // namespace fw
