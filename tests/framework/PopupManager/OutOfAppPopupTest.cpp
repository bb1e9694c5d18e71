/*
 * Checks that accepting runs the action given to Show and hides the panel, that cancelling just
 * hides it, and that a missing action or a destroyed panel does no harm.
 */
#include "framework/PopupManager/OutOfAppPopup.h"

#include "support/HeadlessFixture.h"

namespace {

class OutOfAppPopupTest : public engine::test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        auto* root = engine::GameObject::Create("OutOfApp");
        panelObject = engine::GameObject::Create("Panel", root->transform());
        // The panel starts hidden below a root that stays active, so what the tests see switching
        // is the panel and not the popup.
        panelObject->SetActive(false);
        popup = root->AddComponent<fw::OutOfAppPopup>();
        popup->panel = panelObject;
    }
    engine::GameObject* panelObject = nullptr;
    fw::OutOfAppPopup* popup = nullptr;
};

TEST_F(OutOfAppPopupTest, AcceptRunsTheActionAndCloses) {
    int opened = 0;
    popup->Show([&] { ++opened; });
    EXPECT_TRUE(panelObject->activeSelf());
    popup->Accept();
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(panelObject->activeSelf());
}

TEST_F(OutOfAppPopupTest, CancelOnlyCloses) {
    int opened = 0;
    popup->Show([&] { ++opened; });
    popup->Cancel();
    EXPECT_EQ(opened, 0);
    EXPECT_FALSE(panelObject->activeSelf());
}

TEST_F(OutOfAppPopupTest, AcceptWithoutActionOnlyHides) {
    // The panel is shown directly rather than through Show, so Accept has no action to run.
    panelObject->SetActive(true);
    popup->Accept();
    EXPECT_FALSE(panelObject->activeSelf());
}

TEST_F(OutOfAppPopupTest, MissingPanelIsHarmless) {
    // After the Step the panel is gone though the popup was never told. Accept must still run the
    // action.
    engine::Destroy(panelObject);
    Step();
    int opened = 0;
    popup->Show([&] { ++opened; });
    popup->Accept();
    EXPECT_EQ(opened, 1);
}

} // namespace
