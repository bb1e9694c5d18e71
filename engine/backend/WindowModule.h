#pragma once
// The window's backend is a module of its own (SDL and its libraries are loaded only when a
// window opens, so a headless run never maps them). The program finds it next to itself and
// reaches it through these two C entry points; the module uses the engine the program holds.
namespace engine::backend {

// The module's file name, next to the executable.
inline constexpr const char* kWindowModuleFile = "mirelot-sdl.so";

struct WindowSession; // the window, its sound, clipboard and capture, wired into the loop

// Opens the window and makes it the loop's backend (sound, clipboard, screen capture and the
// paced clock with it); null (and logged) when no window can be opened.
using OpenWindowFunction = WindowSession* (*)();
// Unwires and closes what OpenWindowFunction opened.
using CloseWindowFunction = void (*)(WindowSession*);

inline constexpr const char* kOpenWindowSymbol = "mirelot_open_window";
inline constexpr const char* kCloseWindowSymbol = "mirelot_close_window";

} // namespace engine::backend
