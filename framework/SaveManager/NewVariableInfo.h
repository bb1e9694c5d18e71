/*
 * Fills the untyped base description from a typed default, so that tools can read the type tag and
 * the default as text without knowing T.
 */
#pragma once
// The description of a new variable definition with a typed default, for tools that add
// definitions.
#include "engine/json/Json.h"

#include "framework/SaveManager/NewVariableGenericInfo.h"
#include "framework/SaveManager/VariableConversion.h"
#include "framework/SaveManager/genericClass.h"

#include <type_traits>

namespace fw {

template <class T>
class NewVariableInfo : public NewVariableGenericInfo {
public:
    NewVariableInfo(std::string collection, std::string variable, T defaultValue_, std::string description_,
                    const engine::Guid& id)
        : defaultValue(std::move(defaultValue_)) {
        collectionName = std::move(collection);
        variableName = std::move(variable);
        description = std::move(description_);
        idVariable = id;
        typeData = PersistentTypeData::TagOf<T>();
        // The branches are chosen at compile time, so ToText is not instantiated for a
        // genericClass or a type tagged Null. The first supplies its own text and the second is
        // written as JSON. The member is read here because the parameter defaultValue_ has already
        // been moved from.
        if constexpr (std::is_same_v<T, genericClass>)
            defValueString = defaultValue.value;
        else if constexpr (PersistentTypeData::TagOf<T>() == TypeData::Null)
            defValueString = engine::ToJsonText(engine::Json(defaultValue));
        else
            defValueString = VariableConversion::ToText(defaultValue);
    }

    T defaultValue;
};

} // namespace fw
