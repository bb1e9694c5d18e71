#pragma once
// The few building blocks every scene builder uses, so a builder reads like the scene file it
// stands for: a box on a canvas, an image, a label, a button, a world sprite, a root canvas
// scaled from the portrait reference size, and interface text from the text tables.
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/PixelBuffer.h"

#include "game/Text/Game.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Button;
class Camera;
class GameObject;
class Image;
class RectTransform;
class Sprite;
class TextLabel;
class Transform;
} // namespace engine

namespace content::kit {

// Every painted sprite uses this many pixels a world unit.
inline constexpr float kPixelsPerUnit = 100.f;
// The portrait screen the interface is laid out for.
inline constexpr engine::Vector2 kReferenceResolution{540.f, 960.f};

// Where a rectangle sits in its parent: one anchor point (also its pivot), an offset, a size.
struct Box {
    engine::Vector2 anchor{0.5f, 0.5f};
    engine::Vector2 position{};
    engine::Vector2 size{100.f, 100.f};
};

engine::RectTransform* Rt(engine::GameObject* go);

// A sprite painted on first use (headless runs never paint).
std::shared_ptr<engine::Sprite> Painted(const std::string& name, int width, int height,
                                        std::function<engine::PixelBuffer()> painter, int border = 0);

// A root canvas with a scaler for the reference resolution, and its raycaster.
engine::GameObject* RootCanvas(const std::string& name, int sortingOrder);
// The event system and its input module.
engine::GameObject* EventSystemObject();

engine::GameObject* Panel(const std::string& name, engine::Transform* parent, const Box& box);
// Fills the parent.
engine::GameObject* Fill(const std::string& name, engine::Transform* parent);
engine::Image* AddImage(engine::GameObject* go, std::shared_ptr<engine::Sprite> sprite,
                        engine::Color color = engine::Color::white(), bool raycastTarget = false);
engine::TextLabel* AddLabel(const std::string& name, engine::Transform* parent, const Box& box, std::string text,
                            float fontSize, engine::Color color = engine::Color::white());
// A label showing a row of the interface table in the current language, redrawn when the
// language changes. Material 1 is outlined, 0 plain (ink on paper).
engine::TextLabel* AddLocalizedLabel(const std::string& name, engine::Transform* parent, const Box& box,
                                     game::Game::rowIds row, float fontSize,
                                     engine::Color color = engine::Color::white(), int material = 1);
// Where a label sits on a button of this size: centred, clear of the rounded frame, so a long
// translation shrinks before it touches the edge.
constexpr Box LabelArea(engine::Vector2 buttonSize) {
    return {{0.5f, 0.5f}, {}, {buttonSize.x - 28.f, buttonSize.y - 10.f}};
}
// A button drawn with the sprite; the icon, when given, sits centred on it.
engine::Button* AddButton(const std::string& name, engine::Transform* parent, const Box& box,
                          std::shared_ptr<engine::Sprite> face, std::shared_ptr<engine::Sprite> icon = nullptr,
                          float iconScale = 0.7f);

// The scene's main camera: orthographic, `size` world units from the centre to the top.
engine::Camera* AddMainCamera(engine::Vector3 position, float size, engine::Color background);

// A world object drawing a sprite.
engine::GameObject* AddSprite(const std::string& name, std::shared_ptr<engine::Sprite> sprite, engine::Vector3 position,
                              int sortingOrder, engine::Transform* parent = nullptr);

// The row's text in the current language.
std::string Text(game::Game::rowIds row);

} // namespace content::kit
