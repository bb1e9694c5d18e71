#pragma once
// The small enumerations of particle systems.
namespace engine {

enum class ParticleSystemSimulationSpace { Local, World };
enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };
// Shapes emit in the xy plane: Circle and Sphere outwards from the centre; Cone upwards (+y)
// from a base of `radius` within `angle` degrees of straight up; Box upwards from anywhere in
// `scale`; Edge upwards from a line of `radius` along x.
enum class ParticleSystemShapeType { Sphere, Circle, Cone, Box, Edge };
enum class ParticleSystemTriggerEventType { Inside, Outside, Enter, Exit };
enum class ParticleSystemOverlapAction { Ignore, Kill, Callback };

} // namespace engine
