/*
 * Reads JSON text into values, finds members by name and writes values back as text. ParseJson
 * turns away text that is too large or blank, then lets the library's parser send events to a
 * Builder, which keeps a stack with one frame for each open array or object. A finished container
 * is handed to the frame below it, and the last one becomes the root. Failures on the way end up
 * as a status and a message in the result instead of an exception.
 */
#include "engine/json/Json.h"

#include "engine/core/Log.h"

#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

namespace {
bool IsJsonSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
// Changes ASCII letters only, so the bytes of other UTF-8 characters have to match exactly.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Builds the value from the library's SAX events. nlohmann's own builder inserts each member
// through the ordered object's linear key search (quadratic in the member count); this one
// collects the members of each object and stores them at its end, dropping repeated names in
// one hashed pass (the last value wins at the first one's place, as the library does). Nesting
// is bounded so every writer and copy, which recurse once per level, stays safe.
class Builder {
public:
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    bool null() { return Put(Json(nullptr)); }
    bool boolean(bool v) { return Put(Json(v)); }
    bool number_integer(Json::number_integer_t v) { return Put(Json(v)); }
    bool number_unsigned(Json::number_unsigned_t v) { return Put(Json(v)); }
    bool number_float(Json::number_float_t v, const string_t&) { return Put(Json(v)); }
    bool string(string_t& v) { return Put(Json(std::move(v))); }
    bool binary(binary_t& v) { return Put(Json::binary(std::move(v))); }

    bool start_object(std::size_t) { return Open(true); }
    bool key(string_t& k) {
        // The name waits in its own object's frame until the value is complete, even if that value
        // is a container that opens further frames.
        frames_.back().pendingKey = std::move(k);
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(false); }
    bool end_array() { return Close(); }

    bool parse_error(std::size_t, const std::string&, const std::exception& e) {
        // Returning false stops the parser; the message is kept for ParseJson to report.
        error_ = e.what();
        return false;
    }

    Json& root() { return root_; }
    const std::string& error() const { return error_; }

private:
    struct Frame {
        bool object = false;
        Json array;                                     // when !object
        std::vector<std::pair<string_t, Json>> members; // when object
        string_t pendingKey;
    };

    bool Open(bool object) {
        // Checked before the push, so with a limit of 256 the 256th open level is accepted and the
        // 257th refused. The parser reports no error of its own when a handler stops it, so the
        // message is set here.
        if (frames_.size() >= kJsonMaxDepth) {
            error_ = "nested deeper than " + std::to_string(kJsonMaxDepth) + " levels";
            return false;
        }
        Frame f;
        f.object = object;
        if (!object) f.array = Json::array();
        frames_.push_back(std::move(f));
        return true;
    }

    bool Close() {
        // The frame has to leave the stack before Put, which would otherwise store the container
        // into itself rather than its parent.
        Frame f = std::move(frames_.back());
        frames_.pop_back();
        return Put(f.object ? MakeObject(std::move(f.members)) : std::move(f.array));
    }

    static Json MakeObject(std::vector<std::pair<string_t, Json>> members) {
        Json out = Json::object();
        // Seen as the plain vector underneath, the object can be appended to without the key
        // search of its own insert. In return, this function must keep the names unique itself.
        auto& store = static_cast<Json::object_t::Container&>(out.get_ref<Json::object_t&>());
        store.reserve(members.size());
        // For up to eight members a direct search costs at most 0 + 1 + ... + 7 = 28 name
        // comparisons and needs no hash table.
        if (members.size() <= 8) {
            for (auto& [k, v] : members) {
                bool repeated = false;
                for (auto& [sk, sv] : store)
                    if (sk == k) {
                        sv = std::move(v);
                        repeated = true;
                        break;
                    }
                if (!repeated) store.emplace_back(std::move(k), std::move(v));
            }
            return out;
        }
        // The views point at the names inside members, so those names may be moved out only after
        // the last lookup.
        std::unordered_map<std::string_view, std::size_t> where;
        where.reserve(members.size());
        std::vector<std::size_t> firstOf;                // where each name first comes
        std::vector<std::size_t> lastOf(members.size()); // and where it last comes
        for (std::size_t i = 0; i < members.size(); ++i) {
            // A new name gets the next free slot, and a repeated one returns the slot it already
            // has. Names a, b, a give firstOf = {0, 1} and lastOf = {2, 1}, so a comes first with
            // its last value, followed by b.
            auto [it, fresh] = where.emplace(members[i].first, firstOf.size());
            if (fresh) firstOf.push_back(i);
            lastOf[it->second] = i;
        }
        for (std::size_t k = 0; k < firstOf.size(); ++k)
            store.emplace_back(std::move(members[firstOf[k]].first), std::move(members[lastOf[k]].second));
        return out;
    }

    bool Put(Json value) {
        // With no container open, the value is the whole document.
        if (frames_.empty()) {
            root_ = std::move(value);
            return true;
        }
        Frame& f = frames_.back();
        if (f.object)
            f.members.emplace_back(std::move(f.pendingKey), std::move(value));
        else
            f.array.push_back(std::move(value));
        return true;
    }

    std::vector<Frame> frames_;
    Json root_;
    std::string error_;
};
} // namespace

JsonParseResult ParseJson(std::string_view text) { return ParseJson(text, JsonLimits{}); }

JsonParseResult ParseJson(std::string_view text, const JsonLimits& limits) {
    JsonParseResult result;
    // Tested before the text is looked at, so refusing a huge input costs no parsing.
    if (limits.maxBytes != 0 && text.size() > limits.maxBytes) {
        result.status = JsonParseStatus::Malformed;
        result.error = "larger than " + std::to_string(limits.maxBytes) + " bytes";
        Log::Warning(std::string(limits.source.empty() ? "JSON" : limits.source) + ": refused " +
                     std::to_string(text.size()) + " bytes; at most " + std::to_string(limits.maxBytes) + " are read");
        return result;
    }
    std::size_t i = 0;
    while (i < text.size() && IsJsonSpace(text[i])) ++i;
    // The result starts out as Empty, so blank text needs no further marking.
    if (i == text.size()) return result;
    try {
        Builder builder;
        // False means either bad syntax, including extra text after the value, or a refusal by the
        // Builder for depth.
        if (!Json::sax_parse(text.begin(), text.end(), &builder)) {
            result.status = JsonParseStatus::Malformed;
            result.error = builder.error().empty() ? std::string("not a JSON value") : builder.error();
            return result;
        }
        if (builder.root().is_null()) return result;
        result.status = JsonParseStatus::Ok;
        result.value = std::move(builder.root());
    } catch (const std::exception& e) {
        // Also replaces an Ok that was set just before something threw.
        result.status = JsonParseStatus::Malformed;
        result.error = e.what();
    }
    return result;
}

const Json* FindMemberIgnoreCase(const Json& obj, std::string_view name) {
    if (!obj.is_object()) return nullptr;
    // An exact match wins over an earlier one that differs in case: with members ID and id, asking
    // for id gives the second, while Id gives the first. The pointer refers into obj and holds
    // only while obj lives and is not changed.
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
    // An indent of -1 puts everything on one line, and the false keeps non-ASCII characters as
    // UTF-8 instead of escaping them. Without the replace handler, dump would throw on invalid
    // UTF-8.
    return value.dump(pretty ? 4 : -1, ' ', false, Json::error_handler_t::replace);
}

} // namespace engine
