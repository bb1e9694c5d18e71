// The window draws a frame over the last one only where the picture changed. Drawn that way,
// the main scene's frames must come out exactly as frames drawn whole.
#include "engine/backend/sdl/ScreenCapture.h"
#include "engine/backend/sdl/SdlFrameRenderer.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"

#include "game/Gacha/GashaponManager.h"
#include "game/Pet/AxolotlEvolution.h"

#include "content/scenes/MainScene.h"
#include "content/scenes/RegisterScenes.h"

#include "support/HeadlessFixture.h"
#include "support/SdlTestWindow.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using engine::PixelBuffer;

// Loads the main scene on in-memory preferences and fake platform services, so no stored progress
// from an earlier run can change the pictures. The scene comes last in SetUp, after the tutorial
// marks, the pet's type and age and the egg key are written, so it starts with that state already
// in place.
class PartialRedrawTest : public engine::test::WindowSceneTest {
protected:
    void SetUp() override {
        WindowSceneTest::SetUp();
        engine::PlayerPrefs::UseMemory();
        engine::platform::Platform::UseFakes();
        content::RegisterScenes();
        engine::PlayerPrefs::SetString("FIRST_TUTORIAL_", "DONE");
        engine::PlayerPrefs::SetInt("TutorialFinished", 1);
        // A child that has hatched, swimming about.
        game::AxolotlEvolution::SetAxolotlIdentifier(7);
        game::AxolotlEvolution::SetAge(static_cast<int>(game::eAxolotlAge::CHILD));
        engine::PlayerPrefs::SetInt(game::GashaponManager::getNewEggKey, 1);
        engine::SceneManager::LoadScene(content::MainScene::kBuildIndex);
    }

    // Adds up the rectangles of the last render: 10 x 20 and 5 x 4 give 220, and no rectangles
    // give 0. Overlapping rectangles would count twice, so comparing the sum with the window's
    // area relies on them being disjoint. The cast widens before the multiplication.
    long long DrawnArea() const {
        long long a = 0;
        for (const SDL_Rect& r : window->frameRenderer().lastDrawn()) a += static_cast<long long>(r.w) * r.h;
        return a;
    }
};

// Returns -1 when the sizes differ, which fails a comparison with 0 and keeps At() within both
// buffers.
int DifferentPixels(const PixelBuffer& a, const PixelBuffer& b) {
    if (a.width != b.width || a.height != b.height) return -1;
    int n = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            if (!(a.At(x, y) == b.At(x, y))) ++n;
    return n;
}

TEST_F(PartialRedrawTest, FramesDrawnInPartsEqualFramesDrawnWhole) {
    const long long whole = static_cast<long long>(window->pixelWidth()) * window->pixelHeight();
    int partial = 0;
    for (int frame = 1; frame <= 150; ++frame) {
        // Taps open and close things over the aquarium on the way: the food menu, the gift.
        if (frame == 40 || frame == 100) engine::Input::InjectPointerDown(0, {200.f, 80.f});
        // Two frames after the press, so frame 41 is checked with the pointer still down; frame 71
        // does the same for the second spot.
        if (frame == 42 || frame == 102) engine::Input::InjectPointerUp(0, {200.f, 80.f});
        if (frame == 70) engine::Input::InjectPointerDown(0, {60.f, 700.f});
        if (frame == 72) engine::Input::InjectPointerUp(0, {60.f, 700.f});
        Step();
        const long long drawn = DrawnArea();
        // Counted before the forced redraw below, which would otherwise hide how the step itself
        // was drawn.
        if (drawn > 0 && drawn < whole) ++partial;
        if (frame % 5 != 0 && frame != 41 && frame != 71) continue;
        const PixelBuffer inParts = engine::ScreenCapture(*window).Capture();
        // The partial picture must be captured before this, because the next Render replaces it.
        // No Step comes in between, so both pictures show the same moment of the scene.
        window->ForgetFrame();
        window->Render();
        ASSERT_EQ(DrawnArea(), whole);
        const PixelBuffer drawnWhole = engine::ScreenCapture(*window).Capture();
        ASSERT_EQ(DifferentPixels(inParts, drawnWhole), 0) << "frame " << frame;
    }
    // Without this count the test would also pass if every frame were drawn whole, comparing like
    // with like.
    EXPECT_GT(partial, 20) << "the moving aquarium is drawn in parts";
}

} // namespace
