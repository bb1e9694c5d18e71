/*
 * Builds the gem dog's daily reward and wires it together: the window with stand, streak days and
 * sale slot, the deals window, the button that opens it all, and the manager. GemDogUI on the
 * dimmed root is the meeting point: the helpers fill in its stand items and gauge, and the builder
 * adds the sales, the slot, the deals window and the badge. The manager then receives that UI, the
 * time label and the same badge. Everything is created once and then shown or hidden through
 * SetActive, so closing a window keeps its objects and their listeners.
 */
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

#include "game/DailyReward/DailyRewardDay.h"
#include "game/DailyReward/GemDogManager.h"
#include "game/DailyReward/GemDogSpecialDeals.h"
#include "game/DailyReward/GemDogUI.h"
#include "game/DailyReward/Pearltle.h"
#include "game/DailyReward/SellSlot.h"
#include "game/Store/StoreProduct.h"

#include "content/art/CareIcons.h"
#include "content/art/Icons.h"
#include "content/art/Palette.h"
#include "content/art/ShopArt.h"
#include "content/scenes/MainSceneParts.h"
#include "content/scenes/MainSceneShopLayout.h"
#include "content/scenes/SceneKit.h"
#include "content/scenes/ShopWidgets.h"

#include <string>

namespace content::mainscene {
namespace {

using engine::Color;
using engine::Vector2;
namespace S = layout::shop;

// Goes through the packed 8-bit form, so each channel is rounded to one of 256 levels on the way.
Color Rgb(const art::ColorF& c) { return Color::FromRgba8(c.ToRgba8()); }

// The day's sales: the free gift first, then one pearl for ever more coins.
const game::GemDogSaleProducts kSales[] = {
    {0, game::eCurrencyType::free, 1, game::eCurrencyType::gem},
    {250, game::eCurrencyType::coin, 1, game::eCurrencyType::gem},
    {500, game::eCurrencyType::coin, 1, game::eCurrencyType::gem},
    {1000, game::eCurrencyType::coin, 1, game::eCurrencyType::gem},
    {1500, game::eCurrencyType::coin, 1, game::eCurrencyType::gem},
};
// Sets both the number of decorations and the centring of their row in BuildStand, so the row
// stays centred if it changes.
constexpr int kStandItems = 5;
// The small deals of the store, sold from the gem dog's deals window.
constexpr int kDealProducts[] = {4, 5, 6};

// The object to hide is passed separately from the parent, so a button inside one panel can close
// a larger one around it.
engine::Button* CloseButton(const std::string& name, Transform* parent, const kit::Box& box, GameObject* closes) {
    const auto& pal = art::Palette::Aquarium();
    auto* button = kit::AddButton(name, parent, box, kit::Painted("CloseFace", 96, 96, [] {
                                      return art::PaintRoundButton(96, art::Palette::Aquarium().coral);
                                  }));
    // The letter scales with the button: half the box height, so a box 60 high gets a 30 point X.
    kit::AddLabel("X", button->transform(), {{0.5f, 0.5f}, {0.f, 0.f}, box.size}, "X", box.size.y * 0.5f,
                  Rgb(pal.white));
    // Closing only deactivates the target, which lets the same window be opened again.
    engine::Handle<GameObject> target(closes);
    button->onClick.AddListener([target] {
        if (auto* go = target.Get()) go->SetActive(false);
    });
    return button;
}

// The dog, its stand's decorations and the gauge toward the next one.
void BuildStand(Transform* window, game::GemDogUI& ui) {
    kit::AddImage(kit::Panel("GemDog", window, S::kDog),
                  kit::Painted("GemDogArt", 256, 256, [] { return art::PaintGemDog(256); }));
    for (int i = 0; i < kStandItems; ++i) {
        // Centres the row on x 0: with five items the middle index is 2, so item 0 sits two steps
        // to the left, item 2 in the centre and item 4 two steps to the right.
        const Vector2 at{(static_cast<float>(i) - (kStandItems - 1) / 2.f) * S::kStandItemStep, S::kStandItemsY};
        GameObject* item = kit::Panel("StandItem" + std::to_string(i), window, {{0.5f, 0.5f}, at, S::kStandItemSize});
        // The painter draws a different decoration for each i, so the name carries the index too
        // and each picture has its own.
        kit::AddImage(
            item, kit::Painted("StandItem" + std::to_string(i), 64, 64, [i] { return art::PaintStandItem(64, i); }));
        // The decorations start hidden and enter storeItems from left to right, so a position in
        // that list matches the number in the object's name.
        item->SetActive(false);
        ui.storeItems.emplace_back(item);
    }
    GameObject* gauge = kit::Panel("Gauge", window, S::kGauge);
    kit::AddImage(gauge, kit::Painted(
                             "GaugeFrame", 128, 32, [] { return art::PaintBarFrame(128, 32); }, 14));
    auto* fill = kit::AddImage(kit::Fill("Fill", gauge->transform()),
                               kit::Painted("GaugeFill", 64, 32, [] { return art::PaintBarFill(64, 32); }),
                               Rgb(art::Palette::Aquarium().gem));
    // The gauge fills along its width and starts empty; the UI keeps this image to move it later.
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::FillMethod::Horizontal;
    fill->fillAmount = 0.f;
    ui.gauge = fill;
}

// The seven days of the streak and the sale slot under them.
game::SellSlot* BuildSlot(Transform* window) {
    const auto& pal = art::Palette::Aquarium();
    // One object carries the background, the Button and the SellSlot, so the whole face of the
    // slot takes the tap.
    GameObject* slotObject = kit::Panel("SellSlot", window, S::kSlot);
    auto* background = kit::AddImage(slotObject,
                                     kit::Painted(
                                         "SlotFace", 96, 96,
                                         [] {
                                             const auto& p = art::Palette::Aquarium();
                                             return art::PaintRoundedPanel(96, 96, 24.f, p.white, p.panelBorder);
                                         },
                                         32),
                                     Color::white(), true);
    auto* button = slotObject->AddComponent<engine::Button>();
    // The button is added by hand here, not through kit::AddButton, so it has to be told which
    // graphic is its face.
    button->targetGraphic = engine::Handle<engine::Graphic>(background);
    auto* slot = slotObject->AddComponent<game::SellSlot>();
    // This field receives the background image, not the Button component added above.
    slot->button = background;
    // Starts without a picture; the pile pictures and the check mark are handed to the slot below.
    slot->productImage = kit::AddImage(kit::Panel("Product", slotObject->transform(), S::kSlotPicture), nullptr);
    slot->CostLabel = shopkit::IconLabel("Cost", slotObject->transform(), S::kSlotCost, "", S::kSlotTextSize);
    // Tints by the product's currency: coin, gem, money, free.
    slot->bgColors = {Rgb(pal.goldLight), Rgb(pal.gemLight.Lighten(0.4f)), Rgb(pal.cream), Rgb(pal.cream)};
    // Set before the loop over the days, which reads singleGem for each day's first picture.
    slot->singleGem = kit::Painted("OneGem", 96, 96, [] { return art::PaintGemPile(96, 1); });
    slot->twoGems = kit::Painted("TwoGems", 96, 96, [] { return art::PaintGemPile(96, 2); });
    slot->thirdGems = kit::Painted("ThreeGems", 96, 96, [] { return art::PaintGemPile(96, 3); });
    slot->checkMark = kit::Painted("CheckMark", 64, 64, [] { return art::PaintCheckMark(64); });
    // The listener captures a handle by value, because the local slot pointer would otherwise be
    // kept long after this function returns.
    engine::Handle<game::SellSlot> target(slot);
    button->onClick.AddListener([target] {
        if (auto* s = target.Get()) s->OnTap();
    });

    // One white face serves all the days, so a colour laid over the image can show without a tint
    // of its own mixed in.
    auto dayFace = kit::Painted(
        "DayFace", 64, 64,
        [] {
            return art::PaintRoundedPanel(64, 64, 14.f, {1.f, 1.f, 1.f, 1.f}, {1.f, 1.f, 1.f, 0.6f});
        },
        18);
    for (int d = 0; d < game::SellSlot::streakDays; ++d) {
        // Centres the days in the same way as the stand: with seven days the middle index is 3, so
        // day 3 lies at x 0 and day 0 three steps to the left. Dividing by 2.f keeps an even count
        // centred as well, on half steps.
        const Vector2 at{(static_cast<float>(d) - (game::SellSlot::streakDays - 1) / 2.f) * S::kDayStep, S::kDaysY};
        GameObject* dayObject = kit::Panel("Day" + std::to_string(d), window, {{0.5f, 0.5f}, at, S::kDaySize});
        auto* day = dayObject->AddComponent<game::DailyRewardDay>();
        day->backTop = kit::AddImage(dayObject, dayFace);
        day->greenColors = {Color{0.55f, 0.85f, 0.6f, 1.f}};
        day->purpleColors = {Color{0.7f, 0.6f, 0.9f, 1.f}};
        // The index counts from 0 and the label from 1, so index 0 reads as day 1.
        kit::AddLabel("Label", dayObject->transform(), S::kDayLabel,
                      kit::Text(game::Game::rowIds::UI_DailyReward_Day) + " " + std::to_string(d + 1), S::kDayTextSize,
                      Rgb(pal.text));
        day->mainSprite = kit::AddImage(kit::Panel("Picture", dayObject->transform(), S::kDayPicture), slot->singleGem);
        // Added in streak order, so a position in the list is the zero-based day.
        slot->allDailyRewards.emplace_back(day);
    }
    return slot;
}

// The special deals, sold through the store.
GameObject* BuildDeals(Transform* parent) {
    // The window is returned hidden, and its GemDogSpecialDeals component handles the purchases
    // made from its cards.
    GameObject* window = shopkit::Card("SpecialDeals", parent, S::kDealsWindow);
    auto* deals = window->AddComponent<game::GemDogSpecialDeals>();
    kit::AddLocalizedLabel("Title", window->transform(), S::kWindowTitle, game::Game::rowIds::bonus_pearls,
                           S::kTitleTextSize, Rgb(art::Palette::Aquarium().text));
    CloseButton("Close", window->transform(), S::kWindowClose, window);
    engine::Handle<game::GemDogSpecialDeals> target(deals);
    // Two numbers run side by side: i is the card's place, 0 to 2, and index is the store product
    // it sells, 4 to 6. The first card therefore pairs i 0 with product 4.
    int i = 0;
    for (int index : kDealProducts) {
        // Subtracting 1 centres exactly three cards, at -1, 0 and 1 steps; a longer product list
        // needs another offset here.
        const Vector2 at{(static_cast<float>(i) - 1.f) * S::kDealCardStep, -20.f};
        GameObject* card =
            shopkit::Card("Deal" + std::to_string(i), window->transform(), {{0.5f, 0.5f}, at, S::kDealCardSize});
        // The remainder keeps the colour lookup inside its three entries whatever the number of
        // cards.
        kit::AddImage(kit::Panel("Picture", card->transform(), S::kPackPicture),
                      kit::Painted("DealGift" + std::to_string(i), 128, 128, [i] {
                          const auto& pal = art::Palette::Aquarium();
                          const art::ColorF boxes[] = {pal.coral, pal.gem, pal.plant};
                          return art::PaintGift(128, boxes[i % 3]);
                      }));
        // The amount is the same fixed text on each card; only the buy button depends on the
        // product.
        shopkit::IconLabel("Amount", card->transform(), S::kPackAmount, "<sprite=1>1", S::kAmountTextSize);
        auto* product = shopkit::ProductButton("Buy", card->transform(), {{0.5f, 0.f}, {0.f, 12.f}, {116.f, 52.f}},
                                               index, S::kPriceTextSize);
        // The deals window follows its own purchases.
        auto* button = product->GetComponent<engine::Button>();
        // Clears what is already attached to the button, so that a tap goes through
        // TryPurchaseDeal alone and does not run a second action beside it.
        button->onClick.RemoveAllListeners();
        engine::Handle<game::QuenStore::StoreProduct> productRef(product);
        button->onClick.AddListener([target, productRef] {
            if (auto* d = target.Get()) d->TryPurchaseDeal(productRef.Get());
        });
        deals->DogDeals.emplace_back(product);
        ++i;
    }
    // Hidden separately from the root, so opening the daily reward does not bring the deals up
    // with it.
    window->SetActive(false);
    return window;
}

} // namespace

// The gem dog's daily reward: its button under the coin counter with the badge, its window with
// the streak, the sale slot, the stand and the deals, and the schedule that runs it.
void BuildDailyReward(MainParts& parts) {
    // Runs before the labels are built, since the text on the deal cards contains a sprite tag.
    shopkit::RegisterCurrencyIcons();
    const auto& pal = art::Palette::Aquarium();
    // A canvas of its own gives the reward its own place in the drawing order, apart from the main
    // scene's canvas.
    GameObject* canvas = kit::RootCanvas("DailyRewardCanvas", S::kDailySortingOrder);
    GameObject* root = kit::Fill("DailyReward", canvas->transform());
    // The image has no picture, only the dim colour, and it lies on the root so that it comes and
    // goes with the window.
    kit::AddImage(root, nullptr, S::kDim, true);
    auto* ui = root->AddComponent<game::GemDogUI>();
    // The UI gets its own copy in table order, with the free gift at index 0.
    ui->SaleProducts.assign(std::begin(kSales), std::end(kSales));

    GameObject* window = shopkit::Card("Window", root->transform(), S::kWindow);
    kit::AddLocalizedLabel("Title", window->transform(), S::kWindowTitle,
                           game::Game::rowIds::UI_DailyReward_DailyReward, S::kTitleTextSize, Rgb(pal.text));
    // Closes the root and not just the window; otherwise the dim layer would stay behind on the
    // screen.
    CloseButton("Close", window->transform(), S::kWindowClose, root);
    BuildStand(window->transform(), *ui);
    auto* slot = BuildSlot(window->transform());
    ui->slot = slot;
    // The same slot is also the one entry put into dailySlots here, so both fields lead to one
    // object.
    ui->dailySlots.emplace_back(slot);
    auto* timeLeft = kit::AddLabel("TimeLeft", window->transform(), S::kTimeLeft, "", S::kTimeTextSize, Rgb(pal.text));
    // Placed under the root beside the main window, so closing the root takes the deals away too.
    GameObject* deals = BuildDeals(root->transform());
    ui->SpecialDealsWindow = deals;
    auto* dealsButton = shopkit::TextButton("DealsButton", window->transform(), S::kDealsButton,
                                            kit::Text(game::Game::rowIds::bonus_pearls), 28.f);
    engine::Handle<GameObject> dealsRef(deals);
    // This button only opens the deals; their own close button hides them again.
    dealsButton->onClick.AddListener([dealsRef] {
        if (auto* d = dealsRef.Get()) d->SetActive(true);
    });
    // Hidden once its contents are in place; the opener's Pearltle component below receives this
    // root.
    root->SetActive(false);

    // The button, with the badge that says a reward waits.
    auto* opener = kit::AddButton(
        "Pearltle", parts.upperButtons, S::kPearltle,
        kit::Painted("PearltleFace", 128, 128, [] { return art::PaintRoundButton(128, art::ColorF::Hex(0xF2C14E)); }),
        kit::Painted("PearltleGift", 128, 128, [] { return art::PaintGift(128, art::Palette::Aquarium().coral); }),
        0.8f);
    auto* pearltle = opener->gameObject()->AddComponent<game::Pearltle>();
    pearltle->dailyReward = root;
    engine::Handle<game::Pearltle> pearltleRef(pearltle);
    opener->onClick.AddListener([pearltleRef] {
        if (auto* p = pearltleRef.Get()) p->OpenPearltle();
    });
    // As a child of the opener the badge moves with the button and disappears with it.
    GameObject* badge = kit::Panel("Badge", opener->transform(), S::kBadge);
    kit::AddImage(badge,
                  kit::Painted("Badge", 48, 48, [] { return art::PaintRoundButton(48, art::ColorF::Hex(0xE5484D)); }));
    kit::AddLabel("Mark", badge->transform(), {{0.5f, 0.5f}, {0.f, 0.f}, S::kBadge.size}, "!", 22.f);
    // Starts hidden. The UI and the manager both receive this same object, so a change to how one
    // of them switches it also affects the other.
    badge->SetActive(false);
    ui->dailyNotification = badge;

    // The manager sits on an object of its own, outside the window, so closing the root does not
    // deactivate it.
    auto* manager = GameObject::Create("GemDogManager")->AddComponent<game::GemDogManager>();
    manager->gemdogUI = ui;
    manager->TimeLeftLabel = timeLeft;
    manager->dailyNotification = badge;

    parts.pearltle = opener->gameObject();
    auto* switchboard = parts.canvas.Get();
    // Both reveal entries point at the same root, so switching either one switches the whole daily
    // reward. The canvas in parts must be set by now, as it is used without a null test.
    switchboard->reveals.dailyReward = root;
    switchboard->reveals.dailyRewardGO = root;
    switchboard->reveals.pearltle = opener->gameObject();
}

} // namespace content::mainscene
