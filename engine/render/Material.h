#pragma once
// How a renderer draws: a tint, a texture and its scrolling offset. Renderers share one
// material until a script asks for its own copy (Renderer::material()).
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"

#include <memory>
#include <string>

namespace engine {

class Sprite;

class Material {
public:
    explicit Material(std::string name = "Sprites-Default") : name(std::move(name)) {}
    // A copy with the same settings (the engine's new Material(source)).
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    std::string name;
    Color color = Color::white();
    std::shared_ptr<Sprite> mainTexture;
    Vector2 mainTextureOffset;
    Vector2 mainTextureScale = Vector2::one();
};

} // namespace engine
