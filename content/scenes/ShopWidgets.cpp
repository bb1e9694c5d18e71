/*
 * Builds the shop's cards, labels and buttons on top of the scene kit. The pieces stack:
 * ProductButton wraps TextButton, which puts an IconLabel on a painted face, and a press ends in
 * the product's BuyProductID. Labels find their inline coin and gem pictures by resource path, so
 * RegisterCurrencyIcons has to run before those pictures can be shown.
 */
#include "content/scenes/ShopWidgets.h"

#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"

#include "game/Store/StoreProduct.h"

#include "content/art/Icons.h"
#include "content/art/Palette.h"
#include "content/scenes/MainSceneShopLayout.h"

namespace content::shopkit {
namespace {

using engine::Color;
namespace S = layout::shop;

Color Rgb(const art::ColorF& c) { return Color::FromRgba8(c.ToRgba8()); }

// The 32-pixel border leaves a 32 x 32 middle of the 96 x 96 picture to stretch, so one sprite
// serves cards of different sizes.
std::shared_ptr<engine::Sprite> CardFace() {
    return kit::Painted(
        "ShopCard", 96, 96,
        [] {
            const auto& pal = art::Palette::Aquarium();
            return art::PaintRoundedPanel(96, 96, 24.f, pal.cream, pal.panelBorder);
        },
        32);
}

// Borders of 28 take 56 of the 60 pixels of height, leaving a middle 64 wide and 4 high to
// stretch.
std::shared_ptr<engine::Sprite> ButtonFace() {
    return kit::Painted(
        "ShopButton", 120, 60,
        [] {
            const auto& pal = art::Palette::Aquarium();
            return art::PaintRoundedPanel(120, 60, 26.f, pal.accent, pal.white);
        },
        28);
}

} // namespace

void RegisterCurrencyIcons() {
    // The endings 0 and 1 are the icons' indexes under the path that IconLabel sets as its sprite
    // asset: coin first, gem second. Swapping them would swap the pictures in the shop's texts.
    const std::string coin = std::string(S::kCurrencyIcons) + "/0";
    const std::string gem = std::string(S::kCurrencyIcons) + "/1";
    // An entry that already exists is kept, so calling this again for another scene changes
    // nothing.
    if (!engine::Resources::IsRegistered(coin))
        engine::Resources::Register<engine::Sprite>(
            coin, kit::Painted("IconCoin", 64, 64, [] { return art::PaintCoin(64); }));
    if (!engine::Resources::IsRegistered(gem))
        engine::Resources::Register<engine::Sprite>(gem,
                                                    kit::Painted("IconGem", 64, 64, [] { return art::PaintGem(64); }));
}

engine::TextLabel* IconLabel(const std::string& name, engine::Transform* parent, const kit::Box& box, std::string text,
                             float size, bool dark) {
    const auto& pal = art::Palette::Aquarium();
    auto* label = kit::AddLabel(name, parent, box, std::move(text), size, dark ? Rgb(pal.text) : Color::white());
    label->spriteAsset = S::kCurrencyIcons;
    // Replaces the outlined material that AddLabel chose with the plain one.
    label->fontMaterialIndex = 0;
    return label;
}

engine::GameObject* Card(const std::string& name, engine::Transform* parent, const kit::Box& box) {
    engine::GameObject* card = kit::Panel(name, parent, box);
    kit::AddImage(card, CardFace());
    return card;
}

engine::Button* TextButton(const std::string& name, engine::Transform* parent, const kit::Box& box, std::string text,
                           float size, engine::TextLabel** label) {
    auto* button = kit::AddButton(name, parent, box, ButtonFace());
    // The label covers the whole button, so long text shrinks only on reaching the button's full
    // width, not the narrower LabelArea.
    auto* l =
        IconLabel("Label", button->transform(), {{0.5f, 0.5f}, {0.f, 0.f}, box.size}, std::move(text), size, false);
    l->enableAutoSizing = true;
    l->fontSizeMax = size;
    if (label) *label = l;
    return button;
}

game::QuenStore::StoreProduct* ProductButton(const std::string& name, engine::Transform* parent, const kit::Box& box,
                                             int index, float textSize) {
    engine::TextLabel* label = nullptr;
    // The button shows the noPrice text at first; the product receives the label below so that it
    // can reach the text itself.
    auto* button = TextButton(name, parent, box, game::QuenStore::StoreProduct::noPrice, textSize, &label);
    auto* product = button->gameObject()->AddComponent<game::QuenStore::StoreProduct>();
    product->index = index;
    product->text = label;
    // The listener holds a handle instead of the raw pointer, so a press after the product is gone
    // finds null and does nothing.
    engine::Handle<game::QuenStore::StoreProduct> target(product);
    button->onClick.AddListener([target] {
        if (auto* p = target.Get()) p->BuyProductID();
    });
    return product;
}

} // namespace content::shopkit
