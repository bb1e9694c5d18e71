/*
 * Keeps the program's one list of cheat classes and searches it in registration order. AddClass
 * hands out a new entry, the registrar appends methods through that pointer, and the look-ups then
 * return pointers into the same entries.
 */
#include "framework/CheatsSystem/CheatSystemUtility.h"

#include <cctype>
#include <memory>

namespace fw {
namespace {

// Entries never move once made: callers keep pointers to them.
std::vector<std::unique_ptr<CheatClassEntry>>& Registry() {
    // Made on first use, so it is ready however early the first registration comes.
    static std::vector<std::unique_ptr<CheatClassEntry>> registry;
    return registry;
}

} // namespace

// Only letter case is ignored: the same GUID written with and without dashes does not match.
bool CheatSystemUtility::GuidEquals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

CheatClassEntry* CheatSystemUtility::AddClass(std::type_index type, std::string name, CheatClassAttribute attribute,
                                              bool isAbstract) {
    // Identity is the C++ type, not the name or GUID. The nullptr makes the registrar skip its
    // Method calls, so a repeated registration cannot double the methods.
    for (const auto& e : Registry())
        if (e->type == type) return nullptr;
    Registry().push_back(std::make_unique<CheatClassEntry>(
        CheatClassEntry{type, std::move(name), std::move(attribute), isAbstract, {}}));
    return Registry().back().get();
}

std::vector<const CheatClassEntry*> CheatSystemUtility::GetAllCheatClasses() {
    std::vector<const CheatClassEntry*> classes;
    for (const auto& e : Registry())
        if (!e->isAbstract) classes.push_back(e.get());
    return classes;
}

const std::vector<CheatMethodEntry>& CheatSystemUtility::GetAllCheatMethods(const CheatClassEntry& type) {
    return type.methods;
}

const CheatClassEntry* CheatSystemUtility::GetClassByGuid(std::string_view guid) {
    // Searches the filtered list, so an abstract class's GUID is not found.
    for (const CheatClassEntry* c : GetAllCheatClasses())
        if (GuidEquals(c->attribute.guid, guid)) return c;
    return nullptr;
}

// The pointer leads into the class's method vector, so registering another method on that class
// can invalidate it.
const CheatMethodEntry* CheatSystemUtility::GetMethodInfoByGuid(const CheatClassEntry& type, std::string_view guid) {
    for (const auto& m : type.methods)
        if (GuidEquals(m.attribute.guid, guid)) return &m;
    return nullptr;
}

} // namespace fw
