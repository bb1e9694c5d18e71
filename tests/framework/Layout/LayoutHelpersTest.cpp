/*
 * Builds small object trees in a headless engine, lets the layout helpers run on them, and
 * compares the sizes, placements or texts they produce with worked-out values. Some helpers do
 * their work when their object is activated, others need a stepped frame, so a test either wires
 * an inactive object and switches it on or calls Step before checking. Screen size, registered
 * setup data, system language and assets root are shared by the whole process, so the fixture or
 * the test puts them back.
 */
#include "engine/anim/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/scene/Resources.h"
#include "engine/ui/CreateUIObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "framework/Layout/AnimationEnd.h"
#include "framework/Layout/AutoHeight.h"
#include "framework/Layout/Calcule.h"
#include "framework/Layout/ChangeTransformDependingScreenOrientation.h"
#include "framework/Layout/LocalizationString.h"
#include "framework/Layout/SetRectTransformDepedingScreenOrientation.h"
#include "framework/SplashScreen/BasicSetupData.h"

#include "support/HeadlessFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::SystemLanguage;

class LayoutHelpersTest : public engine::test::HeadlessTest {
protected:
    // This runs after tests that registered nothing, and after the text test has already
    // unregistered the data itself, so unregistering an absent path has to be accepted. The
    // language and the assets root are not restored here; a test that changes them must do it.
    void TearDown() override {
        engine::Screen::SetResolution(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
        engine::Resources::Unregister(fw::BasicSetupData::assetPath);
        HeadlessTest::TearDown();
    }
    // The cast gives null when the object has an ordinary transform. Callers dereference the
    // result at once, so pass objects made with CreateUIObject.
    static engine::RectTransform* Rect(engine::GameObject* go) {
        return dynamic_cast<engine::RectTransform*>(go->transform());
    }
};

TEST_F(LayoutHelpersTest, GridCellsFillTheContainer) {
    struct Case {
        int screenW, screenH;
        int left, right, top, bottom;
        engine::Vector2 cell;
    };
    // The container is 1000 x 600 and the spacing 10. The longer screen side decides the split:
    // landscape gives 1000 / 2 - 10 = 490 by 600 - 10 = 590, portrait gives 990 by 600 / 2 - 10 =
    // 290. Padding is taken whole from a cell, after halving: 500 - 10 - (5 + 15) = 470 and 600 -
    // 10 - (20 + 30) = 540.
    const Case cases[] = {
        {960, 540, 0, 0, 0, 0, {490, 590}}, // two side by side
        {540, 960, 0, 0, 0, 0, {990, 290}}, // one above the other
        {600, 600, 0, 0, 0, 0, {990, 290}}, // a square screen is portrait
        {960, 540, 5, 15, 20, 30, {470, 540}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.screenW) + "x" + std::to_string(c.screenH));
        engine::Screen::SetResolution(c.screenW, c.screenH);
        auto* container = engine::CreateUIObject("Container");
        Rect(container)->sizeDelta = {1000, 600};
        // A and B stand between the container and the grid, so the expected sizes hold only if the
        // helper climbs past both of them to the 1000 x 600 rectangle.
        auto* a = engine::GameObject::Create("A", container->transform());
        auto* b = engine::GameObject::Create("B", a->transform());
        auto* gridObject = engine::CreateUIObject("Grid", b->transform());
        auto* grid = gridObject->AddComponent<engine::GridLayoutGroup>();
        grid->spacing = {10, 10};
        grid->padding.left = c.left;
        grid->padding.right = c.right;
        grid->padding.top = c.top;
        grid->padding.bottom = c.bottom;
        // Grid is filled in after the component is added to an active object, so the cell size is
        // read after a frame has run.
        gridObject->AddComponent<fw::Calcule>()->Grid = grid;
        Step();
        EXPECT_FLOAT_EQ(grid->cellSize.x, c.cell.x);
        EXPECT_FLOAT_EQ(grid->cellSize.y, c.cell.y);
        // The extra frame lets the destruction finish before the next case changes the resolution.
        engine::Destroy(container);
        Step();
    }
}

TEST_F(LayoutHelpersTest, HeightFromTwoLevelsUp) {
    auto* outer = engine::CreateUIObject("Outer");
    // Outer is two levels above Item's parent (Parent, Plain, Outer). The two objects between them
    // are given no size, so 420 has to come from here.
    Rect(outer)->sizeDelta = {300, 420};
    auto* plain = engine::GameObject::Create("Plain", outer->transform());
    auto* parent = engine::GameObject::Create("Parent", plain->transform());
    auto* item = engine::GameObject::Create("Item", parent->transform());
    auto* auto_ = item->AddComponent<fw::AutoHeight>();
    auto_->layoutElementComponent = item->AddComponent<engine::LayoutElement>();
    Step();
    EXPECT_FLOAT_EQ(auto_->layoutElementComponent->preferredHeight, 420.f);
}

