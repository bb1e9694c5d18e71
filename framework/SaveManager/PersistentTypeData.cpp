/*
 * Maps between type tags and C++ types at run time, mirroring the compile-time TagOf template in
 * the header, so a kind added to one must be added to the other and to the switches here.
 */
#include "framework/SaveManager/PersistentTypeData.h"

namespace fw {

PersistentTypeData::TypeData PersistentTypeData::TagOf(std::type_index type) {
    if (type == typeid(std::int32_t)) return TypeData::Int;
    if (type == typeid(float)) return TypeData::Float;
    if (type == typeid(std::string)) return TypeData::String;
    if (type == typeid(bool)) return TypeData::Bool;
    if (type == typeid(engine::DateTime)) return TypeData::DateTime;
    if (type == typeid(double)) return TypeData::Double;
    return TypeData::Null;
}

std::optional<std::type_index> PersistentTypeData::TypeOf(TypeData tag) {
    switch (tag) {
    case TypeData::Int: return std::type_index(typeid(std::int32_t));
    case TypeData::Float: return std::type_index(typeid(float));
    case TypeData::String: return std::type_index(typeid(std::string));
    case TypeData::Bool: return std::type_index(typeid(bool));
    case TypeData::DateTime: return std::type_index(typeid(engine::DateTime));
    case TypeData::Double: return std::type_index(typeid(double));
    // Record types are stored as JSON text, hence std::string. The trip is not reversible: TagOf
    // of that type gives String, not Null.
    case TypeData::Null: return std::type_index(typeid(std::string));
    }
    // Reached by a number outside the enumerators, such as 7, which a cast from the definitions
    // file can produce.
    return std::nullopt;
}

std::string PersistentTypeData::Name(TypeData tag) {
    switch (tag) {
    case TypeData::Int: return "Int";
    case TypeData::Float: return "Float";
    case TypeData::String: return "String";
    case TypeData::Bool: return "Bool";
    case TypeData::DateTime: return "DateTime";
    case TypeData::Double: return "Double";
    case TypeData::Null: return "Null";
    }
    return std::to_string(static_cast<std::int32_t>(tag));
}

} // namespace fw
