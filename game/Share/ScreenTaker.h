#pragma once
// Captures the picture on the screen, whole or the screen area of an interface rectangle, at the
// end of the frame through the platform's capture service. Areas are clamped to the framebuffer;
// a capture that gives nothing (no window, an empty area) calls back with no picture.
#include "engine/core/Vector2.h"
#include "engine/render/PixelBuffer.h"
#include "engine/scene/MonoBehaviour.h"

#include <functional>
#include <optional>

namespace engine {
class Camera;
class RectTransform;
} // namespace engine

namespace game {

enum class TextureFormat { RGB24, RGBA32 };

class ScreenTaker : public engine::MonoBehaviour {
public:
    using Callback = std::function<void(std::optional<engine::PixelBuffer>)>;

    // The first one created.
    static inline engine::Handle<ScreenTaker> instance;

    void CaptureScreen(Callback callback, TextureFormat format);
    // The rectangle's corners as the main camera sees them (the camera argument is not used).
    void CaptureRect(const engine::RectTransform* rect, Callback callback, TextureFormat format,
                     engine::Camera* camera = nullptr);
    // The rectangle's corners through the given camera.
    void CaptureRectPerspective(const engine::RectTransform* rect, Callback callback, TextureFormat format,
                                engine::Camera* camera);
    // Between two screen points (pixels, origin bottom left).
    void CaptureRect(engine::Vector2 min, engine::Vector2 max, Callback callback, TextureFormat format,
                     engine::Camera* camera = nullptr);

    // The screen points of a rectangle's bottom-left and top-right corners: an overlay canvas's
    // world units are already pixels; other canvases are projected through the camera.
    static std::pair<engine::Vector2, engine::Vector2> ScreenCorners(const engine::RectTransform& rect,
                                                                     engine::Camera* camera);

protected:
    void Awake() override;

private:
    void CaptureArea(engine::Vector2 min, engine::Vector2 max, Callback callback, TextureFormat format);
};

} // namespace game
