/*
 * Turns a rectangle or a pair of points into a pixel area and asks the platform's capture service
 * for the picture. ScreenCorners reduces a rectangle to two screen points, CaptureArea orders and
 * rounds them, and a whole-screen request goes to the service directly. Both routes wrap the
 * caller's callback in InFormat, so the alpha handling is the same for either. A null rectangle
 * never reaches the service: the callback runs at once with no picture.
 */
#include "game/Share/ScreenTaker.h"

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/ProcessReset.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace game {
namespace {

// Awake fills the static handle only while it is empty, so the reset puts it back to empty.
engine::ProcessResetRegistration reset{"ScreenTaker", [] { ScreenTaker::instance = nullptr; }};

std::string Text(engine::Vector2 p) { return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")"; }

// Wraps the callback so that an RGB24 picture arrives fully opaque: the buffer keeps its four
// channels and only alpha is overwritten with 255. RGBA32 pixels and a missing picture pass
// through unchanged, and an empty callback is accepted and skipped.
ScreenTaker::Callback InFormat(ScreenTaker::Callback callback, TextureFormat format) {
    return [callback = std::move(callback), format](std::optional<engine::PixelBuffer> picture) {
        if (picture && format == TextureFormat::RGB24) {
            for (engine::Rgba8& p : picture->pixels) p.a = 255;
        }
        if (callback) callback(std::move(picture));
    };
}

} // namespace

void ScreenTaker::Awake() {
    if (!instance) instance = this;
}

void ScreenTaker::CaptureScreen(Callback callback, TextureFormat format) {
    engine::platform::Platform::screenCapture()->CaptureScreen(InFormat(std::move(callback), format));
}

std::pair<engine::Vector2, engine::Vector2> ScreenTaker::ScreenCorners(const engine::RectTransform& rect,
                                                                       engine::Camera* camera) {
    engine::Vector3 corners[4];
    rect.GetWorldCorners(corners);
    engine::Vector2 a{corners[0].x, corners[0].y}, b{corners[2].x, corners[2].y};
    engine::Canvas* canvas = rect.GetComponentInParent<engine::Canvas>(true);
    // The mode is read from the root canvas, not from the nearest one found. A rectangle under no
    // canvas counts as overlay, so its world x and y are returned as they are; the same happens
    // when a projection is needed but the camera is null.
    const bool overlay = !canvas || canvas->rootCanvas()->renderMode == engine::RenderMode::ScreenSpaceOverlay;
    if (!overlay && camera) {
        const engine::Vector3 sa = camera->WorldToScreenPoint(corners[0]);
        const engine::Vector3 sb = camera->WorldToScreenPoint(corners[2]);
        a = {sa.x, sa.y};
        b = {sb.x, sb.y};
    }
    return {a, b};
}

void ScreenTaker::CaptureRect(const engine::RectTransform* rect, Callback callback, TextureFormat format,
                              engine::Camera*) {
    if (!rect) {
        if (callback) callback(std::nullopt);
        return;
    }
    auto [a, b] = ScreenCorners(*rect, engine::Camera::main());
    engine::Log::Info("corners " + Text(a) + " " + Text(b));
    CaptureArea(a, b, std::move(callback), format);
}

// Differs from CaptureRect in honouring the camera argument; the main camera is used only when
// that argument is null.
void ScreenTaker::CaptureRectPerspective(const engine::RectTransform* rect, Callback callback, TextureFormat format,
                                         engine::Camera* camera) {
    if (!rect) {
        if (callback) callback(std::nullopt);
        return;
    }
    auto [a, b] = ScreenCorners(*rect, camera ? camera : engine::Camera::main());
    CaptureArea(a, b, std::move(callback), format);
}

void ScreenTaker::CaptureRect(engine::Vector2 min, engine::Vector2 max, Callback callback, TextureFormat format,
                              engine::Camera*) {
    engine::Log::Info("screen points " + Text(min) + " " + Text(max));
    CaptureArea(min, max, std::move(callback), format);
}

void ScreenTaker::CaptureArea(engine::Vector2 a, engine::Vector2 b, Callback callback, TextureFormat format) {
    // The picture is as wide and tall as the corners are apart, rounded half to even, read from
    // the lower corner; the service clamps it to the framebuffer.
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    // The corners may come in any order, since min picks the origin and abs the size. Corners
    // (300, 50) and (100, 170.5) give origin (100, 50), width 200 and height 120, because 120.5
    // rounds to the even number.
    const float w = static_cast<float>(engine::Mathf::RoundToInt(std::abs(b.x - a.x)));
    const float h = static_cast<float>(engine::Mathf::RoundToInt(std::abs(b.y - a.y)));
    engine::platform::Platform::screenCapture()->CaptureArea(engine::Rect(x0, y0, w, h),
                                                             InFormat(std::move(callback), format));
}

} // namespace game
