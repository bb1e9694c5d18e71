/*
 * Checks how an orthographic Camera converts between screen, viewport and world positions, where
 * its rays start and which camera counts as main. MakeCamera places a tagged camera on an object
 * of its own, and the conversion tests go one way and back to show that the two directions agree.
 * The test for main depends on the order in which the cameras are made, and runs a Step after
 * Destroy before looking again.
 */
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

#include "support/HeadlessFixture.h"

using namespace engine;

class CameraTest : public test::HeadlessTest {
protected:
    Camera* MakeCamera(Vector3 at, float size = 5.f, const char* tag = "MainCamera") {
        auto* go = GameObject::Create("Cam");
        go->tag = tag;
        go->transform()->SetPosition(at);
        auto* cam = go->AddComponent<Camera>();
        cam->orthographicSize = size;
        return cam;
    }
};

TEST_F(CameraTest, PortraitScreenMapsToWorldAndBack) {
    Screen::SetResolution(540, 960);
    Camera* cam = MakeCamera({2.f, -1.f, -10.f});
    EXPECT_FLOAT_EQ(cam->aspect(), 0.5625f);
    struct Case {
        Vector3 screen;
        Vector3 world;
    };
    // orthographicSize 5 is half the view's height, so half its width is 5 * 0.5625 = 2.8125 and
    // pixel (0, 0) lies at (2 - 2.8125, -1 - 5). Screen z is the distance in front of the camera:
    // 10 from z = -10 gives 0, and 5 gives -5.
    const Case cases[] = {
        {{270.f, 480.f, 10.f}, {2.f, -1.f, 0.f}},
        {{0.f, 0.f, 10.f}, {2.f - 2.8125f, -6.f, 0.f}},
        {{540.f, 960.f, 5.f}, {2.f + 2.8125f, 4.f, -5.f}},
    };
    for (const auto& c : cases) {
        Vector3 w = cam->ScreenToWorldPoint(c.screen);
        EXPECT_NEAR(w.x, c.world.x, 1e-4f);
        EXPECT_NEAR(w.y, c.world.y, 1e-4f);
        EXPECT_NEAR(w.z, c.world.z, 1e-4f);
        Vector3 back = cam->WorldToScreenPoint(w);
        EXPECT_NEAR(back.x, c.screen.x, 1e-3f);
        EXPECT_NEAR(back.y, c.screen.y, 1e-3f);
        EXPECT_NEAR(back.z, c.screen.z, 1e-4f);
    }
    Vector3 v = cam->WorldToViewportPoint({2.f, 4.f, 0.f});
    EXPECT_NEAR(v.x, 0.5f, 1e-5f);
    EXPECT_NEAR(v.y, 1.f, 1e-5f);
}

TEST_F(CameraTest, RotationAboutZIsHonoured) {
    Camera* cam = MakeCamera({0.f, 0.f, -10.f});
    cam->transform()->SetEulerAngles({0.f, 0.f, 90.f});
    // The top of the view now points to world -x.
    Vector3 w = cam->ViewportToWorldPoint({0.5f, 1.f, 10.f});
    EXPECT_NEAR(w.x, -5.f, 1e-4f);
    EXPECT_NEAR(w.y, 0.f, 1e-4f);
    Vector3 back = cam->WorldToViewportPoint(w);
    EXPECT_NEAR(back.x, 0.5f, 1e-5f);
    EXPECT_NEAR(back.y, 1.f, 1e-5f);
}

TEST_F(CameraTest, RayStartsAtTheNearPlaneLookingForward) {
    Camera* cam = MakeCamera({0.f, 0.f, -10.f});
    Ray r = cam->ScreenPointToRay({270.f, 480.f, 0.f});
    EXPECT_NEAR(r.origin.z, -10.f + cam->nearClipPlane, 1e-5f);
    EXPECT_EQ(r.direction, Vector3::forward());
}

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCamera) {
    MakeCamera({}, 5.f, "Untagged");
    Camera* first = MakeCamera({});
    Camera* second = MakeCamera({});
    EXPECT_EQ(Camera::main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    second->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    // Once enabled again, `first` would be main, so the nullptr below is due to its destruction.
    first->SetEnabled(true);
    Destroy(first->gameObject());
    Step();
    EXPECT_EQ(Camera::main(), nullptr);
}
