/*
 * Assembles a grown axolotl from a fixed table of parts, each made as an image under the given
 * parent with the sprite its slot selects from the type. The images are returned by slot for the
 * body and as a separate list for the gills.
 */
#include "content/scenes/AdultFigure.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include "content/scenes/SceneKit.h"

namespace content::mainscene {
namespace {

using engine::Vector2;

// The adult's parts as the pet wears them (world units from its centre), back to front.
struct Part {
    const char* name;
    Vector2 at;
    int slot; // index in the figure's body list, -1 for gills
    bool flip;
};
// Children are drawn in the order they are made, so this order is the layering: the tail lies
// behind everything and the head covers the rest.
constexpr Part kParts[] = {
    {"Tail", {0.55f, -0.45f}, 1, false},    {"Limb BL", {-0.7f, -0.75f}, 5, true},
    {"Limb BR", {0.7f, -0.75f}, 6, false},  {"Body", {0.f, -0.35f}, 2, false},
    {"Limb FL", {-0.75f, -0.2f}, 3, true},  {"Limb FR", {0.75f, -0.2f}, 4, false},
    {"Gills R", {0.95f, 0.75f}, -1, false}, {"Gills L", {-0.95f, 0.75f}, -1, true},
    {"Head", {0.f, 0.55f}, 0, false},
};
constexpr int kBodySlots = 7;

// Slots 3 to 6 end in the default, so all four limbs share one sprite and the left ones are
// mirrored by the table's flip.
std::shared_ptr<engine::Sprite> SpriteOf(const game::AxolotlType& type, int slot) {
    switch (slot) {
    case 0: return type.head;
    case 1: return type.tail;
    case 2: return type.body;
    case -1: return type.mainGills;
    default: return type.limbs;
    }
}

} // namespace

AdultFigure AddAdultFigure(engine::Transform* parent, const game::AxolotlType* type) {
    AdultFigure figure;
    figure.body.resize(kBodySlots);
    for (const Part& part : kParts) {
        std::shared_ptr<engine::Sprite> sprite = type ? SpriteOf(*type, part.slot) : nullptr;
        engine::GameObject* go =
            kit::Panel(part.name, parent, {{0.5f, 0.5f}, part.at * kit::kPixelsPerUnit, {10.f, 10.f}});
        auto* image = kit::AddImage(go, sprite);
        if (sprite) {
            image->SetNativeSize();
            // With the sprite's own pivot, the table's position marks that point of the part, and
            // the mirroring below turns around it.
            kit::Rt(go)->pivot = sprite->pivot;
        }
        if (part.flip) go->transform()->SetLocalScale({-1.f, 1.f, 1.f});
        if (part.slot >= 0)
            figure.body[static_cast<std::size_t>(part.slot)] = image;
        else
            figure.gills.push_back(image);
    }
    return figure;
}

} // namespace content::mainscene
