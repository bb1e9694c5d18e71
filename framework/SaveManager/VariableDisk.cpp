/*
 * Fills, hashes and converts a variable definition held as plain text fields. The constructor goes
 * through AssignValues, which writes the GUID as text; the conversion operator parses that text
 * back to build a VariableRev.
 */
#include "framework/SaveManager/VariableDisk.h"

#include "framework/SaveManager/VariableRev.h"

#include <functional>

namespace fw {

VariableDisk::VariableDisk(std::string variableName_, std::string defaultText, TypeData type,
                           std::string collectionName_, std::string description_, const engine::Guid& id) {
    // The collection name comes first here but the variable name comes first in the constructor; a
    // swap would still compile.
    AssignValues(std::move(collectionName_), std::move(variableName_), std::move(defaultText), type,
                 std::move(description_), id);
}

void VariableDisk::AssignValues(std::string collection, std::string variable, std::string defaultText, TypeData type,
                                std::string description_, const engine::Guid& id) {
    collectionName = std::move(collection);
    variableName = std::move(variable);
    defaultValue = std::move(defaultText);
    typeData = type;
    description = std::move(description_);
    idVariable = id.ToString();
}

// Covers the same six fields as operator==, so equal definitions hash alike.
std::size_t VariableDisk::GetHashCode() const {
    std::hash<std::string> hs;
    std::size_t h = hs(idVariable);
    for (const std::string* s : {&variableName, &defaultValue, &collectionName, &description}) h = h * 31 + hs(*s);
    return h * 31 + static_cast<std::size_t>(typeData);
}

VariableDisk::operator VariableRev() const {
    engine::Guid id;
    // Text that is no GUID becomes the empty GUID, so converting back does not restore it.
    if (!engine::Guid::TryParse(idVariable, id)) id = engine::Guid::Empty();
    return VariableRev(variableName, defaultValue, typeData, collectionName, description, id);
}

} // namespace fw
