/*
 * Keeps the path-to-builder map in a function-local static, built on first use and so ready for
 * registrations made during static initialisation.
 */
#include "engine/scene/Templates.h"

#include <map>

namespace engine {
namespace {
std::map<std::string, Templates::Builder, std::less<>>& Registry() {
    static std::map<std::string, Templates::Builder, std::less<>> registry;
    return registry;
}
} // namespace

void Templates::Register(std::string path, Builder builder) { Registry()[std::move(path)] = std::move(builder); }

bool Templates::Has(std::string_view path) { return Find(path) != nullptr; }

const Templates::Builder* Templates::Find(std::string_view path) {
    auto& r = Registry();
    auto it = r.find(path);
    // An empty function counts as not registered. Registering the path again overwrites what this
    // pointer refers to.
    return it == r.end() || !it->second ? nullptr : &it->second;
}

void Templates::Unregister(std::string_view path) {
    auto& r = Registry();
    if (auto it = r.find(path); it != r.end()) r.erase(it);
}

} // namespace engine
