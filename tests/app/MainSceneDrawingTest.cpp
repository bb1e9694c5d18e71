// The aquarium as the window draws it: the pet and the care buttons show where the layout puts
// them. Each check hides one thing and compares the frames there and elsewhere.
#include "engine/backend/sdl/ScreenCapture.h"
#include "engine/core/Loop.h"
#include "engine/core/SystemLanguage.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"

#include "game/Text/LanguageWizard.h"
#include "game/Tutorial/FirstTutorial.h"

#include "content/scenes/MainScene.h"
#include "content/scenes/MainSceneLayout.h"
#include "content/scenes/RegisterScenes.h"
#include "content/scenes/SplashScene.h"

#include "support/GameLanguages.h"
#include "support/HeadlessFixture.h"
#include "support/SdlTestWindow.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using engine::GameObject;
using engine::PixelBuffer;
using engine::Vector2;
using engine::test::DifferenceAround;

// Every test begins in the main scene, reached as a player would by tapping through the splash.
// The helpers then find out what an object draws by capturing the window with it active and
// inactive.
class MainSceneDrawingTest : public engine::test::WindowSceneTest {
protected:
    void SetUp() override {
        WindowSceneTest::SetUp();
        content::RegisterScenes(content::SplashLoader::Game);
        engine::SceneManager::LoadScene(content::SplashScene::kBuildIndex);
        ASSERT_TRUE(
            StepUntil([] { return GameObject::Find("SplashCanvas/SplashImage/TapToContinue") != nullptr; }, 300));
        engine::Input::InjectPointerDown(0, {270.f, 120.f});
        Step();
        engine::Input::InjectPointerUp(0, {270.f, 120.f});
        // The canvas going away is not enough: the scene count must also be back to one, so that
        // no test starts while two scenes are loaded.
        ASSERT_TRUE(StepUntil(
            [] { return GameObject::Find("SplashCanvas") == nullptr && engine::SceneManager::sceneCount() == 1; },
            300));
        Step(3);
    }

    // The frame with and without the object: it is drawn at `at` and nowhere near `away`.
    void ExpectDrawnAt(const std::string& path, Vector2 at, Vector2 away) {
        SCOPED_TRACE(path);
        GameObject* go = GameObject::Find(path);
        ASSERT_NE(go, nullptr);
        const PixelBuffer shown = Capture("main");
        go->SetActive(false);
        const PixelBuffer hidden = Capture("main-without");
        go->SetActive(true);
        EXPECT_GT(DifferenceAround(shown, hidden, at), 2000);
        // The far spot must match exactly, so callers have to pick a place where nothing else
        // moves between the two captures.
        EXPECT_EQ(DifferenceAround(shown, hidden, away), 0);
    }

    // The box around the pixels that differ between the frames (screen pixels, y up); empty
    // (width < 0) when none do.
    static engine::Rect Changed(const PixelBuffer& a, const PixelBuffer& b) {
        // The box starts inside out, so the first changed pixel sets all four edges. If none
        // changes, x1 stays -1, which is the test for an empty result below.
        int x0 = a.width, y0 = a.height, x1 = -1, y1 = -1;
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x) {
                const auto p = a.At(x, y), q = b.At(x, y);
                // Adds up the change in the three channels and ignores small ones: 10, 10 and 9
                // make 29 and are skipped, while 10, 10 and 10 count.
                if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) < 30) continue;
                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
        if (x1 < 0) return engine::Rect(0, 0, -1, -1);
        // Rows count from the top but the result has y up, so the lowest changed row gives y. In a
        // frame 960 high, rows 100 to 199 give y = 960 - 1 - 199 = 760 and a height of 100.
        return engine::Rect(static_cast<float>(x0), static_cast<float>(a.height - 1 - y1),
                            static_cast<float>(x1 - x0 + 1), static_cast<float>(y1 - y0 + 1));
    }

    // What the object adds to the frame, with time stopped so nothing else moves meanwhile.
    engine::Rect DrawnBox(GameObject* go, const std::string& name) {
        // The old scale is kept and put back, since the steps that follow need time to run. The
        // object must exist, and it is left active whatever it was before.
        const float scale = engine::Time::timeScale();
        engine::Time::SetTimeScale(0.f);
        const PixelBuffer shown = Capture(name);
        go->SetActive(false);
        const PixelBuffer hidden = Capture(name + "-without");
        go->SetActive(true);
        engine::Time::SetTimeScale(scale);
        return Changed(shown, hidden);
    }

    // Press and release get a frame each, so the game sees the pointer held down before it goes
    // up.
    void TapAt(Vector2 p) {
        engine::Input::InjectPointerDown(0, p);
        Step();
        engine::Input::InjectPointerUp(0, p);
        Step();
    }
};

