// Screenshots and sharing: the captured area, the share text by kind, the reward, and the
// desktop share point writing the picture into the data folder.
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/platform/DesktopShare.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CreateUIObject.h"
#include "engine/ui/RectTransform.h"

#include "game/Currency/Inventory.h"
#include "game/Share/AxolScreenShare.h"
#include "game/Share/ScreenTaker.h"
#include "game/Share/SocialShareState.h"
#include "game/Text/LanguageWizard.h"

#include "support/HeadlessFixture.h"
#include "support/ScratchDir.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace game {
namespace {

using engine::GameObject;
using engine::Vector2;

// Puts the screenshot taker and the share component on one object in front of a fake 540 by 960
// screen. The fakes record captured areas and shared content, so no real screen or share dialog is
// needed.
class Share : public engine::test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        engine::Screen::SetResolution(540, 960);
        // The alpha of 40 is deliberate: it shows whether a capture kept the screen's alpha or
        // made the picture opaque.
        fakes().screenCapture->screen = engine::PixelBuffer(540, 960, engine::Rgba8{10, 20, 30, 40});
        GameObject* go = GameObject::Create("ScreenShare");
        taker = go->AddComponent<ScreenTaker>();
        share = go->AddComponent<AxolScreenShare>();
        Step();
    }

    // A rectangle on an overlay canvas, whose units are pixels.
    engine::RectTransform* Area(Vector2 min, Vector2 size) {
        GameObject* canvas = engine::CreateUIObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        GameObject* go = engine::CreateUIObject("Area", canvas->transform());
        auto* rt = static_cast<engine::RectTransform*>(go->transform());
        // With anchors and pivot in the lower left corner, anchoredPosition is the rectangle's
        // lower corner and sizeDelta its full size. Position (100, 200) with size (300, 400)
        // covers x 100 to 400 and y 200 to 600.
        rt->anchorMin = rt->anchorMax = rt->pivot = {0.f, 0.f};
        rt->anchoredPosition = min;
        rt->sizeDelta = size;
        return rt;
    }

    ScreenTaker* taker = nullptr;
    AxolScreenShare* share = nullptr;
};

TEST_F(Share, ARectangleIsReadFromItsLowerCornerWithItsSizeRoundedHalfToEven) {
    struct Case {
        Vector2 min, max;
        int width, height;
    };
    // Halves go to the even neighbour: 400.5 - 100 = 300.5 becomes 300, while 401.5 - 100 = 301.5
    // becomes 302. Plain rounding up would give 301 for the first. The last case swaps the corners
    // and must give the same area as the first.
    for (const Case& c : {Case{{100, 200}, {400, 600}, 300, 400}, Case{{100, 200}, {400.5f, 600}, 300, 400},
                          Case{{100, 200}, {401.5f, 600}, 302, 400}, Case{{400, 600}, {100, 200}, 300, 400}}) {
        // The fake keeps adding to this list, so it is emptied for each case to let the count of
        // one hold.
        fakes().screenCapture->areas.clear();
        std::optional<engine::PixelBuffer> picture;
        // The callback has run by the time CaptureRect returns: the picture is checked below
        // without stepping a frame.
        taker->CaptureRect(
            c.min, c.max, [&](std::optional<engine::PixelBuffer> p) { picture = std::move(p); }, TextureFormat::RGB24);
        ASSERT_EQ(fakes().screenCapture->areas.size(), 1u);
        const engine::Rect area = fakes().screenCapture->areas[0];
        EXPECT_FLOAT_EQ(area.x, 100.f);
        EXPECT_FLOAT_EQ(area.y, 200.f);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->width, c.width);
        EXPECT_EQ(picture->height, c.height);
        EXPECT_EQ(picture->At(0, 0).a, 255); // 24-bit colour: opaque
    }
}

