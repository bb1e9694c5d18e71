/*
 * Reads the old save layout, in which names and values sit in two parallel arrays at both the
 * collection and the variable level, and writes the same layout back. Reading is lenient below the
 * root: absent or mistyped parts become empty entries, so an index into a key list also fits the
 * matching value list.
 */
#include "framework/SaveManager/OldSave.h"

#include "engine/json/Json.h"

#include "framework/SaveManager/SaveManager.h"

namespace fw {

namespace {

std::vector<std::string> ReadNames(const engine::Json* j) {
    std::vector<std::string> out;
    if (j == nullptr || !j->is_array()) return out;
    // A name that is not a string becomes an empty one instead of being skipped: ["a", 5, "b"]
    // gives "a", "", "b", and "b" still matches the third value.
    for (const auto& item : *j) out.push_back(item.is_string() ? item.get<std::string>() : std::string());
    return out;
}

std::string TextOf(const engine::Json* j) {
    if (j == nullptr || j->is_null()) return {};
    // Strings come back without quotes and other values as their JSON text, so both "5" and the
    // number 5 give the text 5.
    return j->is_string() ? j->get<std::string>() : engine::ToJsonText(*j);
}

} // namespace

std::optional<OldSave> OldSave::FromJsonText(std::string_view text) {
    auto parsed = engine::ParseJson(text, engine::JsonLimits{SaveManager::kMaxDocumentBytes, "Old save"});
    // Unreadable text or a root that is not an object gives no save at all, whereas a missing
    // DataBase below gives an empty one; callers can tell the two apart.
    if (!parsed.ok() || !parsed.value.is_object()) return std::nullopt;
    OldSave save;
    const engine::Json* db = engine::FindMemberIgnoreCase(parsed.value, "DataBase");
    if (db == nullptr || !db->is_object()) return save;
    save.keys = ReadNames(engine::FindMemberIgnoreCase(*db, "m_keys"));
    const engine::Json* values = engine::FindMemberIgnoreCase(*db, "m_values");
    for (std::size_t i = 0; i < save.keys.size(); ++i) {
        OldCollection c;
        const engine::Json* entry = (values && values->is_array() && i < values->size()) ? &(*values)[i] : nullptr;
        const engine::Json* coll = entry ? engine::FindMemberIgnoreCase(*entry, "Collection") : nullptr;
        if (coll && coll->is_object()) {
            c.keys = ReadNames(engine::FindMemberIgnoreCase(*coll, "m_keys"));
            const engine::Json* vars = engine::FindMemberIgnoreCase(*coll, "m_values");
            for (std::size_t k = 0; k < c.keys.size(); ++k) {
                Data d;
                if (vars && vars->is_array() && k < vars->size() && (*vars)[k].is_object()) {
                    const engine::Json& v = (*vars)[k];
                    engine::ReadMemberIgnoreCase(v, "Type", d.Type);
                    d.defaultData = TextOf(engine::FindMemberIgnoreCase(v, "defaultData"));
                    d.idData = TextOf(engine::FindMemberIgnoreCase(v, "idData"));
                }
                c.values.push_back(std::move(d));
            }
        }
        // Added even when the entry was missing, so collections stays as long as keys.
        save.collections.push_back(std::move(c));
    }
    return save;
}

// The two lists are written independently, so code that edits a save must keep keys and
// collections equally long and in the same order.
std::string OldSave::ToJsonText() const {
    engine::Json values = engine::Json::array();
    for (const auto& c : collections) {
        engine::Json vars = engine::Json::array();
        for (const auto& d : c.values)
            vars.push_back(engine::Json{{"Type", d.Type}, {"defaultData", d.defaultData}, {"idData", d.idData}});
        values.push_back(engine::Json{{"Collection", engine::Json{{"m_keys", c.keys}, {"m_values", vars}}}});
    }
    engine::Json root{{"DataBase", engine::Json{{"m_keys", keys}, {"m_values", values}}}};
    return engine::ToJsonText(root);
}

int OldSave::IndexOfCollection(std::string_view name) const {
    // Takes the first exact match, case included, and the result also indexes collections.
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i] == name) return static_cast<int>(i);
    return -1;
}

} // namespace fw
