#include "engine/json/Json.h"

namespace engine {

namespace {
bool IsJsonSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
} // namespace

JsonParseResult ParseJson(std::string_view text) {
    JsonParseResult result;
    std::size_t i = 0;
    while (i < text.size() && IsJsonSpace(text[i])) ++i;
    if (i == text.size()) return result;
    try {
        Json value = Json::parse(text.begin(), text.end());
        if (value.is_null()) return result;
        result.status = JsonParseStatus::Ok;
        result.value = std::move(value);
    } catch (const std::exception& e) {
        result.status = JsonParseStatus::Malformed;
        result.error = e.what();
    }
    return result;
}

const Json* FindMemberIgnoreCase(const Json& obj, std::string_view name) {
    if (!obj.is_object()) return nullptr;
    if (auto it = obj.find(name); it != obj.end()) return &*it;
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        const std::string& key = it.key();
        if (key.size() != name.size()) continue;
        bool same = true;
        for (std::size_t k = 0; k < key.size() && same; ++k) same = Lower(key[k]) == Lower(name[k]);
        if (same) return &*it;
    }
    return nullptr;
}

std::string ToJsonText(const Json& value, bool pretty) {
    return value.dump(pretty ? 4 : -1, ' ', false, Json::error_handler_t::replace);
}

} // namespace engine
