// The camera over the tank: a drag on the water pans it across the tank, never past its walls,
// in a portrait window and in a wide one.
#include "engine/core/Screen.h"

#include "game/Camera/CameraDrag.h"

#include "support/MainSceneFixture.h"

#include <cmath>

namespace {

using engine::Vector2;

class MainSceneCameraTest : public engine::test::MainSceneFixture {
protected:
    void SetUp() override {
        MainSceneFixture::SetUp();
        FinishedFirstTutorial();
    }

    // A finger drags across the water from `from` by `dx` pixels in small moves, then lifts.
    void DragWater(Vector2 from, float dx) {
        Press(from);
        Step();
        const int moves = 20;
        for (int i = 1; i <= moves; ++i) {
            engine::Input::InjectPointerMove(0, {from.x + dx * static_cast<float>(i) / moves, from.y});
            Step();
        }
        Lift({from.x + dx, from.y});
        StepSeconds(1);
    }

    static float CameraX() { return engine::Camera::main()->transform()->position().x; }
    static float CameraY() { return engine::Camera::main()->transform()->position().y; }
    // A point of open water: above the pet, below the heads-up display.
    static Vector2 Water() {
        return {static_cast<float>(engine::Screen::width()) * 0.2f,
                static_cast<float>(engine::Screen::height()) * 0.62f};
    }
};

TEST_F(MainSceneCameraTest, DragPansAcrossTheTankAndStopsAtItsWalls) {
    ThroughTheSplash();
    ASSERT_TRUE(game::CameraDrag::instance);
    EXPECT_FLOAT_EQ(CameraX(), 0.f);

    // Dragging the water to the left shows more of the tank to the right.
    DragWater(Water(), -60.f);
    EXPECT_GT(CameraX(), 0.3f);

    const float wall = game::CameraDrag::instance->ClampX();
    EXPECT_GT(wall, 1.f);
    for (int i = 0; i < 6; ++i) DragWater({400.f, Water().y}, -300.f);
    EXPECT_NEAR(CameraX(), wall, 1e-4f);
    for (int i = 0; i < 12; ++i) DragWater({100.f, Water().y}, 300.f);
    EXPECT_NEAR(CameraX(), -wall, 1e-4f);
    EXPECT_FLOAT_EQ(CameraY(), 0.f);
}

TEST_F(MainSceneCameraTest, ViewWiderThanTheTankStaysCentred) {
    engine::Screen::SetResolution(1920, 1080);
    ThroughTheSplash();
    DragWater(Water(), 1.f);
    EXPECT_FLOAT_EQ(CameraX(), 0.f);
    DragWater(Water(), -400.f);
    EXPECT_FLOAT_EQ(CameraX(), 0.f);
    EXPECT_FLOAT_EQ(CameraY(), 0.f);
    // The drag surface's own events, one pixel and a fling: the room's clamp holds the centre.
    auto* drag = game::CameraDrag::instance.Get();
    EXPECT_FLOAT_EQ(drag->ClampX(), 0.f);
    drag->PointerDown({500.f, 500.f, 0.f});
    drag->Drag({501.f, 500.f, 0.f});
    drag->Drag({900.f, 300.f, 0.f});
    drag->PointerUp();
    StepSeconds(1);
    EXPECT_FLOAT_EQ(CameraX(), 0.f);
    EXPECT_FLOAT_EQ(CameraY(), 0.f);
}

} // namespace