TEST_F(LayoutHelpersTest, OrientationPicksPlacement) {
    for (bool landscape : {true, false}) {
        engine::Screen::SetResolution(landscape ? 800 : 500, landscape ? 500 : 800);
        auto* go = engine::CreateUIObject("Panel");
        // The panel stays inactive while its fields and its child are set up. No Step follows the
        // activation below, so the placement must be applied during SetActive(true) itself.
        go->SetActive(false);
        auto* change = go->AddComponent<fw::ChangeTransformDependingScreenOrientation>();
        change->scaleLandscape = 2.f;
        change->scalePortrait = 0.5f;
        change->positionLandscape = {10, 20, 0};
        change->positionPortrait = {-10, -20, 0};
        // These two rectangles just hold values to copy. Their numbers all differ, so a mix-up of
        // orientation or of field shows in the checks.
        auto* landscapeRect = Rect(engine::CreateUIObject("L"));
        landscapeRect->anchoredPosition = {1, 2};
        landscapeRect->sizeDelta = {30, 40};
        auto* portraitRect = Rect(engine::CreateUIObject("P"));
        portraitRect->anchoredPosition = {3, 4};
        portraitRect->sizeDelta = {50, 60};
        auto* child = engine::CreateUIObject("Child", go->transform());
        auto* set = child->AddComponent<fw::SetRectTransformDepedingScreenOrientation>();
        set->setLandscape = landscapeRect;
        set->setPortraitscape = portraitRect;
        go->SetActive(true);
        EXPECT_FLOAT_EQ(go->transform()->localScale().x, landscape ? 2.f : 0.5f);
        EXPECT_FLOAT_EQ(go->transform()->localPosition().x, landscape ? 10.f : -10.f);
        EXPECT_FLOAT_EQ(Rect(child)->sizeDelta.x, landscape ? 30.f : 50.f);
        EXPECT_FLOAT_EQ(Rect(child)->anchoredPosition.y, landscape ? 2.f : 4.f);
    }
}

TEST_F(LayoutHelpersTest, TextByLanguageAndReplacements) {
    auto data = std::make_shared<fw::BasicSetupData>();
    data->gameName = "Mirelot";
    engine::Resources::Register<fw::BasicSetupData>(fw::BasicSetupData::assetPath, data);
    fw::LocalizationString s;
    s.mydata = {{SystemLanguage::English, "Play {GameName}!"},
                {SystemLanguage::Spanish, ""},
                {SystemLanguage::Spanish, "Juega"},
                {SystemLanguage::French, "Jouez a {GameName}"}};
    // Pairs run in list order over the whole text. For French, "Jouez a Mirelot" becomes "Jouez b
    // Mirelot" by the second pair and "Jouez c Mirelot" by the third.
    s.replaceStrings = {{"!", "?"}, {"a ", "b "}, {"b", "c"}};
    // Spanish and German both end at the English entry: the first Spanish text is empty, which
    // hides the later "Juega", and German has no entry. The "!" then becomes "?".
    EXPECT_EQ(s.Resolve(SystemLanguage::Spanish), "Play Mirelot?") << "the first Spanish entry wins, empty or not";
    EXPECT_EQ(s.Resolve(SystemLanguage::German), "Play Mirelot?");
    EXPECT_EQ(s.Resolve(SystemLanguage::French), "Jouez c Mirelot") << "a later pair replaces an earlier one's result";

    // Applied to the label when created.
    engine::Application::SetSystemLanguage(SystemLanguage::French);
    auto* go = engine::GameObject::Create("Label");
    // Language and texts must be in place before activation, because that is when the label is
    // written. This component gets no replacement pairs, so the "a" survives.
    go->SetActive(false);
    auto* label = go->AddComponent<engine::Text>();
    auto* loc = go->AddComponent<fw::LocalizationString>();
    loc->mydata = s.mydata;
    go->SetActive(true);
    EXPECT_EQ(label->text, "Jouez a Mirelot");
    engine::Application::SetSystemLanguage(std::nullopt);

    // With the data unregistered and the root pointing at a folder that does not exist, nothing
    // supplies the game name. The placeholder then stays while the replacements still run. Since s
    // found the name earlier, this also shows that it is looked up again on a later Resolve.
    engine::Resources::Unregister(fw::BasicSetupData::assetPath);
    engine::Resources::SetAssetsRoot("/nonexistent-assets");
    engine::LogCapture logs;
    EXPECT_EQ(s.Resolve(SystemLanguage::English), "Play {GameName}?");
    EXPECT_TRUE(logs.Contains("GameNameData not found in Resources/BasicPackage"));
    engine::Resources::SetAssetsRoot("");
}

TEST_F(LayoutHelpersTest, AnimationEndSwitchesObjectsAndRemovesItself) {
    auto on = engine::GameObject::Create("On");
    on->SetActive(false);
    auto off = engine::GameObject::Create("Off");
    auto* go = engine::GameObject::Create("Animation");
    auto ctrl = std::make_shared<engine::AnimatorController>();
    // The event time is a fraction of the state, not seconds: 1.f on a 0.5 s state fires at 0.5 s,
    // within the 0.6 s stepped below. The event text is what ties the animation to AnimationEnd.
    ctrl->AddState("Play", 0.5f).AddEvent(1.f, "AnimationHasEnded");
    go->SetActive(false);
    go->AddComponent<engine::Animator>(ctrl);
    auto* end = go->AddComponent<fw::AnimationEnd>();
    end->turnOnOnEnd = {on};
    end->turnOffOnEnd = {off};
    go->SetActive(true);
    // The object is destroyed when the animation ends, so the raw pointer must not be used after
    // stepping. The handle turns false instead.
    engine::Handle<engine::GameObject> h(go);
    StepSeconds(0.6);
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());
    EXPECT_FALSE(h);
}

} // namespace
