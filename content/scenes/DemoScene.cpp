/*
 * Composes a small scene wholly in code, in two coordinate systems: the aquarium's sprites stand
 * in world units at 100 pixels a unit, while the panel and the button are laid out in a 540 by 960
 * reference canvas. Build makes the canvas before the panel and the button, since both are
 * parented to it. After that the scene runs by itself: each DemoBubble moves its own object, and
 * the button's listener updates the label and plays the sound.
 */
#include "content/scenes/DemoScene.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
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

#include "content/art/AxolotlPreview.h"
#include "content/art/Backdrop.h"
#include "content/art/Icons.h"
#include "content/art/Palette.h"
#include "content/scenes/DemoBubble.h"
#include "content/sound/SoundBank.h"

#include <iterator>
#include <memory>
#include <string>

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Sprite;
using engine::SpriteRenderer;
using engine::Vector2;
using engine::Vector3;

constexpr float kPixelsPerUnit = 100.f;
constexpr int kBackdropWidth = 540, kBackdropHeight = 960;
constexpr int kAxolotlSize = 300;
constexpr int kBubbleSize = 48;
constexpr int kCoinSize = 96;
constexpr Vector3 kAxolotlPosition{0.f, -1.2f, 0.f};
constexpr Vector3 kCoinPosition{1.7f, 1.6f, 0.f};
// With 4.8 units from the centre to the top or bottom edge, all five start inside the view.
const Vector3 kBubbles[] = {
    {-1.9f, -4.f, 0.f}, {-1.2f, -1.5f, 0.f}, {1.3f, -3.f, 0.f}, {2.0f, 0.5f, 0.f}, {-0.4f, 2.5f, 0.f}};

// Painted white to pale grey so that the image's colour can tint it: the same picture gives the
// dark text panel and the pink button.
engine::PixelBuffer PaintPanel() {
    return art::PaintRoundedPanel(64, 64, 22.f, art::ColorF{1.f, 1.f, 1.f, 1.f}, art::ColorF{0.85f, 0.85f, 0.9f, 1.f});
}

// The order decides what covers what: backdrop -10, axolotl 1, coin 2, bubbles 3.
GameObject* AddSprite(const std::string& name, std::shared_ptr<Sprite> sprite, Vector3 position, int order) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(position);
    auto* r = go->AddComponent<SpriteRenderer>(std::move(sprite));
    r->sortingOrder = order;
    return go;
}

void BuildCamera() {
    GameObject* go = GameObject::Create("Main Camera");
    go->tag = "MainCamera";
    go->transform()->SetPosition({0.f, 0.f, -10.f});
    auto* cam = go->AddComponent<engine::Camera>();
    // The orthographic size is half the view's height: 960 / 100 / 2 = 4.8 units, so the backdrop
    // fills the height exactly. A bubble is 0.48 units tall, so its default turning points at 5.5
    // and -5.5 lie out of sight.
    cam->orthographicSize = kBackdropHeight / kPixelsPerUnit / 2.f;
    cam->backgroundColor = Color{0.05f, 0.16f, 0.28f, 1.f};
}

void BuildAquarium() {
    AddSprite("Backdrop",
              Sprite::Create(
                  "Backdrop", kBackdropWidth, kBackdropHeight,
                  [] { return art::PaintWaterBackdrop(kBackdropWidth, kBackdropHeight); }, kPixelsPerUnit),
              {0.f, 0.f, 5.f}, -10);
    AddSprite("Axolotl",
              Sprite::Create(
                  "Axolotl", kAxolotlSize, kAxolotlSize, [] { return art::PaintAxolotlPreview(kAxolotlSize); },
                  kPixelsPerUnit),
              kAxolotlPosition, 1);
    AddSprite("Coin",
              Sprite::Create(
                  "Coin", kCoinSize, kCoinSize, [] { return art::PaintCoin(kCoinSize); }, kPixelsPerUnit),
              kCoinPosition, 2);
    // One sprite is shared by all the bubbles, so the picture isn't created again for each.
    auto bubble = Sprite::Create(
        "Bubble", kBubbleSize, kBubbleSize, [] { return art::PaintBubble(kBubbleSize); }, kPixelsPerUnit);
    int i = 0;
    for (const Vector3& p : kBubbles) {
        GameObject* go = AddSprite("Bubble " + std::to_string(++i), bubble, p, 3);
        auto* b = go->AddComponent<DemoBubble>();
        // The counter was already raised for the name, so it runs from 1 to 5 here and the speeds
        // are 0.55, 0.7, 0.4, 0.55 and 0.7.
        b->speed = 0.4f + 0.15f * static_cast<float>(i % 3);
    }
}

