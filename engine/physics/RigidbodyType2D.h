#pragma once
// How a body moves: only Kinematic motion (MovePosition, a constant velocity) is modelled.
namespace engine {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

} // namespace engine
