/*
 * Tests the window that sells a colour change for the pet. Trigger fills the slots with unlocked
 * colours other than the current one, or closes the window if there is none, and tapping a slot
 * pays for the colour and applies it. The fixture builds a hidden window with three slots.
 * Unlocked colours, pet type and coins are shared game state, which the tests set up before they
 * trigger or tap.
 */
#include "engine/scene/GameObject.h"
#include "engine/ui/CreateUIObject.h"

#include "game/Currency/Inventory.h"
#include "game/Pet/AxolotlEvolution.h"
#include "game/Skins/ChangeColorWindow.h"
#include "game/Types/ColorDataController.h"

#include "support/HeadlessFixture.h"

#include <gtest/gtest.h>

namespace game {
namespace {

class ColorWindowTest : public engine::test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        window = engine::CreateUIObject("ColorWindow");
        auto* row = engine::CreateUIObject("Slots", window->transform());
        colours = window->AddComponent<ChangeColorWindow>();
        // Three slots are more than the tests ever fill, so they also show that Trigger switches
        // the spare ones off.
        for (int i = 0; i < 3; ++i) {
            auto* go = engine::CreateUIObject("Slot" + std::to_string(i), row->transform());
            auto* slot = go->AddComponent<BrushSlot>();
            slot->brushRenderer = go->AddComponent<engine::Image>();
            slot->priceLabel = engine::CreateUIObject("Price", go->transform())->AddComponent<engine::TextLabel>();
            colours->slots.push_back(slot);
        }
        window->SetActive(false);
    }

    // Counts each slot's own switch, so the result does not depend on the window being visible.
    int ActiveSlots() {
        int n = 0;
        for (auto& s : colours->slots) n += s->gameObject()->activeSelf() ? 1 : 0;
        return n;
    }

    engine::GameObject* window = nullptr;
    ChangeColorWindow* colours = nullptr;
};

// The single unlocked colour leaves nothing to change to, so Trigger ends with the window closed.
TEST_F(ColorWindowTest, OneUnlockedColourClosesTheWindowAtOnce) {
    ASSERT_EQ(ColorDataController::UnlockedColors().size(), 1u);
    colours->Trigger();
    EXPECT_FALSE(window->activeSelf());
}

TEST_F(ColorWindowTest, TwoColoursOneCurrentOffersOneSlotWithItsPrice) {
    // Setting this type also brings the unlocked colours from one to two, as the next line
    // asserts. Pink is then the current colour and blue the one on offer.
    AxolotlEvolution::SetAxolotlIdentifier(static_cast<int>(eAxolType::Pink_Simple));
    ASSERT_EQ(ColorDataController::UnlockedColors().size(), 2u);
    colours->Trigger();
    EXPECT_TRUE(window->activeSelf());
    EXPECT_EQ(ActiveSlots(), 1);
    // Searches for the active slot instead of assuming which index Trigger fills.
    for (auto& s : colours->slots)
        if (s->gameObject()->activeSelf()) {
            EXPECT_EQ(s->color, eAxolType::Blue_Draco);
            EXPECT_EQ(s->priceLabel->text, "100");
        }
}

TEST_F(ColorWindowTest, TooFewCoinsChangesNothing) {
    AxolotlEvolution::SetAxolotlIdentifier(static_cast<int>(eAxolType::Pink_Simple));
    colours->Trigger();
    // Adding the difference sets the balance to exactly 99 whatever it was before, one coin short
    // of the price of 100.
    Inventory::AddCoins(99 - Inventory::GetCoinCount());
    for (auto& s : colours->slots)
        if (s->gameObject()->activeSelf()) s->OnBrushTap();
    EXPECT_EQ(AxolotlEvolution::GetAxolotlIdentifier(), static_cast<int>(eAxolType::Pink_Simple));
    EXPECT_EQ(Inventory::GetCoinCount(), 99);
    EXPECT_TRUE(window->activeSelf());
}

TEST_F(ColorWindowTest, BuyingAColourChangesTheTypeAndClosesTheWindow) {
    AxolotlEvolution::SetAxolotlIdentifier(static_cast<int>(eAxolType::Pink_Simple));
    colours->Trigger();
    Inventory::AddCoins(250 - Inventory::GetCoinCount());
    for (auto& s : colours->slots)
        if (s->gameObject()->activeSelf()) s->OnBrushTap();
    EXPECT_EQ(AxolotlEvolution::GetAxolotlIdentifier(), static_cast<int>(eAxolType::Blue_Draco));
    // 250 coins less the price of 100 leave 150.
    EXPECT_EQ(Inventory::GetCoinCount(), 150);
    EXPECT_FALSE(window->activeSelf());
}

} // namespace
} // namespace game
