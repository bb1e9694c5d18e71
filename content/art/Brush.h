#pragma once
// What fills a shape: one colour, or a linear or radial gradient through colour stops.
#include "engine/core/Vector2.h"

#include "content/art/ColorF.h"

#include <vector>

namespace content::art {

class Brush {
public:
    struct Stop {
        float at = 0.f; // 0..1 along the gradient
        ColorF color;
    };

    Brush(ColorF color = {}) : stops_{{0.f, color}} {} // NOLINT: a colour is a brush
    static Brush Linear(engine::Vector2 from, ColorF fromColor, engine::Vector2 to, ColorF toColor);
    static Brush Linear(engine::Vector2 from, engine::Vector2 to, std::vector<Stop> stops);
    static Brush Radial(engine::Vector2 centre, float radius, ColorF inner, ColorF outer);
    static Brush Radial(engine::Vector2 centre, float radius, std::vector<Stop> stops);

    bool IsSolid() const { return kind_ == Kind::Solid; }
    // The colour at a point in buffer pixels.
    ColorF At(float x, float y) const;

private:
    enum class Kind { Solid, Linear, Radial };
    ColorF Sample(float t) const;

    Kind kind_ = Kind::Solid;
    std::vector<Stop> stops_;
    engine::Vector2 p0_, p1_;
    float invLenSq_ = 0.f, invRadius_ = 0.f;
};

} // namespace content::art
