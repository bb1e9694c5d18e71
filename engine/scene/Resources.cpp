/*
 * Serves two separate stores: text files read from disk on each LoadText call, and assets held in
 * memory under a path together with their type. The template methods in the header erase the type
 * before storing and restore it after LoadAny has compared it.
 */
#include "engine/scene/Resources.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace engine {
namespace {

struct Entry {
    std::type_index type;
    std::shared_ptr<void> asset;
};

struct ResourceState {
    std::string root; // set by SetAssetsRoot
    // std::less<> lets find take a string_view without building a std::string.
    std::map<std::string, Entry, std::less<>> assets;
};

ResourceState& S() {
    static ResourceState s;
    return s;
}

// Accepts only relative paths with forward slashes, checked segment by segment. "a/../b" is
// refused at its second segment, while "a..b" passes because no whole segment equals "..".
bool SafeRelative(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.front() == '\\') return false;
    if (path.find('\0') != std::string_view::npos || path.find('\\') != std::string_view::npos) return false;
    // Refuses drive prefixes such as "C:".
    if (path.size() > 1 && path[1] == ':') return false;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        if (path.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

} // namespace

// The first non-empty source wins: SetAssetsRoot, then the environment variable, then the built-in
// folder.
std::string Resources::assetsRoot() {
    if (!S().root.empty()) return S().root;
    if (const char* env = std::getenv("MIRELOT_ASSETS"); env && *env) return env;
    return MIRELOT_ASSETS_DIR;
}

void Resources::SetAssetsRoot(std::string dir) { S().root = std::move(dir); }

std::optional<std::string> Resources::LoadText(std::string_view path) {
    if (!SafeRelative(path)) return std::nullopt;
    std::filesystem::path base = std::filesystem::path(assetsRoot()) / std::string(path);
    for (const char* ext : {".json", ".txt", ".bytes", ".csv"}) {
        std::filesystem::path file = base;
        // Appends rather than replaces, so "level.1" becomes "level.1.json".
        file += ext;
        // With an error code, a failing file check counts as not found instead of throwing.
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        std::ifstream in(file, std::ios::binary);
        if (!in) continue;
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    return std::nullopt;
}

void Resources::RegisterAny(std::string path, const std::type_info& type, std::shared_ptr<void> asset) {
    S().assets.insert_or_assign(std::move(path), Entry{std::type_index(type), std::move(asset)});
}

std::shared_ptr<void> Resources::LoadAny(std::string_view path, const std::type_info& type) {
    auto& a = S().assets;
    auto it = a.find(path);
    // The type must match exactly, base classes included, because Load casts the void pointer back
    // without a further check.
    if (it == a.end() || it->second.type != std::type_index(type)) return nullptr;
    return it->second.asset;
}

bool Resources::IsRegistered(std::string_view path) { return S().assets.find(path) != S().assets.end(); }

void Resources::Unregister(std::string_view path) {
    auto& a = S().assets;
    // Drops only the registry's share; callers that still hold the pointer keep the asset alive.
    if (auto it = a.find(path); it != a.end()) a.erase(it);
}

void Resources::Clear() { S().assets.clear(); }

} // namespace engine
