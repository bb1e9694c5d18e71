// The window's stand-ins for the phone's system screens: answered by pressing their buttons.
#include "engine/core/Time.h"
#include "engine/platform/UiOverlayPresenter.h"
#include "engine/scene/FindObjects.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

#include "support/HeadlessFixture.h"

#include <gtest/gtest.h>

namespace engine::platform {
namespace {

class UiOverlayPresenterTest : public test::HeadlessTest {
protected:
    // Finds a button on screen by its label, through the object name "Button " plus label. Null
    // means that no such button exists, which tests also use to check that a panel has gone.
    Button* FindButton(const std::string& label) {
        for (auto* b : FindObjectsOfType<Button>())
            if (b->gameObject()->name == "Button " + label) return b;
        return nullptr;
    }
    UiOverlayPresenter presenter;
};

TEST_F(UiOverlayPresenterTest, AdRewardsAfterItsCountdownThenCloses) {
    int rewarded = 0, closed = 0;
    presenter.ShowRewardedAd(
        {"unit", "coins", 5.0}, [&] { ++rewarded; }, [&] { ++closed; });
    StepSeconds(4.5);
    EXPECT_EQ(rewarded, 0);
    // 5.5 s in all, past the countdown of 5 s.
    StepSeconds(1.0);
    EXPECT_EQ(rewarded, 1);
    EXPECT_EQ(closed, 0) << "the panel stays until the player closes it";
    ASSERT_NE(FindButton("Close"), nullptr);
    FindButton("Close")->Press();
    // Gives the closed panel a frame to leave the scene before its button is looked for again.
    Step();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(rewarded, 1);
    EXPECT_EQ(FindButton("Close"), nullptr);
}

TEST_F(UiOverlayPresenterTest, ClosingAnAdEarlyForfeitsTheReward) {
    int rewarded = 0, closed = 0;
    presenter.ShowRewardedAd(
        {"unit", "", 5.0}, [&] { ++rewarded; }, [&] { ++closed; });
    StepSeconds(2.0);
    FindButton("Close")->Press();
    // Brings the total to 7 s, so a countdown still running after the close would have paid out by
    // now.
    StepSeconds(5.0);
    EXPECT_EQ(rewarded, 0);
    EXPECT_EQ(closed, 1);
}

TEST_F(UiOverlayPresenterTest, CountdownRunsWhileTheGameIsPaused) {
    int rewarded = 0;
    Time::SetTimeScale(0.f);
    presenter.ShowRewardedAd(
        {"unit", "", 1.0}, [&] { ++rewarded; }, nullptr);
    // The countdown must follow unscaled time, as the scale of 0 stops game time. The close
    // callback may be null.
    StepSeconds(1.5);
    EXPECT_EQ(rewarded, 1);
}

TEST_F(UiOverlayPresenterTest, PurchaseAndDialogAnswerWithTheButtonPressed) {
    // Starts empty, so that no answer yet differs from a refusal.
    std::optional<bool> buy;
    presenter.AskPurchase({"gems_1", "A pouch of gems", "0,99 €"}, [&](bool b) { buy = b; });
    FindButton("Cancel")->Press();
    Step();
    EXPECT_EQ(buy, false);

    int pressed = -1;
    presenter.ShowDialog({"Title", "Message", {"One", "Two", "Three", "Four"}}, [&](int i) { pressed = i; });
    EXPECT_EQ(FindButton("Four"), nullptr) << "at most three buttons";
    FindButton("Three")->Press();
    // Indexes count from 0, so the third button answers 2, and it does so within Press.
    EXPECT_EQ(pressed, 2);
}

TEST_F(UiOverlayPresenterTest, ToastGoesAwayByItself) {
    presenter.ShowToast("Saved", 2.0);
    Step();
    EXPECT_NE(GameObject::Find("Toast"), nullptr);
    // Half a second past the toast's 2 s.
    StepSeconds(2.5);
    EXPECT_EQ(GameObject::Find("Toast"), nullptr);
}

TEST_F(UiOverlayPresenterTest, PickerStepsAndCancels) {
    // The outer optional tells whether the callback ran, the inner one whether a date was chosen
    // or the picker cancelled.
    std::optional<std::optional<DateTime>> answer;
    presenter.ShowPicker(PickerKind::Date, DateTime(2026, 12, 26), [&](std::optional<DateTime> d) { answer = d; });
    FindButton("+")->Press();
    FindButton("OK")->Press();
    ASSERT_TRUE(answer.has_value());
    // One press of + moves a date picker on by one day, from 26 to 27 December.
    EXPECT_EQ(**answer, DateTime(2026, 12, 27));

    answer.reset();
    // Lets the first picker go, so that FindButton cannot return one of its buttons below.
    Step();
    presenter.ShowPicker(PickerKind::Time, DateTime(2026, 12, 26, 10, 0, 0),
                         [&](std::optional<DateTime> d) { answer = d; });
    FindButton("Cancel")->Press();
    ASSERT_TRUE(answer.has_value());
    EXPECT_FALSE(answer->has_value());
}

} // namespace
} // namespace engine::platform
