/*
 * Runs a round menu frame by frame and checks that its buttons fan out in turn, fold back and land
 * where the placement formula puts them. OpenCircles is a toggle: it opens a folded menu, folds an
 * open one and does nothing while an animation runs. The open menu is also recorded in the static
 * list lastUsed, through which opening one menu folds another.
 */
#include "game/UI/Widgets/CircleMenu.h"

#include "support/HeadlessFixture.h"

#include <cmath>
#include <gtest/gtest.h>

namespace game {
namespace {

using engine::GameObject;

class CircleMenuTest : public engine::test::HeadlessTest {
protected:
    // The buttons start inactive, as in a folded menu, and the menu's own settings keep their
    // defaults; the numbers in the placement test depend on those defaults.
    CircleMenu* Make(const char* name, int buttons) {
        auto* go = GameObject::Create(name);
        auto* menu = go->AddComponent<CircleMenu>();
        for (int i = 0; i < buttons; ++i) {
            auto* b = GameObject::Create("Button", go->transform());
            b->SetActive(false);
            menu->circles.push_back(b);
        }
        return menu;
    }
};

TEST_F(CircleMenuTest, FansOutOneButtonAfterAnotherAndFoldsBack) {
    auto* menu = Make("Menu", 3);
    menu->OpenCircles();
    EXPECT_FALSE(menu->isAnimationReady);
    EXPECT_TRUE(menu->circles[0]->activeSelf());
    EXPECT_FALSE(menu->circles[1]->activeSelf()); // waits for button 0 to reach 20 %
    menu->OpenCircles();                          // ignored while animating
    // Opening is spread over many frames, so the test steps until it is done and gives up after
    // 120.
    ASSERT_TRUE(StepUntil([&] { return menu->isOpen; }, 120));
    EXPECT_TRUE(menu->isAnimationReady);
    // At full spread each button must sit where PositionAt puts it for progress 1 and have grown
    // to full scale.
    for (int i = 0; i < 3; ++i) {
        const auto p = menu->circles[static_cast<std::size_t>(i)]->transform()->position();
        const auto expected = menu->PositionAt(i, 1.f);
        EXPECT_NEAR(p.x, expected.x, 1e-4f);
        EXPECT_NEAR(p.y, expected.y, 1e-4f);
        EXPECT_NEAR(menu->circles[static_cast<std::size_t>(i)]->transform()->localScale().x, 1.f, 1e-5f);
    }
    ASSERT_EQ(CircleMenu::lastUsed().size(), 1u);

    menu->OpenCircles();
    // Waits for the animation to finish, not for isOpen to change, since the buttons are checked
    // for being hidden right afterwards.
    ASSERT_TRUE(StepUntil([&] { return menu->isAnimationReady; }, 120));
    EXPECT_FALSE(menu->isOpen);
    for (const auto& b : menu->circles) EXPECT_FALSE(b->activeSelf());
    EXPECT_TRUE(CircleMenu::lastUsed().empty());
}

TEST_F(CircleMenuTest, PlacementFollowsTheAngleFormula) {
    auto* menu = Make("Menu", 5);
    // Button 0 at full spread: angle = 90 * -1 = -90 degrees, straight below (dir flips y).
    const auto p0 = menu->PositionAt(0, 1.f);
    EXPECT_NEAR(p0.x, 0.f, 1e-5f);
    // The sine of -90 degrees is -1 and the flip makes it +1, so y = 1 + 1 = 2; the cosine is 0,
    // so x stays 0.
    EXPECT_NEAR(p0.y, 1.f + 1.f, 1e-5f); // posOffset.y + sin(-90) * 1 * 1 * -1
    // Button 2 of 5 over 360 degrees: -90 + 180 = 90.
    const auto p2 = menu->PositionAt(2, 1.f);
    EXPECT_NEAR(p2.x, 0.f, 1e-5f);
    EXPECT_NEAR(p2.y, 1.f - 1.f, 1e-5f);
    EXPECT_FLOAT_EQ(menu->ScaleAt(0.5f), 0.5f);
    // A single button does not divide by zero.
    auto* single = Make("Single", 1);
    // With one button there are no gaps to divide by; isfinite rejects both infinity and NaN.
    EXPECT_TRUE(std::isfinite(single->PositionAt(0, 1.f).x));
}

TEST_F(CircleMenuTest, OpeningOneFoldsTheOthers) {
    auto* a = Make("A", 2);
    auto* b = Make("B", 2);
    a->OpenCircles();
    ASSERT_TRUE(StepUntil([&] { return a->isOpen; }, 120));
    b->OpenCircles();
    // Both menus animate at the same time, so the wait covers b opening and a folding.
    ASSERT_TRUE(StepUntil([&] { return b->isOpen && a->isAnimationReady; }, 120));
    EXPECT_FALSE(a->isOpen);
    ASSERT_EQ(CircleMenu::lastUsed().size(), 1u);
    EXPECT_EQ(CircleMenu::lastUsed()[0].Get(), b);
}

} // namespace
} // namespace game