TEST_F(MainSceneDrawingTest, DraggedFoodIsDrawnUnderThePointer) {
    // Reached through its parent's transform while it may still be inactive; the search by full
    // path comes only after it is switched on.
    GameObject* menu = GameObject::Find("HUD/MainUI")->transform()->Find("FoodMenu")->gameObject();
    menu->SetActive(true);
    Step();
    GameObject* food = GameObject::Find("HUD/MainUI/FoodMenu/Food0");
    ASSERT_NE(food, nullptr);
    const Vector2 from = static_cast<engine::RectTransform*>(food->transform())->worldRect().center();
    const Vector2 to{300.f, 520.f};
    engine::Input::InjectPointerDown(0, from);
    Step();
    // Moves a tenth of the way each frame, so the game sees a drag and not a jump; k = 5 is
    // halfway.
    for (int k = 1; k <= 10; ++k) {
        engine::Input::InjectPointerMove(0, from + (to - from) * (static_cast<float>(k) / 10.f));
        Step();
    }
    // Measured while the pointer is still down, because letting go would end the drag.
    const engine::Rect drawn = DrawnBox(food, "food-drag");
    engine::Input::InjectPointerUp(0, to);
    Step();
    ASSERT_GT(drawn.width, 0.f);
    EXPECT_TRUE(drawn.Contains(to)) << drawn.x << "," << drawn.y << " " << drawn.width << "x" << drawn.height;
}

TEST_F(MainSceneDrawingTest, TheTutorialHandPointsAtTheButtonOfEachCareStep) {
    namespace L = content::layout;
    // Through the two welcome lines to the petting step.
    ASSERT_TRUE(StepUntil([] { return GameObject::Find("TutorialCanvas/FirstTutorial/PopUp/Dialog") != nullptr; }, 60));
    // Worked out once, so the taps below do not need the dialog to exist still.
    const Vector2 box =
        static_cast<engine::RectTransform*>(GameObject::Find("TutorialCanvas/FirstTutorial/PopUp/Dialog")->transform())
            ->worldRect()
            .center();
    for (int i = 0; i < 4; ++i) {
        TapAt(box);
        StepSeconds(0.7);
    }
    ASSERT_TRUE(game::FirstTutorial::instance);
    GameObject* hand = game::FirstTutorial::instance->tutorialHand.Get();
    ASSERT_NE(hand, nullptr);
    // The hand exists before it is shown. Measuring it earlier would switch it on by hand and
    // prove nothing.
    ASSERT_TRUE(StepUntil([hand] { return hand->activeInHierarchy(); }, 120));
    const engine::Rect drawn = DrawnBox(hand, "hint-hand");
    ASSERT_GT(drawn.width, 0.f);
    // The hand stands on the love button: its fingertip reaches the button and it is centred over it.
    const float buttonX = 270.f + L::CareButtonX(0, 4), buttonTop = L::kCareButtonBottom + L::kCareButtonSize;
    EXPECT_NEAR(drawn.center().x, buttonX, L::kCareButtonSize * 0.3f);
    // y grows upwards, so drawn.y is the hand's lowest edge. With the next check it makes the hand
    // straddle the button's top edge, give or take 4 pixels.
    EXPECT_LE(drawn.y, buttonTop + 4.f) << "the fingertip touches the button";
    EXPECT_GT(drawn.y + drawn.height, buttonTop) << "the hand stands above it";
}

// The labels of the interface keep their ink inside their boxes in every language.
TEST_F(MainSceneDrawingTest, LabelsKeepTheirInkInsideTheirBoxesInEveryLanguage) {
    using engine::SystemLanguage;
    const auto& languages = engine::test::kGameLanguages;
    const char* labels[] = {"HUD/MainUI/UpperButtons/EvolveButton/Label",
                            "TutorialCanvas/FirstTutorial/PopUp/Dialog/Next/Label"};
    // The second label belongs to the tutorial dialog, which has to be up before the loop looks
    // for it.
    ASSERT_TRUE(StepUntil(
        [] { return GameObject::Find("TutorialCanvas/FirstTutorial/PopUp/Dialog/Next/Label") != nullptr; }, 60));
    for (SystemLanguage language : languages) {
        game::LanguageWizard::SetLanguage(language);
        Step(2);
        for (const char* path : labels) {
            SCOPED_TRACE(std::string(engine::ToString(language)) + " " + path);
            // Looked up afresh each time, so no pointer is held across a change of language.
            GameObject* go = GameObject::Find(path);
            ASSERT_NE(go, nullptr);
            const engine::Rect box = static_cast<engine::RectTransform*>(go->transform())->worldRect();
            const engine::Rect ink = DrawnBox(go, "label");
            ASSERT_GT(ink.width, 0.f) << "drawn";
            const float slack = 3.f; // the outline
            EXPECT_GE(ink.x, box.x - slack);
            EXPECT_GE(ink.y, box.y - slack);
            EXPECT_LE(ink.x + ink.width, box.x + box.width + slack);
            EXPECT_LE(ink.y + ink.height, box.y + box.height + slack);
        }
    }
    // The language was set through a static call, so English is put back instead of the last one
    // tried.
    game::LanguageWizard::SetLanguage(SystemLanguage::English);
}

