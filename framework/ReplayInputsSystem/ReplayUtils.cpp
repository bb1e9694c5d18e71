/*
 * Turns the words of a macro line into numbers, times and screen points. Split makes the tokens,
 * the parsers refuse bad ones with nullopt, and the point readers go through PointAt, which checks
 * token count and recorded size before scaling. Token 0 is skipped by these readers, as it holds
 * the action's word.
 */
#include "framework/ReplayInputsSystem/ReplayUtils.h"

#include "engine/core/Culture.h"
#include "engine/core/Screen.h"
#include "engine/platform/Platform.h"

#include <cmath>

namespace fw {

void ReplayUtils::Toast(const std::string& text) {
    if (auto dialogs = engine::platform::Platform::dialogs())
        dialogs->ShowToast(text, engine::platform::ToastLength::Long);
}

// The rest after the last separator is also a token, so the result has at least one entry: "Tap
// 540 960" gives three, and an empty line gives one empty token.
std::vector<std::string> ReplayUtils::Split(std::string_view line, char separator) {
    std::vector<std::string> tokens;
    std::size_t start = 0;
    while (true) {
        std::size_t at = line.find(separator, start);
        if (at == std::string_view::npos) {
            tokens.emplace_back(line.substr(start));
            return tokens;
        }
        tokens.emplace_back(line.substr(start, at - start));
        start = at + 1;
    }
}

// Recordings may carry decimal commas, so "12,5" is read as 12.5.
std::optional<float> ReplayUtils::ParseNumber(std::string_view token) {
    std::string text(token);
    for (char& c : text)
        if (c == ',') c = '.';
    float value = 0.f;
    // The limit holds for both signs and is inclusive: 100000 and -100000 pass.
    if (!engine::Culture::TryParseFloat(text, value) || !std::isfinite(value) || std::fabs(value) > kMaxCoordinate)
        return std::nullopt;
    return value;
}

std::optional<int> ReplayUtils::ParseInt(std::string_view token) {
    int value = 0;
    if (!engine::Culture::TryParseInt(token, value)) return std::nullopt;
    return value;
}

// Scales each axis by itself: x 540 recorded at width 1080 becomes 720 on a screen 1440 wide. It
// divides unchecked, so width and height must not be zero; PointAt ensures that.
engine::Vector2 ReplayUtils::ConvertToAbsolute(float x, float y, float width, float height) {
    return {x / width * static_cast<float>(engine::Screen::width()),
            y / height * static_cast<float>(engine::Screen::height())};
}

std::optional<engine::Vector2> ReplayUtils::PointAt(const std::vector<std::string>& tokens, std::size_t first, float w,
                                                    float h) {
    // Both tokens must exist: first = 3 needs at least five. The negated comparisons refuse zero
    // and negative sizes and also NaN.
    if (tokens.size() <= first + 1 || !(w > 0.f) || !(h > 0.f)) return std::nullopt;
    auto x = ParseNumber(tokens[first]);
    auto y = ParseNumber(tokens[first + 1]);
    if (!x || !y) return std::nullopt;
    return ConvertToAbsolute(*x, *y, w, h);
}

std::optional<engine::Vector2> ReplayUtils::GetFirstVector2FromFile(const std::vector<std::string>& tokens, float w,
                                                                    float h) {
    return PointAt(tokens, 1, w, h);
}

std::optional<engine::Vector2> ReplayUtils::GetSecondVector2FromFile(const std::vector<std::string>& tokens, float w,
                                                                     float h) {
    return PointAt(tokens, 3, w, h);
}

std::optional<std::array<engine::Vector2, 4>> ReplayUtils::GetVector2Pinch(const std::vector<std::string>& tokens,
                                                                           float w, float h) {
    std::array<engine::Vector2, 4> points;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Starts at tokens 1, 3, 5 and 7, so a full line has nine tokens; one bad point refuses
        // the whole pinch.
        auto p = PointAt(tokens, 1 + 2 * i, w, h);
        if (!p) return std::nullopt;
        points[i] = *p;
    }
    return points;
}

std::optional<float> ReplayUtils::GetFloatTime(const std::vector<std::string>& tokens) {
    if (tokens.size() < 2) return std::nullopt;
    auto t = ParseNumber(tokens[1]);
    // Both ends are allowed: 0 and 86400 seconds pass.
    if (!t || *t < 0.f || *t > kMaxWaitSeconds) return std::nullopt;
    return t;
}

} // namespace fw