TEST_F(Share, AnInterfaceRectangleOfAnOverlayCanvasIsCapturedWhereItIsDrawn) {
    std::optional<engine::PixelBuffer> picture;
    taker->CaptureRect(
        Area({100, 200}, {300, 400}), [&](std::optional<engine::PixelBuffer> p) { picture = std::move(p); },
        TextureFormat::RGBA32);
    ASSERT_EQ(fakes().screenCapture->areas.size(), 1u);
    EXPECT_EQ(fakes().screenCapture->areas[0], engine::Rect(100, 200, 300, 400));
    ASSERT_TRUE(picture);
    // RGBA32 keeps the fake screen's alpha of 40, where RGB24 gives 255.
    EXPECT_EQ(picture->At(0, 0).a, 40);
}

TEST_F(Share, ACaptureOffTheScreenIsClampedAndAnEmptyOneGivesNothing) {
    std::optional<engine::PixelBuffer> picture;
    taker->CaptureRect(
        Vector2{500, 900}, Vector2{700, 1100}, [&](std::optional<engine::PixelBuffer> p) { picture = std::move(p); },
        TextureFormat::RGB24);
    ASSERT_TRUE(picture);
    // The request spans x 500 to 700 and y 900 to 1100. Cut at the 540 by 960 screen, 540 - 500 =
    // 40 and 960 - 900 = 60 pixels remain.
    EXPECT_EQ(picture->width, 40);
    EXPECT_EQ(picture->height, 60);
    // The flag tells "called with nothing" apart from "never called". The picture still holds the
    // 40 by 60 capture from above, so finding it empty afterwards proves that the callback
    // overwrote it.
    bool called = false;
    taker->CaptureRect(
        Vector2{600, 100}, Vector2{700, 200},
        [&](std::optional<engine::PixelBuffer> p) {
            called = true;
            picture = std::move(p);
        },
        TextureFormat::RGB24);
    EXPECT_TRUE(called);
    EXPECT_FALSE(picture);
}

TEST_F(Share, TheTreasureSharePaysFifteenCoinsOneFrameAfterTheCapture) {
    const int coins = Inventory::GoldCount();
    share->TakeScreenshotRect(Area({0, 0}, {200, 200}), true, 1);
    // Nothing is paid within the call itself. The coins arrive during the following frame, so a
    // caller must not expect the new balance at once.
    EXPECT_EQ(Inventory::GoldCount(), coins);
    Step();
    EXPECT_EQ(Inventory::GoldCount(), coins + 15);
    ASSERT_EQ(fakes().share->shared.size(), 1u);
    // Kind 1 selects the treasure text.
    EXPECT_EQ(fakes().share->shared[0].text, LanguageWizard::GetGameText(Game::rowIds::shareTreasure_0));
    ASSERT_TRUE(fakes().share->shared[0].image);
    EXPECT_EQ(fakes().share->shared[0].image->width, 200);
    // Nothing limits how often.
    share->TakeScreenshotRect(Area({0, 0}, {200, 200}), true, 1);
    Step();
    EXPECT_EQ(Inventory::GoldCount(), coins + 30);
}

TEST_F(Share, ShareTextByKindAndRewardByFlag) {
    struct Case {
        int kind;
        bool reward;
        int coins;
    };
    const std::string decoration = LanguageWizard::GetGameText(Game::rowIds::shareDecoration_0);
    // The order of the cases matters. Kind 7 has no text of its own and keeps what the kind 2 case
    // left behind, so it must come after a case that sets the text.
    for (const Case& c : {Case{0, false, 0}, Case{2, true, 15}, Case{7, true, 15}}) {
        const int before = Inventory::GoldCount();
        // Copied before the call, because TakeScreenshot may replace toShare.
        const std::string previous = share->toShare;
        share->TakeScreenshot(c.reward, c.kind);
        Step();
        EXPECT_EQ(Inventory::GoldCount(), before + c.coins) << c.kind;
        const std::string text = fakes().share->shared.back().text;
        if (c.kind == 0) {
            EXPECT_NE(text.find("#Mirelot"), std::string::npos);
        } else if (c.kind == 2) {
            EXPECT_EQ(text, decoration);
        } else {
            EXPECT_EQ(text, previous); // any other kind keeps the text
        }
        // TakeScreenshot has no rectangle to go by and captures the full width of the 540 pixel
        // screen.
        EXPECT_EQ(fakes().share->shared.back().image->width, 540);
    }
}

