/*
 * Opens hidden software-rendered windows and checks their size, their drawn frames, the notices
 * that window events cause and the ways to capture a picture. Direct captures read a frame after
 * Render. The capture service instead queues callbacks, which are answered when a Step of the loop
 * draws the next frame, so the window must first be set as the loop's backend. Capture rectangles
 * count y from the bottom, while picture rows count from the top.
 */
#include "engine/backend/sdl/SdlFrameRenderer.h"
#include "engine/backend/sdl/SdlScreenCaptureService.h"
#include "engine/core/Loop.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"

#include "support/HeadlessFixture.h"
#include "support/SdlTestWindow.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <optional>

namespace engine {
namespace {

// Keeps the notices in order of arrival, so a test can check both their sequence and that none
// came twice.
class NoticeRecorder : public MonoBehaviour {
public:
    std::vector<std::string> notices;

protected:
    void OnApplicationPause(bool paused) override { notices.push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { notices.push_back(focused ? "focus" : "blur"); }
    void OnApplicationQuit() override { notices.push_back("quit"); }
};

class SdlWindowTest : public test::HeadlessTest {};

TEST_F(SdlWindowTest, OpensAtThePortraitSizeAndReportsItToTheScreen) {
    auto w = test::OpenTestWindow();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->pixelWidth(), 540);
    EXPECT_EQ(w->pixelHeight(), 960);
    // Opening alone must update Screen; no Step has run yet.
    EXPECT_EQ(Screen::width(), 540);
    EXPECT_EQ(Screen::height(), 960);
}

TEST_F(SdlWindowTest, DrawsTheClearColourIntoTheCapturedFrame) {
    auto w = test::OpenTestWindow(64, 48);
    ASSERT_TRUE(w);
    // The test puts nothing in the scene, so the fallback colour is what fills the frame.
    w->frameRenderer().fallbackBackground = Color{1.0f, 0.0f, 0.0f, 1.0f};
    w->Render();
    const PixelBuffer frame = ScreenCapture(*w).Capture();
    ASSERT_EQ(frame.width, 64);
    ASSERT_EQ(frame.height, 48);
    EXPECT_EQ(frame.At(10, 10), (Rgba8{255, 0, 0, 255}));
    EXPECT_FALSE(ScreenCapture(*w).CapturePng().empty());
}

TEST_F(SdlWindowTest, WindowEventsBecomeTheLoopsNotices) {
    auto w = test::OpenTestWindow(64, 64);
    ASSERT_TRUE(w);
    auto* rec = GameObject::Create("rec")->AddComponent<NoticeRecorder>();
    auto send = [&](Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        w->HandleEvent(e);
    };
    send(SDL_WINDOWEVENT_MINIMIZED);
    send(SDL_WINDOWEVENT_MINIMIZED); // once only
    send(SDL_WINDOWEVENT_RESTORED);
    send(SDL_WINDOWEVENT_FOCUS_LOST);
    send(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_EQ(rec->notices, (std::vector<std::string>{"pause", "resume", "blur", "focus"}));

    Loop::SetBackend(w.get());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Unlike the events above, this one goes through SDL's own queue, so it arrives only if the
    // Step polls the window as the loop's backend.
    SDL_PushEvent(&quit);
    Step();
    EXPECT_TRUE(Loop::hasQuit());
    EXPECT_EQ(rec->notices.back(), "quit");
}

struct ClampCase {
    const char* name;
    Rect rect;
    ScreenCapture::Area expected;
};

// The edges are rounded, not the size, and the row is the frame height minus the top edge. For the
// fractional case, x runs from 1.5 to 3.5 and becomes 2 to 4; y runs from 2.4 to 4.4 and becomes 2
// to 4, so the first row is 50 - 4 = 46. The thin case rounds 10.1 and 10.3 both to 10 and is left
// with no width.
TEST(ScreenCaptureClamp, ClampsToTheFrameAndFlipsRows) {
    const ClampCase cases[] = {
        {"whole", {0, 0, 100, 50}, {0, 0, 100, 50}},
        {"bottom-left corner", {0, 0, 10, 10}, {0, 40, 10, 10}},
        {"top-right overhang", {90, 45, 20, 20}, {90, 0, 10, 5}},
        {"negative origin", {-5, -5, 10, 10}, {0, 45, 5, 5}},
        {"fractional edges round", {1.5f, 2.4f, 2.0f, 2.0f}, {2, 46, 2, 2}},
        {"empty", {10, 10, 0, 5}, {}},
        {"thinner than half a pixel", {10.1f, 10, 0.2f, 5}, {}},
        {"negative size counts from the other edge", {10, 10, -5, 5}, {5, 35, 5, 5}},
        {"off the frame", {200, 10, 5, 5}, {}},
        {"below the frame", {10, -20, 5, 5}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ScreenCapture::ClampToFrame(c.rect, 100, 50), c.expected) << c.name;
    }
}

TEST_F(SdlWindowTest, CapturesAClampedRectangleAndNothingForAnEmptyOne) {
    auto w = test::OpenTestWindow(40, 30);
    ASSERT_TRUE(w);
    w->Render();
    ScreenCapture capture(*w);
    // In a 40 by 30 frame, only x 30 to 40 and y 20 to 30 remain of this rectangle.
    const PixelBuffer part = capture.Capture(Rect{30, 20, 50, 50});
    EXPECT_EQ(part.width, 10);
    EXPECT_EQ(part.height, 10);
    EXPECT_TRUE(capture.Capture(Rect{5, 5, 0, 0}).Empty());
    EXPECT_TRUE(capture.CapturePng(Rect{5, 5, 0, 0}).empty());
}

TEST_F(SdlWindowTest, TheCaptureServiceAnswersAtTheEndOfTheNextDrawnFrame) {
    auto w = test::OpenTestWindow(40, 30);
    ASSERT_TRUE(w);
    w->frameRenderer().fallbackBackground = Color{0, 1, 0, 1};
    Loop::SetBackend(w.get());
    auto service = w->captureService();
    ASSERT_TRUE(service->IsAvailable());
    // The callbacks write to these locals by reference, so every request must be answered before
    // the test returns.
    std::optional<PixelBuffer> whole, part, empty;
    int answers = 0;
    service->CaptureScreen([&](std::optional<PixelBuffer> p) {
        whole = std::move(p);
        ++answers;
    });
    service->CaptureArea(Rect{30, 20, 50, 50}, [&](std::optional<PixelBuffer> p) {
        part = std::move(p);
        ++answers;
    });
    service->CaptureArea(Rect{5, 5, 0, 0}, [&](std::optional<PixelBuffer> p) {
        empty = std::move(p);
        ++answers;
    });
    EXPECT_EQ(answers, 0) << "nothing before the frame is drawn";
    Step();
    EXPECT_EQ(answers, 3);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->width, 40);
    EXPECT_EQ(whole->At(3, 3), (Rgba8{0, 255, 0, 255}));
    ASSERT_TRUE(part);
    EXPECT_EQ(part->width, 10);
    EXPECT_EQ(part->height, 10);
    // The empty area still gets its callback, counted in the three answers, but with no picture in
    // it.
    EXPECT_FALSE(empty);

    service->CaptureScreen([&](std::optional<PixelBuffer> p) {
        whole = std::move(p);
        ++answers;
    });
    // The loop must let go of the window before it is destroyed, or it would keep a dangling
    // backend pointer.
    Loop::SetBackend(nullptr);
    w.reset(); // the window closes with a request waiting
    EXPECT_FALSE(service->IsAvailable());
    // By the end of this drain, the waiting request must have been answered rather than dropped.
    MainThreadQueue::Drain();
    EXPECT_EQ(answers, 4);
    // whole still held the green frame from before, so being empty now shows that the last
    // callback delivered no picture.
    EXPECT_FALSE(whole);
}

} // namespace
} // namespace engine
