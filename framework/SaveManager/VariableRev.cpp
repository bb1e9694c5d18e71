/*
 * Builds, compares and hashes a variable definition whose GUID is held in parsed form, and turns
 * it into its text-based counterpart. The constructor hands its arguments to AssignValues, which
 * sets the fields inherited from NewVariableGenericInfo.
 */
#include "framework/SaveManager/VariableRev.h"

#include "framework/SaveManager/VariableDisk.h"

#include <functional>

namespace fw {

VariableRev::VariableRev(std::string variableName_, std::string defaultText, TypeData type, std::string collectionName_,
                         std::string description_, const engine::Guid& id) {
    AssignValues(std::move(collectionName_), std::move(variableName_), std::move(defaultText), type,
                 std::move(description_), id);
}

void VariableRev::AssignValues(std::string collection, std::string variable, std::string defaultText, TypeData type,
                               std::string description_, const engine::Guid& id) {
    collectionName = std::move(collection);
    variableName = std::move(variable);
    defValueString = std::move(defaultText);
    typeData = type;
    description = std::move(description_);
    idVariable = id;
}

bool VariableRev::Equals(const NewVariableGenericInfo& o) const {
    return idVariable == o.idVariable && variableName == o.variableName && defValueString == o.defValueString &&
           typeData == o.typeData && collectionName == o.collectionName && description == o.description;
}

// Uses three of the six fields that Equals compares. Equal definitions still hash alike; two that
// differ only in default text, tag or description share a hash and are told apart by Equals.
std::size_t VariableRev::GetHashCode() const {
    std::size_t h = std::hash<engine::Guid>{}(idVariable);
    h = h * 31 + std::hash<std::string>{}(variableName);
    h = h * 31 + std::hash<std::string>{}(collectionName);
    return h;
}

// The GUID goes over as a value, and VariableDisk::AssignValues turns it into text.
VariableRev::operator VariableDisk() const {
    return VariableDisk(variableName, defValueString, typeData, collectionName, description, idVariable);
}

} // namespace fw
