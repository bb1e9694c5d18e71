/*
 * Builds the cross-promotion canvas and hands its manager six item templates and two position
 * markers. ItemBuilder turns a Placement into a closure, so an item's objects exist only once a
 * template is run with a parent, and each run makes a fresh set. The picture in an item is both
 * the promo image and the button that opens the game; both click handlers reach the item through a
 * handle.
 */
#include "content/crosspromo/CrossPromoPlacements.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include "framework/CrossPromo/CrossPromoItem.h"
#include "framework/CrossPromo/CrossPromoManager.h"

#include "content/popups/PopupKit.h"
#include "content/scenes/SceneKit.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
namespace P = popups;

// Over the splash and the game, under the QA tools.
constexpr int kCrossPromoSortingOrder = 60;

// Size and position are in canvas units, measured from the middle of the item's root.
struct Placement {
    Vector2 size;
    Vector2 position;
    bool dim;
    bool closeButton;
};

// Name and placement are captured by value, so the builder can be stored and run long after this
// call has returned.
engine::Templates::Builder ItemBuilder(const std::string& name, Placement p) {
    return [name, p](Transform* parent) {
        GameObject* root = P::CreateStretched(name, parent);
        auto* item = root->AddComponent<fw::CrossPromoItem>();
        // Added before the picture, so that the dim lies behind it.
        if (p.dim) P::AddDim(root->transform());
        auto* picture = P::CreateStretched("Picture", root->transform());
        auto* rect = P::AsRect(picture);
        // Bringing the anchors together at the centre undoes the stretch of CreateStretched:
        // sizeDelta is now the picture's full size and not a margin added to the parent's.
        rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 0.5f};
        rect->anchoredPosition = p.position;
        rect->sizeDelta = p.size;
        auto* image = picture->AddComponent<engine::Image>();
        image->preserveAspect = true;
        auto* open = picture->AddComponent<engine::Button>();
        open->targetGraphic = image;
        item->promoImage = image;
        engine::Handle<fw::CrossPromoItem> self = item;
        open->onClick.AddListener([self] {
            if (auto* i = self.Get()) i->GoToGame();
        });
        if (p.closeButton) {
            // The button's centre is 28 units in from the picture's top right corner. For the
            // popup that is (240 - 28, 200 - 28) = (212, 172), which leaves the 52-unit button 2
            // units inside both edges.
            auto* close = P::AddButton(root->transform(), "CloseButton", "X",
                                       p.position + Vector2{p.size.x / 2.f - 28.f, p.size.y / 2.f - 28.f}, {52.f, 52.f},
                                       P::ButtonStyle::Secondary);
            close->onClick.AddListener([self] {
                if (auto* i = self.Get()) i->HideItem();
            });
        }
        return root;
    };
}

} // namespace

void BuildCrossPromoManager() {
    GameObject* canvas = kit::RootCanvas("CrossPromoManager", kCrossPromoSortingOrder);
    auto* manager = canvas->AddComponent<fw::CrossPromoManager>();
    manager->canvasScaler = canvas->GetComponent<engine::CanvasScaler>();
    // The two flags are dim and closeButton: the full screens and the popup dim what is behind
    // them, and only the icon goes without a close button.
    manager->fullscreenPortraitTemplate = ItemBuilder("FullscreenPortrait", {{500.f, 667.f}, {0.f, 0.f}, true, true});
    manager->fullscreenLandscapeTemplate = ItemBuilder("FullscreenLandscape", {{720.f, 540.f}, {0.f, 0.f}, true, true});
    manager->popupTemplate = ItemBuilder("Popup", {{480.f, 400.f}, {0.f, 0.f}, true, true});
    manager->rectangleTemplate = ItemBuilder("Rectangle", {{400.f, 400.f}, {0.f, 0.f}, false, true});
    manager->largeBannerTemplate = ItemBuilder("LargeBanner", {{500.f, 156.f}, {0.f, 0.f}, false, true});
    manager->iconTemplate = ItemBuilder("Icon", {{96.f, 96.f}, {0.f, 0.f}, false, false});
    auto* banner = kit::Panel("BannerPosition", canvas->transform(), {{0.5f, 0.f}, {0.f, 100.f}, {10.f, 10.f}});
    auto* icon = kit::Panel("IconPosition", canvas->transform(), {{0.f, 1.f}, {70.f, -170.f}, {10.f, 10.f}});
    manager->bannerPositionTransform = banner->transform();
    manager->iconPositionTransform = icon->transform();
}

} // namespace content
