// The aquarium as the window draws it: the pet and the care buttons show where the layout puts
// them. Each check hides one thing and compares the frames there and elsewhere.
#include "content/scenes/MainScene.h"
#include "content/scenes/MainSceneLayout.h"
#include "content/scenes/RegisterScenes.h"
#include "content/scenes/SplashScene.h"
#include "engine/backend/sdl/ScreenCapture.h"
#include "engine/core/Loop.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "support/HeadlessFixture.h"
#include "support/SdlTestWindow.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

using engine::GameObject;
using engine::PixelBuffer;
using engine::Vector2;

class MainSceneDrawingTest : public engine::test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        window = engine::test::OpenTestWindow();
        ASSERT_TRUE(window);
        engine::Loop::SetBackend(window.get());
        content::RegisterScenes(content::SplashLoader::Game);
        engine::SceneManager::LoadScene(content::SplashScene::kBuildIndex);
        ASSERT_TRUE(StepUntil([] { return GameObject::Find("SplashCanvas/SplashImage/TapToContinue") != nullptr; }, 300));
        engine::Input::InjectPointerDown(0, {270.f, 120.f});
        Step();
        engine::Input::InjectPointerUp(0, {270.f, 120.f});
        ASSERT_TRUE(StepUntil([] { return GameObject::Find("SplashCanvas") == nullptr &&
                                          engine::SceneManager::sceneCount() == 1; }, 300));
        Step(3);
    }

    void TearDown() override {
        engine::Loop::SetBackend(nullptr);
        window.reset();
        HeadlessTest::TearDown();
    }

    PixelBuffer Capture(const std::string& name) {
        Step();
        PixelBuffer frame = engine::ScreenCapture(*window).Capture();
        engine::test::SaveFrame(frame, name);
        return frame;
    }

    // Summed channel differences of the two frames around a screen point (y up).
    static int DifferenceAround(const PixelBuffer& a, const PixelBuffer& b, Vector2 at, int radius = 12) {
        int sum = 0;
        const int cx = static_cast<int>(at.x), cy = a.height - 1 - static_cast<int>(at.y);
        for (int y = cy - radius; y <= cy + radius; y += 3)
            for (int x = cx - radius; x <= cx + radius; x += 3) {
                if (x < 0 || y < 0 || x >= a.width || y >= a.height) continue;
                const auto p = a.At(x, y), q = b.At(x, y);
                sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
            }
        return sum;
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
        EXPECT_EQ(DifferenceAround(shown, hidden, away), 0);
    }

    std::unique_ptr<engine::SdlWindow> window;
};

TEST_F(MainSceneDrawingTest, ThePetIsDrawnWhereTheLayoutPutsIt) {
    const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(content::layout::kPetPosition);
    ExpectDrawnAt("Axolotl/Model", {p.x, p.y}, {p.x, p.y + 330.f});
}

TEST_F(MainSceneDrawingTest, CareButtonsAreDrawnInTheirRowAlongTheBottom) {
    namespace L = content::layout;
    const char* names[] = {"LoveButton", "FoodButton", "ShowerButton", "SleepButton"};
    for (int i = 0; i < 4; ++i) {
        // At the reference size the canvas is the screen.
        const Vector2 at{270.f + L::CareButtonX(i, 4), L::kCareButtonBottom + L::kCareButtonSize / 2};
        ExpectDrawnAt(std::string("HUD/MainUI/LowerButtons/") + names[i], at, {at.x, at.y + 300.f});
    }
}

TEST_F(MainSceneDrawingTest, TheTutorialTextBoxAndTheFoodMenuShowWhereTheLayoutPutsThem) {
    namespace L = content::layout;
    ASSERT_TRUE(StepUntil([] { return GameObject::Find("TutorialCanvas/FirstTutorial/PopUp/Dialog") != nullptr; }, 60));
    // Anchored to the top middle, hanging down from its anchor.
    const Vector2 box{270.f + L::kTutorialDialog.position.x,
                      960.f + L::kTutorialDialog.position.y - L::kTutorialDialog.size.y / 2.f};
    ExpectDrawnAt("TutorialCanvas/FirstTutorial/PopUp/Dialog", {box.x - 150.f, box.y}, {box.x - 150.f, box.y - 300.f});

    GameObject* menu = GameObject::Find("HUD/MainUI")->transform()->Find("FoodMenu")->gameObject();
    menu->SetActive(true);
    for (int i = 0; i < L::kFoodSlots; ++i) {
        const Vector2 slot{270.f + L::FoodSlotX(i), L::kFoodSlotBottom + L::kFoodSlotSize / 2.f};
        ExpectDrawnAt("HUD/MainUI/FoodMenu", slot, {slot.x, slot.y + 300.f});
    }
}

} // namespace
