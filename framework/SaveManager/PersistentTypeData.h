#pragma once
// The type tag of a saved variable and the mapping between tags and C++ value types. The six
// simple kinds are stored as culture texts; every other type is stored as its record JSON.
#include "engine/core/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

namespace fw {

class PersistentTypeData {
public:
    enum class TypeData : std::int32_t {
        Int = 0,
        Float = 1,
        String = 2,
        Bool = 3,
        DateTime = 4,
        Double = 5,
        Null = 99,
    };

    // The tag of a value type, tested in the order int, float, text, bool, date, double.
    template <class T>
    static constexpr TypeData TagOf() {
        using U = std::remove_cvref_t<T>;
        if constexpr (std::is_same_v<U, std::int32_t>)
            return TypeData::Int;
        else if constexpr (std::is_same_v<U, float>)
            return TypeData::Float;
        else if constexpr (std::is_same_v<U, std::string>)
            return TypeData::String;
        else if constexpr (std::is_same_v<U, bool>)
            return TypeData::Bool;
        else if constexpr (std::is_same_v<U, engine::DateTime>)
            return TypeData::DateTime;
        else if constexpr (std::is_same_v<U, double>)
            return TypeData::Double;
        else
            return TypeData::Null;
    }
    static TypeData TagOf(std::type_index type);

    // The value type of a tag: String and Null give text; an unknown number gives none.
    static std::optional<std::type_index> TypeOf(TypeData tag);

    // The tag's enumerator name ("Int", "Null"), or its number for an unknown value.
    static std::string Name(TypeData tag);
};

using TypeData = PersistentTypeData::TypeData;

} // namespace fw
