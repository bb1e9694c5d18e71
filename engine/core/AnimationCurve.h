#pragma once
// A curve of keyframes evaluated by cubic Hermite interpolation: easing of tweens, scales over
// time. Before the first key and after the last the curve holds the end values.
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0.f;
    float value = 0.f;
    float inTangent = 0.f;
    float outTangent = 0.f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float t, float v) : time(t), value(v) {}
    constexpr Keyframe(float t, float v, float in, float out) : time(t), value(v), inTangent(in), outTangent(out) {}
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // An empty curve evaluates to 0. An infinite tangent on either side of a segment makes it a
    // step holding the left key's value.
    float Evaluate(float time) const;

    // Inserts keeping the keys sorted by time; returns the new key's index, or -1 when a key
    // already sits at that time.
    int AddKey(Keyframe key);
    int AddKey(float time, float value);
    void RemoveKey(int index);
    const std::vector<Keyframe>& keys() const { return keys_; }
    void SetKeys(std::vector<Keyframe> keys);
    int length() const { return static_cast<int>(keys_.size()); }

    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

private:
    std::vector<Keyframe> keys_;
};

} // namespace engine
