/*
 * Loads the window module from the executable's folder, looks up its open and close functions, and
 * wraps the session that open returns. The close function is stored with the session, so the
 * destructor ends it through the module that made it.
 */
#include "app/WindowMode.h"

#include "engine/backend/WindowModule.h"

#include <dlfcn.h>
#include <filesystem>
#include <system_error>

namespace app {
namespace {

std::filesystem::path ModulePath() {
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    // If the link cannot be read, the folder is left out and the result is the module's file name
    // alone.
    return (ec ? std::filesystem::path() : self.parent_path()) / engine::backend::kWindowModuleFile;
}

} // namespace

std::unique_ptr<WindowMode> WindowMode::Open(std::string& error) {
    const std::filesystem::path path = ModulePath();
    // Kept loaded to the end of the process: SDL's threads and handlers live in it.
    void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        const char* why = ::dlerror();
        error = "the window module " + path.string() + " cannot be loaded (" + (why ? why : "unknown error") + ")";
        return nullptr;
    }
    auto open =
        reinterpret_cast<engine::backend::OpenWindowFunction>(::dlsym(module, engine::backend::kOpenWindowSymbol));
    auto close =
        reinterpret_cast<engine::backend::CloseWindowFunction>(::dlsym(module, engine::backend::kCloseWindowSymbol));
    // Both functions are required before opening, so no session starts that could not be closed.
    if (!open || !close) {
        error = "the window module " + path.string() + " is not this game's";
        return nullptr;
    }
    engine::backend::WindowSession* session = open();
    if (!session) {
        error = "no window could be opened";
        return nullptr;
    }
    // The constructor is private, which std::make_unique could not call.
    return std::unique_ptr<WindowMode>(new WindowMode(session, close));
}

WindowMode::~WindowMode() { close_(session_); }

} // namespace app
