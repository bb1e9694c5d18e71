/*
 * Small factories from which the scene builders assemble their objects. On the interface side,
 * Panel creates a placed rectangle and AddImage, AddLabel and AddButton build on it, while
 * RootCanvas gives the scaled root that they hang under. On the world side, AddSprite and
 * AddMainCamera create ordinary objects measured in world units. The returned pointers let a
 * builder adjust the result afterwards.
 */
#include "content/scenes/SceneKit.h"

#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CreateUIObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputModule.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

#include "game/Text/LanguageWizard.h"
#include "game/UI/Localization/LanguageLocalize.h"

namespace content::kit {

using engine::GameObject;

// The cast is unchecked: pass only objects whose transform really is a RectTransform, such as
// those made by CreateUIObject, and not the result of AddSprite.
engine::RectTransform* Rt(GameObject* go) { return static_cast<engine::RectTransform*>(go->transform()); }

std::shared_ptr<engine::Sprite> Painted(const std::string& name, int width, int height,
                                        std::function<engine::PixelBuffer()> painter, int border) {
    // One border width serves all four sides. Zero means no slicing, and AddImage relies on this
    // when it picks the image type.
    const float b = static_cast<float>(border);
    return engine::Sprite::Create(name, width, height, std::move(painter), kPixelsPerUnit, {0.5f, 0.5f}, {b, b, b, b});
}

GameObject* RootCanvas(const std::string& name, int sortingOrder) {
    GameObject* go = engine::CreateUIObject(name);
    go->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
    auto* scaler = go->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    // With the height as the measure, a window 1920 pixels high scales by 2 whatever its width: at
    // 1080 pixels wide it shows 540 units across, at 1440 it shows 720. Layouts can therefore
    // count on 960 units of height but not on the width.
    scaler->referenceResolution = kReferenceResolution;
    // Fit the height, as the camera does: an interface unit stays a tank pixel in any window.
    scaler->matchWidthOrHeight = 1.f;
    go->AddComponent<engine::GraphicRaycaster>();
    return go;
}

GameObject* EventSystemObject() {
    GameObject* go = GameObject::Create("EventSystem");
    go->AddComponent<engine::EventSystem>();
    go->AddComponent<engine::InputModule>();
    return go;
}

GameObject* Panel(const std::string& name, engine::Transform* parent, const Box& box) {
    GameObject* go = engine::CreateUIObject(name, parent);
    auto* rt = Rt(go);
    // With both anchors on one point, sizeDelta is the actual size and does not follow the parent.
    // The shared pivot makes the offset run from edge to edge: anchor {0.5, 1} with y = -240 and
    // height 130 covers the strip from 240 to 370 units below the parent's top.
    rt->anchorMin = rt->anchorMax = rt->pivot = box.anchor;
    rt->anchoredPosition = box.position;
    rt->sizeDelta = box.size;
    return go;
}

GameObject* Fill(const std::string& name, engine::Transform* parent) {
    GameObject* go = engine::CreateUIObject(name, parent);
    Rt(go)->Stretch();
    return go;
}

engine::Image* AddImage(GameObject* go, std::shared_ptr<engine::Sprite> sprite, engine::Color color,
                        bool raycastTarget) {
    auto* image = go->AddComponent<engine::Image>();
    image->sprite = std::move(sprite);
    // A sprite with a border keeps its corners unstretched at any size. Checking the left side is
    // enough for sprites from Painted, whose borders are equal; a null sprite is accepted and
    // leaves the default type.
    if (image->sprite && image->sprite->border.left > 0) image->type = engine::Image::Type::Sliced;
    image->color = color;
    image->raycastTarget = raycastTarget;
    return image;
}

engine::TextLabel* AddLabel(const std::string& name, engine::Transform* parent, const Box& box, std::string text,
                            float fontSize, engine::Color color) {
    auto* label = Panel(name, parent, box)->AddComponent<engine::TextLabel>();
    label->font = "MainFont";
    label->text = std::move(text);
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = engine::TextAlignmentOptions::Center;
    label->enableAutoSizing = true;
    // Text that does not fit may shrink to half the requested size and no further: 26 can go down
    // to 13. A caller wanting another limit sets it on the returned label.
    label->fontSizeMin = fontSize * 0.5f;
    label->fontSizeMax = fontSize;
    label->fontMaterialIndex = 1; // outlined, readable over the water
    // A label over a button must let the press through to the button's own image.
    label->raycastTarget = false;
    return label;
}

engine::TextLabel* AddLocalizedLabel(const std::string& name, engine::Transform* parent, const Box& box,
                                     game::Game::rowIds row, float fontSize, engine::Color color, int material) {
    auto* label = AddLabel(name, parent, box, Text(row), fontSize, color);
    auto* localize = label->gameObject()->AddComponent<game::LanguageLocalize>();
    localize->label = label;
    // The component finds its text by row name, so rowNames must stay in the same order as the
    // rowIds enum.
    localize->id = std::string(game::Game::rowNames[static_cast<std::size_t>(row)]);
    localize->MaterialId = material;
    return label;
}

engine::Button* AddButton(const std::string& name, engine::Transform* parent, const Box& box,
                          std::shared_ptr<engine::Sprite> face, std::shared_ptr<engine::Sprite> icon, float iconScale) {
    GameObject* go = Panel(name, parent, box);
    // The face is the part that receives presses; the icon is added with raycastTarget left off,
    // so it does not block them.
    auto* image = AddImage(go, std::move(face), engine::Color::white(), true);
    auto* button = go->AddComponent<engine::Button>();
    button->targetGraphic = engine::Handle<engine::Graphic>(image);
    if (icon) {
        // The icon's box follows the button's proportions, not the picture's: at 0.7 a 100 x 100
        // button gives 70 x 70, but a 220 x 72 one gives 154 x 50.4.
        GameObject* iconObject = Panel("Icon", go->transform(), {{0.5f, 0.5f}, {0.f, 0.f}, box.size * iconScale});
        AddImage(iconObject, std::move(icon));
    }
    return button;
}

GameObject* AddSprite(const std::string& name, std::shared_ptr<engine::Sprite> sprite, engine::Vector3 position,
                      int sortingOrder, engine::Transform* parent) {
    GameObject* go = GameObject::Create(name, parent);
    // The position is relative to the parent, and is a world position only when no parent is
    // given.
    go->transform()->SetLocalPosition(position);
    go->AddComponent<engine::SpriteRenderer>(std::move(sprite))->sortingOrder = sortingOrder;
    return go;
}

std::string Text(game::Game::rowIds row) { return game::LanguageWizard::GetGameText(row); }

engine::Camera* AddMainCamera(engine::Vector3 position, float size, engine::Color background) {
    engine::GameObject* go = engine::GameObject::Create("Main Camera");
    go->tag = "MainCamera";
    go->transform()->SetPosition(position);
    auto* camera = go->AddComponent<engine::Camera>();
    // This is half the visible height: a size of 4.8 shows 9.6 world units, which is 960 sprite
    // pixels at kPixelsPerUnit. The visible width follows from the window's shape.
    camera->orthographicSize = size;
    camera->backgroundColor = background;
    return camera;
}

} // namespace content::kit