TEST_F(MainSceneDrawingTest, TheTutorialTextBoxLeavesThePetInView) {
    ASSERT_TRUE(StepUntil([] { return GameObject::Find("TutorialCanvas/FirstTutorial/PopUp/Dialog") != nullptr; }, 60));
    Step(30);
    GameObject* dialog = GameObject::Find("TutorialCanvas/FirstTutorial/PopUp/Dialog");
    const engine::Rect box = DrawnBox(dialog, "dialog");
    const engine::Rect pet = DrawnBox(GameObject::Find("Axolotl/Model"), "pet");
    // An empty box is 0, 0, -1, -1, so a pet that was not drawn would have its top at -1 and pass
    // the comparison below. These checks rule that out.
    ASSERT_GT(box.width, 0.f);
    ASSERT_GT(pet.width, 0.f);
    // Screen y grows upwards: the whole pet is below the box.
    EXPECT_LE(pet.y + pet.height, box.y + 2.f);
}

TEST_F(MainSceneDrawingTest, ThePetIsDrawnWhereTheLayoutPutsIt) {
    const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(content::layout::kPetPosition);
    // The layout gives a world position, which the camera turns into screen pixels. The spot 330
    // pixels higher must not change, which also limits how far up the pet may reach.
    ExpectDrawnAt("Axolotl/Model", {p.x, p.y}, {p.x, p.y + 330.f});
}

TEST_F(MainSceneDrawingTest, CareButtonsAreDrawnInTheirRowAlongTheBottom) {
    namespace L = content::layout;
    const char* names[] = {"LoveButton", "FoodButton", "ShowerButton", "SleepButton"};
    for (int i = 0; i < 4; ++i) {
        // At the reference size the canvas is the screen.
        const Vector2 at{270.f + L::CareButtonX(i, 4), L::kCareButtonBottom + L::kCareButtonSize / 2};
        // Both spots share a column: the button's centre, and a point 300 pixels above it that
        // hiding the button must not touch.
        ExpectDrawnAt(std::string("HUD/MainUI/LowerButtons/") + names[i], at, {at.x, at.y + 300.f});
    }
}

TEST_F(MainSceneDrawingTest, TheTutorialTextBoxAndTheFoodMenuShowWhereTheLayoutPutsThem) {
    namespace L = content::layout;
    ASSERT_TRUE(StepUntil([] { return GameObject::Find("TutorialCanvas/FirstTutorial/PopUp/Dialog") != nullptr; }, 60));
    // Anchored to the top middle, hanging down from its anchor.
    const Vector2 box{270.f + L::kTutorialDialog.position.x,
                      960.f + L::kTutorialDialog.position.y - L::kTutorialDialog.size.y / 2.f};
    // The dialog hangs from the top edge at 960, so one 200 high placed at -100 would have its
    // centre at 960 - 100 - 100 = 760.
    ExpectDrawnAt("TutorialCanvas/FirstTutorial/PopUp/Dialog", {box.x - 150.f, box.y}, {box.x - 150.f, box.y - 300.f});

    GameObject* menu = GameObject::Find("HUD/MainUI")->transform()->Find("FoodMenu")->gameObject();
    menu->SetActive(true);
    for (int i = 0; i < L::kFoodSlots; ++i) {
        const Vector2 slot{270.f + L::FoodSlotX(i), L::kFoodSlotBottom + L::kFoodSlotSize / 2.f};
        // Hides the whole menu each time and looks at one slot's centre, so every slot must have
        // something drawn there.
        ExpectDrawnAt("HUD/MainUI/FoodMenu", slot, {slot.x, slot.y + 300.f});
    }
}

} // namespace
