#include "engine/scene/GameObject.h"

#include "game/Evolution/ExperienceBehaviour.h"
#include "game/Habitat/HabitatItemController.h"
#include "game/Markets/EggsGroupMarket.h"
#include "game/Markets/FoodMarket.h"
#include "game/Markets/FoodMenuSlot.h"
#include "game/Markets/HatMarket.h"
#include "game/Markets/HatsDataManager.h"
#include "game/Markets/HatsEquipedSlot.h"
#include "game/Net/QuenNetActions.h"
#include "game/Pet/AxolotlEvolution.h"
#include "game/Pet/AxolotlStats.h"
#include "game/Pet/eAxolotlAge.h"

#include "content/scenes/MainSceneParts.h"

namespace content::mainscene {
namespace {

// A closed market draws itself afresh when it opens; an open one is drawn now.
template <typename M>
void RedrawIfOpen(const engine::Handle<M>& market) {
    auto* m = market.Get();
    if (m && m->gameObject()->activeInHierarchy()) m->DrawPage();
}

} // namespace

// The commands of the promotional-code field change what the markets, the food menu, the hat
// and the decorations show: these hooks redraw the screens of this scene that they change.
void BuildPromoHooks(MainParts& parts) {
    auto* actions = parts.netActions.Get();
    if (!actions) return;
    auto& hooks = actions->hooks;
    hooks.decorationCount = [] {
        auto* decorations = game::HabitatItemController::instance.Get();
        return decorations ? static_cast<int>(decorations->items.size()) : 0;
    };
    hooks.drawDecorations = [] {
        if (auto* decorations = game::HabitatItemController::instance.Get()) decorations->DrawItems();
    };
    hooks.hideDecorations = [] {
        if (auto* decorations = game::HabitatItemController::instance.Get()) decorations->HideItems();
    };
    hooks.redrawEggMarket = [] { RedrawIfOpen(game::EggsGroupMarket::instance); };
    hooks.redrawFoodMarket = [] { RedrawIfOpen(game::FoodMarket::instance); };
    hooks.redrawHatMarket = [] { RedrawIfOpen(game::HatMarket::instance); };
    hooks.unequipFood = [] {
        if (auto* market = game::FoodMarket::instance.Get())
            for (const auto& slot : market->MenuSlots)
                if (auto* s = slot.Get()) s->UnequipFood();
    };
    hooks.unequipHat = [] {
        if (auto* market = game::HatMarket::instance.Get()) {
            market->UnequipHat();
            return;
        }
        game::HatsDataManager::RemoveCurrentHat(0);
        if (auto* slot = game::HatsEquipedSlot::instance.Get()) slot->RedressPet();
    };
    // The same pet, started again as an egg; the egg gacha the command opens next shows it.
    engine::Handle<game::ExperienceBehaviour> growth = parts.growth;
    engine::Handle<game::CanvasManager> canvas = parts.canvas;
    hooks.resetEgg = [growth, canvas] {
        const int egg = static_cast<int>(game::eAxolotlAge::EGG);
        game::AxolotlEvolution::SetAge(egg);
        game::HatsDataManager::RemoveCurrentHat(0);
        if (auto* slot = game::HatsEquipedSlot::instance.Get()) slot->RedressPet();
        if (auto* g = growth.Get()) g->ShowBody(game::eAxolotlAge::EGG);
        game::AxolotlEvolution::SetExp(0.f);
        game::AxolotlEvolution::SetAge(egg);
        game::AxolotlStats::ResetAllStats();
        if (auto* c = canvas.Get()) c->InteractableButtons(false);
        if (auto* g = growth.Get()) g->CancelOtherAnimations();
    };
}

} // namespace content::mainscene
