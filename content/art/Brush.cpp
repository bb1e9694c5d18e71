/*
 * Computes a fill colour for a point. The factories reduce a gradient to an origin and a
 * precomputed inverse, At turns the point into a position t along the stops, and Sample blends the
 * two stops around it.
 */
#include "content/art/Brush.h"

#include <algorithm>
#include <cmath>

namespace content::art {

Brush Brush::Linear(engine::Vector2 from, ColorF fromColor, engine::Vector2 to, ColorF toColor) {
    return Linear(from, to, {{0.f, fromColor}, {1.f, toColor}});
}

Brush Brush::Linear(engine::Vector2 from, engine::Vector2 to, std::vector<Stop> stops) {
    Brush b;
    b.kind_ = Kind::Linear;
    b.stops_ = std::move(stops);
    b.p0_ = from;
    // Holds the direction, not the end point. At projects onto it: from x 0 to 10, a point at 5
    // gives 5 * 10 * 0.01 = 0.5.
    b.p1_ = to - from;
    float lenSq = b.p1_.sqrMagnitude();
    // Coinciding ends give 0 instead of a division by zero, so t is 0 everywhere.
    b.invLenSq_ = lenSq > 1e-8f ? 1.f / lenSq : 0.f;
    return b;
}

Brush Brush::Radial(engine::Vector2 centre, float radius, ColorF inner, ColorF outer) {
    return Radial(centre, radius, {{0.f, inner}, {1.f, outer}});
}

Brush Brush::Radial(engine::Vector2 centre, float radius, std::vector<Stop> stops) {
    Brush b;
    b.kind_ = Kind::Radial;
    b.stops_ = std::move(stops);
    b.p0_ = centre;
    // A radius near zero is handled the same way, with t staying 0.
    b.invRadius_ = radius > 1e-6f ? 1.f / radius : 0.f;
    return b;
}

ColorF Brush::At(float x, float y) const {
    switch (kind_) {
    case Kind::Solid: return stops_.front().color;
    case Kind::Linear: return Sample(((x - p0_.x) * p1_.x + (y - p0_.y) * p1_.y) * invLenSq_);
    case Kind::Radial: {
        float dx = x - p0_.x, dy = y - p0_.y;
        return Sample(std::sqrt(dx * dx + dy * dy) * invRadius_);
    }
    }
    return {};
}

// Expects stops in ascending order. Positions outside them take the nearest end colour, and no
// stops give a default colour.
ColorF Brush::Sample(float t) const {
    if (stops_.empty()) return {};
    if (t <= stops_.front().at) return stops_.front().color;
    for (std::size_t i = 1; i < stops_.size(); ++i) {
        if (t <= stops_[i].at) {
            const Stop& a = stops_[i - 1];
            const Stop& b = stops_[i];
            float span = b.at - a.at;
            return ColorF::Mix(a.color, b.color, span > 1e-6f ? (t - a.at) / span : 1.f);
        }
    }
    return stops_.back().color;
}

} // namespace content::art
