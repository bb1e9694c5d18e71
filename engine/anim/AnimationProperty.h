#pragma once
// The names tracks and fades use for component types and properties. Transform and GameObject
// are bound by the animation layer itself; graphics and canvas groups bind "alpha" and
// "color.r/g/b/a" under their own type names.
namespace engine {

struct AnimationProperty {
    static constexpr const char* Transform = "Transform";
    static constexpr const char* GameObject = "GameObject";
    static constexpr const char* SpriteRenderer = "SpriteRenderer";
    static constexpr const char* Image = "Image";
    static constexpr const char* Graphic = "Graphic";
    static constexpr const char* CanvasGroup = "CanvasGroup";

    static constexpr const char* LocalPositionX = "localPosition.x";
    static constexpr const char* LocalPositionY = "localPosition.y";
    static constexpr const char* LocalPositionZ = "localPosition.z";
    static constexpr const char* LocalScaleX = "localScale.x";
    static constexpr const char* LocalScaleY = "localScale.y";
    static constexpr const char* LocalScaleZ = "localScale.z";
    static constexpr const char* RotationZ = "localEulerAngles.z";
    static constexpr const char* Active = "active"; // above 0.5 is active
    static constexpr const char* Alpha = "alpha";
    static constexpr const char* ColorR = "color.r";
    static constexpr const char* ColorG = "color.g";
    static constexpr const char* ColorB = "color.b";
    static constexpr const char* ColorA = "color.a";
};

} // namespace engine