// One line in each font set, top to bottom.
struct ScriptLine {
    const char* fontSet;
    const char* text;
};
// The panel's height follows the number of rows, but its width is fixed, so a new text has to fit
// 472 units at size 26.
const ScriptLine kScriptLines[] = {
    {"MainFont", "Mirelot research aquarium"},
    {"MainFont", "Аквариум аксолотлей"},
    {"Thai", "ตู้ปลาแอกโซลอเติล"},
    {"Japanese", "ウーパールーパーの水族館"},
    {"Korean", "아홀로틀 수족관"},
    {"ChineseSimplified", "美西螈研究水族馆"},
    {"ChineseTraditional", "美西螈研究水族館"},
};
constexpr float kPanelWidth = 500.f, kLineHeight = 40.f, kPanelPadding = 14.f;
constexpr Vector2 kButtonSize{300.f, 90.f};
constexpr float kButtonBottom = 70.f;
const Color kPanelFill{0.05f, 0.12f, 0.22f, 0.72f};
const Color kButtonColor{0.98f, 0.56f, 0.66f, 1.f};
const Color kButtonPressed{0.75f, 0.35f, 0.45f, 1.f};

// The cast is unchecked: pass only objects whose transform is a RectTransform, such as those from
// CreateUIObject, not plain ones from GameObject::Create.
engine::RectTransform* Rt(GameObject* go) { return static_cast<engine::RectTransform*>(go->transform()); }

engine::RectTransform* BuildCanvas() {
    GameObject* go = engine::CreateUIObject("Canvas");
    go->AddComponent<engine::Canvas>();
    go->AddComponent<engine::GraphicRaycaster>();
    auto* scaler = go->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {540.f, 960.f};
    // Half way between matching width and matching height, so a screen of another shape is scaled
    // by a blend of both ratios.
    scaler->matchWidthOrHeight = 0.5f;
    // The event system sits on an object of its own beside the canvas; without it and the input
    // module the button would get no presses.
    GameObject* events = GameObject::Create("EventSystem");
    events->AddComponent<engine::EventSystem>();
    events->AddComponent<engine::InputModule>();
    return Rt(go);
}

engine::TextLabel* AddLabel(const std::string& name, engine::Transform* parent, const std::string& fontSet,
                            const std::string& text, float size) {
    GameObject* go = engine::CreateUIObject(name, parent);
    auto* label = go->AddComponent<engine::TextLabel>();
    label->font = fontSet;
    label->text = text;
    label->fontSize = size;
    label->alignment = engine::TextAlignmentOptions::Center;
    // Labels let touches through, so a press on the button's text reaches the button's image
    // beneath it.
    label->raycastTarget = false;
    return label;
}

