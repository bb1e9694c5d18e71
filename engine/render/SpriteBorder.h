#pragma once
// A sprite's 9-slice border: pixels from each edge that stretch only along that edge.
namespace engine {

struct SpriteBorder {
    float left = 0.f, bottom = 0.f, right = 0.f, top = 0.f;
    friend bool operator==(const SpriteBorder&, const SpriteBorder&) = default;
};

} // namespace engine
