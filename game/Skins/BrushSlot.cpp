#include "game/Skins/BrushSlot.h"

#include "game/Currency/Inventory.h"
#include "game/Pet/AxolotlEvolution.h"
#include "game/Pet/ColorDataController.h"
#include "game/Pet/ExperienceBehaviour.h"
#include "game/UI/CanvasManager.h"

#include <functional>
#include <string>

namespace game {
namespace {
// Flies the picture to the experience bar's portrait. The flight manager is not in the scene
// yet, so the arrival runs at once, as for any flight that cannot fly.
void FlyToPortrait(engine::Vector3 /*origin*/, const std::function<void()>& arrival) { arrival(); }
} // namespace

void BrushSlot::SetUp(eAxolType colour) {
    color = colour;
    if (auto* image = brushRenderer.Get()) image->sprite = ColorDataController::GetSprite(static_cast<int>(colour));
    if (auto* label = priceLabel.Get()) label->SetText(std::to_string(Price));
    gameObject()->SetActive(true);
}

void BrushSlot::OnBrushTap() {
    if (!Inventory::PurchaseWithCoins(Price)) {
        if (auto* ui = CanvasManager::instance.Get()) ui->OpenShop();
        return;
    }
    engine::Handle<BrushSlot> self{this};
    FlyToPortrait(transform()->position(), [self] {
        if (auto* slot = self.Get()) slot->OnArrival();
    });
}

void BrushSlot::OnArrival() {
    AxolotlEvolution::SetAxolotlIdentifier(static_cast<int>(color));
    if (auto* exp = ExperienceBehaviour::instance.Get()) exp->CallColorBreak();
    // The window is the slot's grandparent.
    engine::Transform* parent = transform()->parent();
    engine::Transform* window = parent ? parent->parent() : nullptr;
    if (window) window->gameObject()->SetActive(false);
}

} // namespace game
