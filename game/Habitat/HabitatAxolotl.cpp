/*
 * Draws one habitat slot either as an adult axolotl or as its locked picture, and remembers which.
 * Material and sprite come from the Skinner singleton, looked up at each Show, and both paths
 * paint the Image that MainImage finds once and keeps.
 */
#include "game/Habitat/HabitatAxolotl.h"

#include "engine/core/Log.h"

#include "game/Skins/Skinner.h"
#include "game/UI/Widgets/SpriteSwaper.h"

namespace game {
namespace {

void Enable(engine::Behaviour* b, bool on) {
    if (b) b->SetEnabled(on);
}

} // namespace

engine::Image* HabitatAxolotl::MainImage() {
    if (!image_) image_ = GetComponent<engine::Image>();
    return image_.Get();
}

void HabitatAxolotl::Show(int branch, int variant) {
    shown_ = true;
    Enable(face.Get(), true);
    Enable(swaper.Get(), true);
    engine::Image* image = MainImage();
    const Skinner* skinner = Skinner::instance();
    // The slot already counts as shown here, but without an image or a skinner its picture stays
    // as it was.
    if (!image || !skinner) return;
    image->material = skinner->GetRawAdultMaterial(branch, variant);
    // The catalogue paints each adult's colours into its own picture.
    const AxolotlType* type = skinner->GetSpecificAxolotl(branch);
    if (!type && !skinner->axolotls.empty()) {
        engine::Log::Warning("Habitat slot holds no type (" + std::to_string(branch) + "); drawing the first");
        type = &skinner->axolotls.front();
    }
    if (type) image->sprite = type->emoji;
    image->color = engine::Color::white();
}

void HabitatAxolotl::Hide() {
    shown_ = false;
    Enable(face.Get(), false);
    Enable(swaper.Get(), false);
    if (engine::Image* image = MainImage()) {
        image->sprite = LockedSprite;
        // Drops the adult material set by Show, which would otherwise still apply to the locked
        // sprite.
        image->material = nullptr;
    }
}

} // namespace game
