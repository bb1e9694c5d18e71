#pragma once
// JSON documents for saves, service replies and cheats: nlohmann's ordered_json (members keep
// their order), a parse that never throws and tells empty text from bad text, and record
// helpers for the two member forms the game reads:
//  - the engine's record form, MIRELOT_JSON_RECORD(Type, a, b, ...): members written in the
//    declared order; on reading, missing members keep their current values, unknown ones are
//    ignored and a member of the wrong type keeps its value instead of failing the document;
//  - the library form, MIRELOT_JSON_LIBRARY_RECORD(Type, ...): the same, with member names
//    matched ignoring case on reading.
#include <cmath>
#include <cstddef>
#include <exception>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

using Json = nlohmann::ordered_json;

enum class JsonParseStatus { Ok, Empty, Malformed };

struct JsonParseResult {
    JsonParseStatus status = JsonParseStatus::Empty;
    Json value;        // null unless Ok
    std::string error; // what was wrong, when Malformed
    bool ok() const { return status == JsonParseStatus::Ok; }
};

// Deepest nesting of arrays and objects a document may have. Every writer and copy of a value
// recurses once per level, so deeper text is refused when read, never turned into a value.
inline constexpr std::size_t kJsonMaxDepth = 256;

// What one source may send: text longer than maxBytes (0: no bound) is refused as Malformed,
// with a warning naming the source.
struct JsonLimits {
    std::size_t maxBytes = 0;
    std::string_view source;
};

// Empty for empty or all-white-space text and for the literal null; Malformed for anything that
// is not one complete JSON value or is nested deeper than kJsonMaxDepth. Linear in the text's
// length (repeated member names: the last value wins, at the first one's place). Never throws.
JsonParseResult ParseJson(std::string_view text);
JsonParseResult ParseJson(std::string_view text, const JsonLimits& limits);

// The member with exactly this name, else the first whose name matches ignoring ASCII case;
// null when `obj` is not an object or has no such member.
const Json* FindMemberIgnoreCase(const Json& obj, std::string_view name);

// Compact, or indented by four spaces. Invalid UTF-8 in texts is replaced, never thrown.
std::string ToJsonText(const Json& value, bool pretty = false);

// The whole number `j` holds when it fits T: an integer in T's range, or a float with no
// fraction inside it; nothing else (the library's own conversion wraps 4294967396 to 100 and
// is undefined for 1e10).
template <class T>
std::optional<T> JsonInteger(const Json& j) {
    static_assert(std::is_integral_v<T>);
    if (j.is_number_unsigned()) {
        const auto v = j.get<Json::number_unsigned_t>();
        if (v > static_cast<std::make_unsigned_t<T>>(std::numeric_limits<T>::max())) return std::nullopt;
        return static_cast<T>(v);
    }
    if (j.is_number_integer()) {
        const auto v = j.get<Json::number_integer_t>();
        if (!std::in_range<T>(v)) return std::nullopt;
        return static_cast<T>(v);
    }
    if (j.is_number_float()) {
        const double v = j.get<double>();
        // The bounds as doubles: max()+1 is a power of two, so exact.
        const double upper = static_cast<double>(std::numeric_limits<T>::max() / 2 + 1) * 2.0;
        const double lower = static_cast<double>(std::numeric_limits<T>::min());
        if (!std::isfinite(v) || std::trunc(v) != v || v < lower || v >= upper) return std::nullopt;
        return static_cast<T>(v);
    }
    return std::nullopt;
}

// Converts `j` into `out`, starting from out's current value (so nested records keep the
// defaults of members they lack). On a type mismatch, or a number that is not a whole number
// in an integer member's range, `out` is left as it was and false returned.
template <class T>
bool TryReadJson(const Json& j, T& out) {
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        auto v = JsonInteger<T>(j);
        if (v) out = *v;
        return v.has_value();
    } else {
        try {
            T tmp = out;
            j.get_to(tmp);
            out = std::move(tmp);
            return true;
        } catch (const std::exception&) {
            return false;
        }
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

// to_json/from_json for a plain struct, reading each member with `Reader`.
#define MIRELOT_JSON_RECORD_WITH(Reader, Type, ...)                                                                    \
    inline void to_json(::engine::Json& mirelot_json_j, const Type& mirelot_json_v) {                                  \
        mirelot_json_j = ::engine::Json::object();                                                                     \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(MIRELOT_JSON_WRITE_MEMBER, __VA_ARGS__))                              \
    }                                                                                                                  \
    inline void from_json(const ::engine::Json& mirelot_json_j, Type& mirelot_json_v) {                                \
        if (!mirelot_json_j.is_object()) return;                                                                       \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(Reader, __VA_ARGS__))                                                 \
    }

// Declares to_json/from_json for a plain struct; use at the struct's namespace scope.
#define MIRELOT_JSON_RECORD(Type, ...) MIRELOT_JSON_RECORD_WITH(MIRELOT_JSON_READ_MEMBER, Type, __VA_ARGS__)

#define MIRELOT_JSON_LIBRARY_RECORD(Type, ...)                                                                         \
    MIRELOT_JSON_RECORD_WITH(MIRELOT_JSON_READ_MEMBER_ICASE, Type, __VA_ARGS__)
