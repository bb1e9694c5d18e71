/*
 * Sells one colour: a tap pays, a picture flies from the slot to the experience bar, and only its
 * arrival applies the colour and closes the window. SetUp must have stored the colour first,
 * because OnArrival reads it from the slot. If the flight cannot start, the arrival runs inside
 * the tap itself.
 */
#include "game/Skins/BrushSlot.h"

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

#include "game/Currency/Inventory.h"
#include "game/Evolution/ExperienceBehaviour.h"
#include "game/Particles/ParticleManager.h"
#include "game/Pet/AxolotlEvolution.h"
#include "game/Types/ColorDataController.h"
#include "game/UI/Switchboard/CanvasManager.h"

#include <functional>
#include <string>

namespace game {
namespace {
// Flies the picture from the slot (a point of the screen) to the experience bar's portrait; with
// no flight manager or camera the arrival runs at once, as for any flight that cannot fly.
void FlyToPortrait(engine::Vector2 screenPoint, std::shared_ptr<engine::Sprite> picture,
                   const std::function<void()>& arrival) {
    auto* flights = ParticleManager::instance.Get();
    auto* camera = engine::Camera::main();
    if (!flights || !camera) {
        arrival();
        return;
    }
    // The depth given is the near plane's distance, so the flight starts on that plane under the
    // slot's screen point.
    const engine::Vector3 origin = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, camera->nearClipPlane});
    flights->SpawnParticle(origin, std::move(picture), eParticleTarget::expBar, arrival);
}
} // namespace

void BrushSlot::SetUp(eAxolType colour) {
    color = colour;
    if (auto* image = brushRenderer.Get()) image->sprite = ColorDataController::GetSprite(static_cast<int>(colour));
    if (auto* label = priceLabel.Get()) label->SetText(std::to_string(Price));
    gameObject()->SetActive(true);
}

void BrushSlot::OnBrushTap() {
    // A refused purchase changes nothing on the slot; it opens the shop if there is a canvas
    // manager.
    if (!Inventory::PurchaseWithCoins(Price)) {
        if (auto* ui = CanvasManager::instance.Get()) ui->OpenShop();
        return;
    }
    // The arrival can run after the slot has been destroyed, so the lambda holds a handle and
    // checks it instead of capturing this.
    engine::Handle<BrushSlot> self{this};
    engine::Vector2 from{transform()->position().x, transform()->position().y};
    // A rectangle's position is its pivot, which need not be in the middle, so the centre is used
    // where there is one.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform())) from = rect->worldRect().center();
    auto* image = brushRenderer.Get();
    FlyToPortrait(from, image ? image->sprite : nullptr, [self] {
        if (auto* slot = self.Get()) slot->OnArrival();
    });
}

void BrushSlot::OnArrival() {
    // The new identifier is stored before the experience bar is called, so a read of the current
    // colour during that call gets the new one.
    AxolotlEvolution::SetAxolotlIdentifier(static_cast<int>(color));
    if (auto* exp = ExperienceBehaviour::instance.Get()) exp->CallColorBreak();
    // The window is the slot's grandparent.
    engine::Transform* parent = transform()->parent();
    engine::Transform* window = parent ? parent->parent() : nullptr;
    if (window) window->gameObject()->SetActive(false);
}

} // namespace game
