/*
 * Draws small scenes through the SDL backend and checks single pixels of the returned frame. The
 * shared camera puts the world origin at pixel (100, 100) and makes a unit 100 pixels long, so the
 * sample points follow from positions and sizes in world units. A test makes its camera, adds its
 * objects, then calls Frame for the pixels.
 */
#include "engine/backend/sdl/SdlFrameRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

#include "support/HeadlessFixture.h"
#include "support/SdlTestWindow.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class SdlWorldDrawingTest : public test::SdlDrawingTest {
protected:
    static std::shared_ptr<Sprite> White(int w, int h) {
        return Sprite::Create("white", PixelBuffer(w, h, {255, 255, 255, 255}));
    }

    Camera* MakeCamera(Color background) {
        GameObject* go = GameObject::Create("Main Camera");
        go->tag = "MainCamera";
        go->transform()->SetPosition({0, 0, -10});
        auto* cam = go->AddComponent<Camera>();
        cam->orthographicSize = 1.0f; // 2 units over 200 pixels: 100 pixels a unit
        cam->backgroundColor = background;
        return cam;
    }
};

// Alpha is left out of the comparison, so the fourth value of the wanted colour has no effect.
void ExpectNear(Rgba8 got, Rgba8 want, int tolerance, const std::string& where) {
    EXPECT_NEAR(got.r, want.r, tolerance) << where;
    EXPECT_NEAR(got.g, want.g, tolerance) << where;
    EXPECT_NEAR(got.b, want.b, tolerance) << where;
}

TEST_F(SdlWorldDrawingTest, TintedSpriteCentreTakesTheTintOverTheCameraBackground) {
    MakeCamera(Color{0, 0, 1, 1});
    GameObject* go = GameObject::Create("sprite");
    auto* r = go->AddComponent<SpriteRenderer>(White(50, 50));
    r->color = Color{1.0f, 0.5f, 0.0f, 1.0f};
    const PixelBuffer f = Frame("tinted-sprite");
    // Half of 255 is 127.5, so the tolerance leaves room for rounding either way; the plain
    // background needs none.
    ExpectNear(f.At(100, 100), {255, 128, 0, 255}, 2, "centre");
    ExpectNear(f.At(10, 10), {0, 0, 255, 255}, 0, "corner");
    // 50 pixels at 100 a unit is half a unit: 50 pixels on a 100-pixels-a-unit screen.
    ExpectNear(f.At(100 + 22, 100), {255, 128, 0, 255}, 2, "inside the edge");
    ExpectNear(f.At(100 + 28, 100), {0, 0, 255, 255}, 0, "outside the edge");
}

TEST_F(SdlWorldDrawingTest, SortingOrderDecidesBeforeDepth) {
    MakeCamera(Color{0, 0, 0, 1});
    // Both squares cover pixels 60 to 140, so the centre shows the one on top. Red lies 15 units
    // from the camera and green 9, so depth alone would favour green.
    auto* back = GameObject::Create("back")->AddComponent<SpriteRenderer>(White(80, 80));
    back->color = Color{1, 0, 0, 1};
    back->sortingOrder = 1;
    back->transform()->SetPosition({0, 0, 5}); // farther, but sorted above
    auto* front = GameObject::Create("front")->AddComponent<SpriteRenderer>(White(80, 80));
    front->color = Color{0, 1, 0, 1};
    front->transform()->SetPosition({0, 0, -1});
    ExpectNear(Frame("sorting").At(100, 100), {255, 0, 0, 255}, 1, "higher order on top");
}

TEST_F(SdlWorldDrawingTest, FlippedSpriteMirrorsItsPixels) {
    MakeCamera(Color{0, 0, 0, 1});
    PixelBuffer p(32, 8);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) p.At(x, y) = x < 16 ? Rgba8{255, 0, 0, 255} : Rgba8{0, 255, 0, 255};
    auto* r = GameObject::Create("s")->AddComponent<SpriteRenderer>(Sprite::Create("halves", p, 32.0f)); // 1 unit wide
    r->flipX = true;
    const PixelBuffer f = Frame("flip");
    // The sprite spans x 50 to 150, so 70 falls in its left half and 130 in its right, well away
    // from the seam at 100.
    EXPECT_GT(f.At(70, 100).g, 200) << "green on the left once flipped";
    EXPECT_GT(f.At(130, 100).r, 200);
}

TEST_F(SdlWorldDrawingTest, TexturesOfDestroyedSpritesAreFreed) {
    MakeCamera(Color{0, 0, 0, 1});
    GameObject* go = GameObject::Create("s");
    go->AddComponent<SpriteRenderer>(White(10, 10));
    Frame("cache");
    EXPECT_EQ(window_->frameRenderer().textures().size(), 1u);
    Destroy(go);
    Step();
    // The sprite was passed as a temporary, so once its object is gone nothing in this test holds
    // it and the sweep can drop the texture.
    window_->frameRenderer().textures().Sweep();
    EXPECT_EQ(window_->frameRenderer().textures().size(), 0u);
}

TEST_F(SdlWorldDrawingTest, LinesRunFromTheirStartColourToTheirEndColourAtTheirWidth) {
    MakeCamera(Color{0, 0, 0, 1});
    auto* line = GameObject::Create("line")->AddComponent<LineRenderer>();
    line->SetPositions({{-0.8f, 0, 0}, {0.8f, 0, 0}});
    line->startWidth = line->endWidth = 0.2f; // 20 pixels
    line->startColor = Color{1, 0, 0, 1};
    line->endColor = Color{0, 0, 1, 1};
    const PixelBuffer f = Frame("line");
    // The line runs from x 20 to 180; these samples sit 5 pixels inside its ends, where one colour
    // still dominates.
    EXPECT_GT(f.At(25, 100).r, 200) << "red at the start";
    EXPECT_GT(f.At(175, 100).b, 200) << "blue at the end";
    // The band covers rows 90 to 110. Red and blue are mixed at the middle, hence their sum.
    EXPECT_GT(f.At(100, 92).r + f.At(100, 92).b, 200) << "inside the width";
    EXPECT_EQ(f.At(100, 85).r + f.At(100, 85).b, 0) << "outside the width";
}

TEST_F(SdlWorldDrawingTest, ParticlesShowAsDotsOfTheirColour) {
    MakeCamera(Color{0, 0, 0, 1});
    auto* ps = GameObject::Create("particles")->AddComponent<ParticleSystem>();
    // With no speed and no shape the particles stay at the origin, which is the centre pixel.
    ps->main.startSpeed = 0.f;
    ps->shape.enabled = false; // all from the emitter itself
    ps->main.startSize = 0.5f;
    ps->main.startColor = Color{0, 1, 0, 1};
    ps->Emit(3);
    const PixelBuffer f = Frame("particles");
    EXPECT_GT(f.At(100, 100).g, 150) << "a dot at the emitter";
    EXPECT_EQ(f.At(10, 10).g, 0);
}

} // namespace
} // namespace engine
