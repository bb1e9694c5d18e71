/*
 * Creates one hidden sprite per decoration under a common root and collects them in a
 * HabitatItemController. That controller is then given to the serpent path, found through the
 * canvas's book, so the path should be in place before this runs.
 */
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

#include "game/Habitat/HabitatItemController.h"
#include "game/Release/SerpentPath.h"
#include "game/UI/Switchboard/CanvasManager.h"

#include "content/art/Decorations.h"
#include "content/scenes/MainSceneParts.h"
#include "content/scenes/SceneKit.h"

#include <string>

namespace content::mainscene {
namespace {

constexpr int kDecorationPixels = 110;
// On the sand, between the backdrop and the bubbles, clear of the pet's middle.
constexpr engine::Vector3 kDecorationAt[art::kDecorationCount] = {
    {-2.05f, -2.55f, 0.f}, {1.95f, -2.65f, 0.f}, {-1.3f, -2.95f, 0.f},  {1.2f, -3.0f, 0.f},
    {-2.2f, -2.1f, 0.f},   {2.15f, -2.15f, 0.f}, {-0.55f, -2.75f, 0.f}, {0.5f, -2.7f, 0.f},
};
constexpr int kDecorationOrder = -6;

} // namespace

// The aquarium's decorations, each hidden until unlocked; the serpent path gives them.
void BuildDecorations(MainParts& parts) {
    GameObject* root = GameObject::Create("Decorations");
    auto* controller = root->AddComponent<game::HabitatItemController>();
    for (int id = 0; id < art::kDecorationCount; ++id) {
        // The id picks the sprite's name, its painter and its place in the position table, which
        // therefore needs a row for every decoration.
        GameObject* go =
            kit::AddSprite("Decoration" + std::to_string(id),
                           kit::Painted("Decoration " + std::to_string(id), kDecorationPixels, kDecorationPixels,
                                        [id] { return art::PaintDecoration(id, kDecorationPixels); }),
                           kDecorationAt[id], kDecorationOrder, root->transform());
        auto* item = go->AddComponent<game::HabitatItem>();
        item->mRenderer = go->GetComponent<engine::SpriteRenderer>();
        go->SetActive(false);
        // Items are added in id order, so an item's index in the list is its decoration id.
        controller->items.emplace_back(item);
    }
    // Both lookups may come back empty; the decorations are still built then, but no path holds
    // their controller.
    if (auto* cm = parts.canvas.Get()) {
        if (auto* path = cm->book.snakePath.Get()) path->decorations = controller;
    }
}

} // namespace content::mainscene
