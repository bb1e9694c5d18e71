// The window's demo scene: drawn in a hidden software window it shows the aquarium, and its
// button counts presses and pops a bubble.
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/backend/sdl/ScreenCapture.h"
#include "engine/core/Loop.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/TextLabel.h"

#include "content/scenes/DemoScene.h"

#include "support/HeadlessFixture.h"
#include "support/SdlTestWindow.h"

#include <gtest/gtest.h>

namespace {

class DemoSceneTest : public engine::test::HeadlessTest {};

TEST_F(DemoSceneTest, DrawsTheAquariumInTheWindow) {
    auto window = engine::test::OpenTestWindow();
    ASSERT_TRUE(window);
    engine::Loop::SetBackend(window.get());
    content::DemoScene::RegisterAsStartScene();
    engine::SceneManager::LoadScene(std::string(content::DemoScene::kName));
    Step(3);
    const engine::PixelBuffer frame = engine::ScreenCapture(*window).Capture();
    engine::Loop::SetBackend(nullptr);
    ASSERT_EQ(frame.width, 540);
    ASSERT_EQ(frame.height, 960);
    engine::test::SaveFrame(frame, "demo");
    // Water, not the camera's plain background, fills the view.
    int distinct = 0;
    engine::Rgba8 last{};
    for (int y = 0; y < frame.height; y += 40) {
        const auto c = frame.At(frame.width / 2, y);
        if (!(c == last)) ++distinct;
        last = c;
    }
    EXPECT_GT(distinct, 10);
}

TEST_F(DemoSceneTest, TheButtonCountsPressesAndPopsABubble) {
    content::DemoScene::RegisterAsStartScene();
    engine::SceneManager::LoadScene(std::string(content::DemoScene::kName));
    Step();
    auto* label = engine::GameObject::Find("Label")->GetComponent<engine::TextLabel>();
    ASSERT_TRUE(label);
    // The button sits at the bottom middle of the portrait screen.
    for (int i = 0; i < 2; ++i) {
        engine::Input::InjectPointerDown(0, {270, 115});
        Step();
        engine::Input::InjectPointerUp(0, {270, 115});
        Step();
    }
    EXPECT_EQ(label->text, "Bubbles: 2");
    ASSERT_TRUE(engine::AudioSystem::nullOutput());
    EXPECT_EQ(engine::AudioSystem::nullOutput()->voices().size(), 2u);
    EXPECT_EQ(engine::AudioSystem::nullOutput()->voices().front().request.clipName, "Bubble");
}

TEST_F(DemoSceneTest, TheButtonDarkensWhilePressed) {
    auto window = engine::test::OpenTestWindow();
    ASSERT_TRUE(window);
    engine::Loop::SetBackend(window.get());
    content::DemoScene::RegisterAsStartScene();
    engine::SceneManager::LoadScene(std::string(content::DemoScene::kName));
    Step(2);
    // A spot on the button's face left of its label (rows from the top).
    auto spot = [&] { return engine::ScreenCapture(*window).Capture().At(135, 960 - 115); };
    const engine::Rgba8 normal = spot();
    engine::Input::InjectPointerDown(0, {135, 115});
    Step(10);
    const engine::Rgba8 pressed = spot();
    engine::Input::InjectPointerUp(0, {135, 115});
    Step(10);
    engine::Loop::SetBackend(nullptr);
    EXPECT_LT(pressed.r + 30, normal.r);
}

} // namespace
