#pragma once
// Packaged assets. Text assets are files under the assets folder (content/assets by default;
// the MIRELOT_ASSETS environment variable or SetAssetsRoot moves it), named by a path without
// extension. Other assets (sprites painted in code, data objects) are registered by content at
// start-up under a path and typed: loading under another type reads null.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

namespace engine {

class Resources {
public:
    // Tries <path>.json, .txt, .bytes, .csv. Refuses absolute paths and "..".
    static std::optional<std::string> LoadText(std::string_view path);
    static std::string assetsRoot();
    // Empty: back to the environment variable or the built-in folder.
    static void SetAssetsRoot(std::string dir);

    template <typename T>
    static void Register(std::string path, std::shared_ptr<T> asset) {
        RegisterAny(std::move(path), typeid(T), std::shared_ptr<void>(std::move(asset)));
    }
    template <typename T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(LoadAny(path, typeid(T)));
    }
    static bool IsRegistered(std::string_view path);
    static void Unregister(std::string_view path);
    // Forgets every registered asset (registrations otherwise survive process resets).
    static void Clear();

private:
    static void RegisterAny(std::string path, const std::type_info& type, std::shared_ptr<void> asset);
    static std::shared_ptr<void> LoadAny(std::string_view path, const std::type_info& type);
};

} // namespace engine