void BuildScriptPanel(engine::RectTransform* canvas) {
    const int lines = static_cast<int>(std::size(kScriptLines));
    // Seven lines give 7 * 40 + 2 * 14 = 308 units.
    const float height = lines * kLineHeight + 2 * kPanelPadding;
    GameObject* panel = engine::CreateUIObject("Scripts", canvas);
    auto* rt = Rt(panel);
    // Anchor and pivot both sit at the top centre, so the panel hangs 20 units below the screen's
    // top edge whatever the screen's height.
    rt->anchorMin = rt->anchorMax = {0.5f, 1.f};
    rt->pivot = {0.5f, 1.f};
    rt->anchoredPosition = {0.f, -20.f};
    rt->sizeDelta = {kPanelWidth, height};
    auto* bg = panel->AddComponent<engine::Image>();
    // The 24 pixel borders enclose the 22 pixel corner radius, so slicing stretches only the 16
    // pixel middle of the 64 pixel picture and the corners stay round.
    bg->sprite = Sprite::Create("Panel", PaintPanel(), kPixelsPerUnit, {0.5f, 0.5f}, {24, 24, 24, 24});
    bg->type = engine::Image::Type::Sliced;
    bg->color = kPanelFill;
    bg->raycastTarget = false;
    for (int i = 0; i < lines; ++i) {
        auto* label = AddLabel(std::string("Line ") + kScriptLines[i].fontSet, panel->transform(),
                               kScriptLines[i].fontSet, kScriptLines[i].text, 26.f);
        auto* lrt = label->rectTransform();
        lrt->anchorMin = lrt->anchorMax = {0.5f, 1.f};
        lrt->pivot = {0.5f, 1.f};
        lrt->anchoredPosition = {0.f, -kPanelPadding - i * kLineHeight};
        lrt->sizeDelta = {kPanelWidth - 2 * kPanelPadding, kLineHeight};
    }
}

void BuildButton(engine::RectTransform* canvas) {
    GameObject* go = engine::CreateUIObject("Bubble Button", canvas);
    auto* rt = Rt(go);
    // Pinned to the bottom centre, so the button keeps its 70 units from the lower edge.
    rt->anchorMin = rt->anchorMax = {0.5f, 0.f};
    rt->pivot = {0.5f, 0.f};
    rt->anchoredPosition = {0.f, kButtonBottom};
    rt->sizeDelta = kButtonSize;
    auto* image = go->AddComponent<engine::Image>();
    image->sprite = Sprite::Create("Button", PaintPanel(), kPixelsPerUnit, {0.5f, 0.5f}, {24, 24, 24, 24});
    image->type = engine::Image::Type::Sliced;
    image->color = kButtonColor;
    auto* button = go->AddComponent<engine::Button>();
    // The button tints this image, so the pressed colour below shows on the whole button face.
    button->targetGraphic = engine::Handle<engine::Graphic>(image);
    button->colors.pressedColor = kButtonPressed;
    auto* label = AddLabel("Label", go->transform(), "MainFont", "Pop a bubble!", 30.f);
    label->rectTransform()->Stretch();
    label->fontMaterialIndex = 1; // outlined

    auto* audio = go->AddComponent<engine::AudioSource>();
    auto clip = engine::AudioClip::Create(
        "Bubble", std::make_shared<engine::SampleBuffer>(sound::SoundBank::Make(game::eSoundClips::tapburbuja)));
    // The count lives on the heap so that it outlasts this function and copies of the listener
    // share it.
    auto clicks = std::make_shared<int>(0);
    // The listener holds handles instead of raw pointers, so a press after the label or the source
    // is destroyed skips that part. The clip is captured too, which keeps it alive as long as the
    // listener.
    engine::Handle<engine::TextLabel> text(label);
    engine::Handle<engine::AudioSource> source(audio);
    button->onClick.AddListener([clicks, text, source, clip] {
        ++*clicks;
        if (text) text->text = "Bubbles: " + std::to_string(*clicks);
        if (source) source->PlayOneShot(clip);
    });
}

} // namespace

void DemoScene::RegisterAsStartScene() {
    // Index 0 goes to whoever registers first, so a second call does nothing.
    if (engine::SceneManager::IsRegistered(0)) return;
    engine::SceneManager::RegisterScene(std::string(kName), 0, &DemoScene::Build);
}

void DemoScene::Build(engine::Scene&) {
    BuildCamera();
    BuildAquarium();
    engine::RectTransform* canvas = BuildCanvas();
    BuildScriptPanel(canvas);
    BuildButton(canvas);
}

} // namespace content
