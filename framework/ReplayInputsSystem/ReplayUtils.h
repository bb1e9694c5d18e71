#pragma once
// Reading a macro line's numbers and scaling recorded points to the current screen. A macro is
// outside input: every reader refuses what is not a sane finite number instead of guessing.
#include "engine/core/Vector2.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

class ReplayUtils {
public:
    // Coordinates and waits beyond these are not from any real screen or session.
    static constexpr float kMaxCoordinate = 100000.f;
    static constexpr float kMaxWaitSeconds = 86400.f;
    static constexpr int kMaxResolution = 16384;
    static constexpr int kMaxLoops = 1000000;

    // The replay's long toast.
    static void Toast(const std::string& text);

    // A line split at every blank; two blanks give an empty token.
    static std::vector<std::string> Split(std::string_view line, char separator = ' ');

    // A decimal number with any comma read as a point; nothing when it does not parse, is not
    // finite or lies beyond kMaxCoordinate.
    static std::optional<float> ParseNumber(std::string_view token);
    // A whole number as it stands.
    static std::optional<int> ParseInt(std::string_view token);

    static engine::Vector2 ConvertToAbsolute(float x, float y, float width, float height);
    // Tokens 1-2 (first) or 3-4 (second) as a scaled point.
    static std::optional<engine::Vector2> GetFirstVector2FromFile(const std::vector<std::string>& tokens, float w,
                                                                  float h);
    static std::optional<engine::Vector2> GetSecondVector2FromFile(const std::vector<std::string>& tokens, float w,
                                                                   float h);
    // The four scaled points of tokens 1-2, 3-4, 5-6 and 7-8.
    static std::optional<std::array<engine::Vector2, 4>> GetVector2Pinch(const std::vector<std::string>& tokens,
                                                                         float w, float h);
    // Token 1 as seconds, within [0, kMaxWaitSeconds].
    static std::optional<float> GetFloatTime(const std::vector<std::string>& tokens);

private:
    static std::optional<engine::Vector2> PointAt(const std::vector<std::string>& tokens, std::size_t first, float w,
                                                  float h);
};

} // namespace fw