// Covers two separate ways to fail: the picture exists but sharing it fails, and then no picture
// can be taken at all. The reward flag is true in both, so only the failure can hold back the
// coins.
TEST_F(Share, AFailedShareOrAMissingPicturePaysNothing) {
    const int coins = Inventory::GoldCount();
    fakes().share->fail = true;
    share->TakeScreenshot(true, 1);
    Step();
    EXPECT_EQ(Inventory::GoldCount(), coins);
    // Sharing works again from here on, so the second half can fail only for lack of a picture.
    fakes().share->fail = false;
    fakes().screenCapture->available = false;
    engine::LogCapture log;
    share->TakeScreenshot(true, 1);
    Step();
    EXPECT_EQ(Inventory::GoldCount(), coins);
    EXPECT_TRUE(log.Contains("no picture"));
}

// Reading the switch has a side effect: a missing key is written as 0. The default of -1 in the
// check tells a stored 0 from a key that is still absent.
TEST_F(Share, TheShareSwitchIsWrittenAsZeroOnTheFirstRead) {
    EXPECT_FALSE(SocialShareState::socialShareEnabled());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SocialShareState::SOCIAL_SHARE_ENABLED_KEY, -1), 0);
    SocialShareState::SetSocialShareEnabled(true);
    EXPECT_TRUE(SocialShareState::socialShareEnabled());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SocialShareState::SOCIAL_SHARE_ENABLED_KEY, -1), 1);
}

TEST_F(Share, TheDesktopShareWritesAPngIntoThePicturesFolderAndToastsItsPath) {
    engine::test::ScratchDir dir;
    engine::platform::DesktopShare desktop(dir.path() / "pictures");
    engine::platform::ShareContent content;
    content.text = "look";
    content.image = engine::PixelBuffer(3, 2, engine::Rgba8{200, 100, 50, 255});
    ASSERT_TRUE(desktop.ShareMedia(content));
    ASSERT_TRUE(desktop.ShareMedia(content)); // a second one in the same second gets its own file
    // Read after both shares, so this is the path of the second file. That is why it is compared
    // with the second toast below.
    const auto first = desktop.lastFile();
    EXPECT_TRUE(std::filesystem::exists(first));
    EXPECT_EQ(first.parent_path(), dir.path() / "pictures");
    std::ifstream in(first, std::ios::binary);
    char magic[4] = {};
    in.read(magic, 4);
    // A PNG file starts with the byte 0x89 followed by the letters PNG, so the comparison skips
    // the first byte.
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
    // Counting the folder's entries shows that the second share did not overwrite the first.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path() / "pictures"),
                            std::filesystem::directory_iterator{}),
              2);
    ASSERT_EQ(fakes().dialogs->toasts.size(), 2u);
    EXPECT_NE(fakes().dialogs->toasts[1].text.find(first.string()), std::string::npos);
}

TEST_F(Share, ADesktopShareThatCannotWriteSaysSoAndFails) {
    engine::test::ScratchDir dir;
    // A plain file takes the folder's name, so the folder cannot be created. The temporary stream
    // closes at the end of the statement, which puts the file in place before the share runs.
    std::ofstream(dir.path() / "pictures") << "a file where the folder should be";
    engine::platform::DesktopShare desktop(dir.path() / "pictures");
    engine::platform::ShareContent content;
    content.image = engine::PixelBuffer(3, 2);
    engine::LogCapture log;
    EXPECT_FALSE(desktop.ShareMedia(content));
    ASSERT_EQ(fakes().dialogs->toasts.size(), 1u);
    // The failure is reported twice: as a false result to the caller and as a toast to the player.
    EXPECT_NE(fakes().dialogs->toasts[0].text.find("Could not"), std::string::npos);
}

} // namespace
} // namespace game
