#pragma once
// What a 2D ray hit; reads false when it hit nothing.
#include "engine/core/Vector2.h"

namespace engine {

class Collider2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;
    Vector2 normal;
    float distance = 0.f;
    float fraction = 0.f; // distance over the ray's length (0 for an endless ray)

    explicit operator bool() const { return collider != nullptr; }
};

} // namespace engine
