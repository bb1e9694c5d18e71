#pragma once
// JSON documents for saves, service replies and cheats: nlohmann's ordered_json (members keep
// their order), a parse that never throws and tells empty text from bad text, and record
// helpers for the two member forms the game reads:
//  - the engine's record form, MIRELOT_JSON_RECORD(Type, a, b, ...): members written in the
//    declared order; on reading, missing members keep their current values, unknown ones are
//    ignored and a member of the wrong type keeps its value instead of failing the document;
//  - the library form, MIRELOT_JSON_LIBRARY_RECORD(Type, ...): the same, with member names
//    matched ignoring case on reading.
#include <nlohmann/json.hpp>

#include <exception>
#include <string>
#include <string_view>

namespace engine {

using Json = nlohmann::ordered_json;

enum class JsonParseStatus { Ok, Empty, Malformed };

struct JsonParseResult {
    JsonParseStatus status = JsonParseStatus::Empty;
    Json value;        // null unless Ok
    std::string error; // what was wrong, when Malformed
    bool ok() const { return status == JsonParseStatus::Ok; }
};

// Empty for empty or all-white-space text and for the literal null; Malformed for anything that
// is not one complete JSON value. Never throws.
JsonParseResult ParseJson(std::string_view text);

// The member with exactly this name, else the first whose name matches ignoring ASCII case;
// null when `obj` is not an object or has no such member.
const Json* FindMemberIgnoreCase(const Json& obj, std::string_view name);

// Compact, or indented by four spaces. Invalid UTF-8 in texts is replaced, never thrown.
std::string ToJsonText(const Json& value, bool pretty = false);

// Converts `j` into `out`, starting from out's current value (so nested records keep the
// defaults of members they lack). On a type mismatch `out` is left as it was and false returned.
template <class T>
bool TryReadJson(const Json& j, T& out) {
    try {
        T tmp = out;
        j.get_to(tmp);
        out = std::move(tmp);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Reads member `name` of `obj` into `out` when present and of a fitting type.
template <class T>
bool ReadMember(const Json& obj, std::string_view name, T& out) {
    if (!obj.is_object()) return false;
    auto it = obj.find(name);
    return it != obj.end() && TryReadJson(*it, out);
}

// As ReadMember, matching the name ignoring case (the library form).
template <class T>
bool ReadMemberIgnoreCase(const Json& obj, std::string_view name, T& out) {
    const Json* member = FindMemberIgnoreCase(obj, name);
    return member != nullptr && TryReadJson(*member, out);
}

} // namespace engine

#define MIRELOT_JSON_WRITE_MEMBER(m) mirelot_json_j[#m] = mirelot_json_v.m;
#define MIRELOT_JSON_READ_MEMBER(m) ::engine::ReadMember(mirelot_json_j, #m, mirelot_json_v.m);
#define MIRELOT_JSON_READ_MEMBER_ICASE(m) ::engine::ReadMemberIgnoreCase(mirelot_json_j, #m, mirelot_json_v.m);

// Declares to_json/from_json for a plain struct; use at the struct's namespace scope.
#define MIRELOT_JSON_RECORD(Type, ...)                                                                   \
    inline void to_json(::engine::Json& mirelot_json_j, const Type& mirelot_json_v) {                    \
        mirelot_json_j = ::engine::Json::object();                                                       \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(MIRELOT_JSON_WRITE_MEMBER, __VA_ARGS__))                \
    }                                                                                                    \
    inline void from_json(const ::engine::Json& mirelot_json_j, Type& mirelot_json_v) {                  \
        if (!mirelot_json_j.is_object()) return;                                                         \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(MIRELOT_JSON_READ_MEMBER, __VA_ARGS__))                 \
    }

#define MIRELOT_JSON_LIBRARY_RECORD(Type, ...)                                                           \
    inline void to_json(::engine::Json& mirelot_json_j, const Type& mirelot_json_v) {                    \
        mirelot_json_j = ::engine::Json::object();                                                       \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(MIRELOT_JSON_WRITE_MEMBER, __VA_ARGS__))                \
    }                                                                                                    \
    inline void from_json(const ::engine::Json& mirelot_json_j, Type& mirelot_json_v) {                  \
        if (!mirelot_json_j.is_object()) return;                                                         \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(MIRELOT_JSON_READ_MEMBER_ICASE, __VA_ARGS__))           \
    }
