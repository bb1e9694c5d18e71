#include "content/scenes/DemoScene.h"

#include "content/art/AxolotlPreview.h"
#include "content/art/Backdrop.h"
#include "content/art/Icons.h"
#include "content/art/Palette.h"
#include "content/scenes/DemoBubble.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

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
const Vector3 kBubbles[] = {{-1.9f, -4.f, 0.f}, {-1.2f, -1.5f, 0.f}, {1.3f, -3.f, 0.f}, {2.0f, 0.5f, 0.f}, {-0.4f, 2.5f, 0.f}};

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
    cam->orthographicSize = kBackdropHeight / kPixelsPerUnit / 2.f;
    cam->backgroundColor = Color{0.05f, 0.16f, 0.28f, 1.f};
}

void BuildAquarium() {
    AddSprite("Backdrop",
              Sprite::Create("Backdrop", kBackdropWidth, kBackdropHeight,
                             [] { return art::PaintWaterBackdrop(kBackdropWidth, kBackdropHeight); }, kPixelsPerUnit),
              {0.f, 0.f, 5.f}, -10);
    AddSprite("Axolotl",
              Sprite::Create("Axolotl", kAxolotlSize, kAxolotlSize, [] { return art::PaintAxolotlPreview(kAxolotlSize); },
                             kPixelsPerUnit),
              kAxolotlPosition, 1);
    AddSprite("Coin", Sprite::Create("Coin", kCoinSize, kCoinSize, [] { return art::PaintCoin(kCoinSize); }, kPixelsPerUnit),
              kCoinPosition, 2);
    auto bubble = Sprite::Create("Bubble", kBubbleSize, kBubbleSize, [] { return art::PaintBubble(kBubbleSize); }, kPixelsPerUnit);
    int i = 0;
    for (const Vector3& p : kBubbles) {
        GameObject* go = AddSprite("Bubble " + std::to_string(++i), bubble, p, 3);
        auto* b = go->AddComponent<DemoBubble>();
        b->speed = 0.4f + 0.15f * static_cast<float>(i % 3);
    }
}

} // namespace

void DemoScene::RegisterAsStartScene() {
    if (engine::SceneManager::IsRegistered(0)) return;
    engine::SceneManager::RegisterScene(std::string(kName), 0, &DemoScene::Build);
}

void DemoScene::Build(engine::Scene&) {
    BuildCamera();
    BuildAquarium();
}

} // namespace content
