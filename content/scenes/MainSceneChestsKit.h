#pragma once
// What the chests' and the treasures' builders share: a button bound to a component's operation,
// and the cream panel and the accent button face their popups are drawn with.
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"

#include "content/art/Icons.h"
#include "content/art/Palette.h"
#include "content/scenes/SceneKit.h"

#include <memory>
#include <string>

namespace content::mainscene::chestskit {

template <typename T>
void Bind(engine::Button* button, T* target, void (T::*action)()) {
    engine::Handle<T> handle(target);
    button->onClick.AddListener([handle, action] {
        if (auto* t = handle.Get()) (t->*action)();
    });
}

inline std::shared_ptr<engine::Sprite> CreamPanel(const std::string& name) {
    return kit::Painted(
        name, 96, 96,
        [] {
            const auto& p = art::Palette::Aquarium();
            return art::PaintRoundedPanel(96, 96, 30.f, p.cream, p.panelBorder);
        },
        40);
}

inline std::shared_ptr<engine::Sprite> AccentFace(const std::string& name) {
    return kit::Painted(
        name, 120, 60,
        [] {
            const auto& p = art::Palette::Aquarium();
            return art::PaintRoundedPanel(120, 60, 26.f, p.accent, p.white);
        },
        28);
}

} // namespace content::mainscene::chestskit
