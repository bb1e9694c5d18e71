// The framework's splash and its start-up screens drawn in a hidden software window.
#include "engine/backend/sdl/ScreenCapture.h"
#include "engine/core/Loop.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/FindObjects.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CreateUIObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include "framework/PopupManager/ConfirmationPopup.h"
#include "framework/PopupManager/PopupNavigationController.h"
#include "framework/SplashScreen/AgeGateNumpad.h"
#include "framework/SplashScreen/GDPRPopUp.h"
#include "framework/SplashScreen/PrivacyCenterController.h"
#include "framework/SplashScreen/SplashScreenController.h"

#include "content/popups/RegisterPopupTemplates.h"
#include "content/scenes/FrameworkSplash.h"

#include "support/HeadlessFixture.h"
#include "support/SdlTestWindow.h"

#include <gtest/gtest.h>
#include <set>

namespace {

using engine::PlayerPrefs;

class FrameworkSplashWindowTest : public engine::test::HeadlessTest {};

// Samples every 16th pixel both ways, which is 34 * 60 = 2040 points on a 540 by 960 frame. A
// blank frame gives 1, so the tests ask for more than a few colours to know that something was
// drawn.
int DistinctColours(const engine::PixelBuffer& frame) {
    std::set<std::uint32_t> colours;
    for (int y = 0; y < frame.height; y += 16)
        for (int x = 0; x < frame.width; x += 16) {
            const auto c = frame.At(x, y);
            // Packs the channels into one number as a set key, so 255, 128, 0 becomes 0xFF8000.
            // Alpha is left out.
            colours.insert(static_cast<std::uint32_t>(c.r) << 16 | static_cast<std::uint32_t>(c.g) << 8 | c.b);
        }
    return static_cast<int>(colours.size());
}

// Walks the start-up in its real order, since each screen comes up only after the one before it is
// answered: logo, privacy notice, age gate, then the game's picture.
TEST_F(FrameworkSplashWindowTest, DrawsTheAnimationTheNoticeAndTheAgeGate) {
    auto window = engine::test::OpenTestWindow();
    ASSERT_TRUE(window);
    engine::Loop::SetBackend(window.get());
    // An empty scene at index 1 takes the main scene's place, so the aquarium is not built here.
    engine::SceneManager::RegisterScene("StandInMain", 1, [](engine::Scene&) {});
    content::UseFrameworkSplash("FrameworkSplashInWindow");
    fakes().deviceClock->SetUtcOffset(engine::TimeSpan::FromHours(1));
    engine::SceneManager::LoadScene(0);
    Step(90);
    const auto logo = engine::ScreenCapture(*window).Capture();
    engine::test::SaveFrame(logo, "splash-logo");
    EXPECT_GT(DistinctColours(logo), 3);

    // The pop-up object may exist before its notice is on, so the wait asks for both.
    ASSERT_TRUE(StepUntil([] {
        auto* n = engine::FindObjectOfType<fw::GDPRPopUp>();
        return n && n->IsGDPROn();
    }));
    Step(2);
    const auto notice = engine::ScreenCapture(*window).Capture();
    engine::test::SaveFrame(notice, "splash-notice");
    EXPECT_GT(DistinctColours(notice), 3);
    engine::FindObjectOfType<fw::GDPRPopUp>()->AcceptAndKill();

    ASSERT_TRUE(StepUntil([] { return engine::FindObjectOfType<fw::AgeGateNumpad>() != nullptr; }));
    Step(2);
    const auto gate = engine::ScreenCapture(*window).Capture();
    engine::test::SaveFrame(gate, "splash-agegate");
    EXPECT_GT(DistinctColours(gate), 3);
    auto* gateNumpad = engine::FindObjectOfType<fw::AgeGateNumpad>();
    // Keys in 3 and then 0, an age of 30, before accepting.
    gateNumpad->SetAgeButton(3);
    gateNumpad->SetAgeButton(0);
    gateNumpad->OnAcceptTap();

    // After the start-up screens the game's own splash picture shows until the main scene is up.
    auto* splash = engine::FindObjectOfType<fw::SplashScreenController>();
    // Kept as a handle and tested on each pass, because the wait runs over many frames in which
    // the scene can change.
    engine::Handle<engine::Image> picture = splash->gameSplashBackground;
    ASSERT_TRUE(StepUntil([&] { return picture && picture->gameObject()->activeInHierarchy(); }));
    Step(2);
    const auto image = engine::ScreenCapture(*window).Capture();
    engine::test::SaveFrame(image, "splash-image");
    EXPECT_GT(DistinctColours(image), 10);
    // Takes the window away from the loop before the local that owns it is destroyed.
    engine::Loop::SetBackend(nullptr);
}

// Needs no splash scene: it builds a bare canvas with a popup controller and opens the two popups
// on it, one after the other.
TEST_F(FrameworkSplashWindowTest, DrawsThePrivacyCentreAndTheExitQuestion) {
    auto window = engine::test::OpenTestWindow();
    ASSERT_TRUE(window);
    engine::Loop::SetBackend(window.get());
    // Comes before the controller is asked for AppExitPopup by name.
    content::RegisterPopupTemplates();
    engine::GameObject* canvas = engine::CreateUIObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto* popups = engine::CreateUIObject("Popups", canvas->transform())->AddComponent<fw::PopupNavigationController>();
    // The cast is unchecked and relies on CreateUIObject giving its object a RectTransform.
    static_cast<engine::RectTransform*>(popups->transform())->Stretch();
    Step();

    auto* exit = popups->GetPopup<fw::ConfirmationPopup>("AppExitPopup");
    ASSERT_NE(exit, nullptr);
    popups->PushNavigationItem(exit);
    Step(2);
    const auto question = engine::ScreenCapture(*window).Capture();
    engine::test::SaveFrame(question, "popup-exit");
    EXPECT_GT(DistinctColours(question), 3);
    // Clears the exit question, so that it cannot supply the colours counted in the privacy frame.
    popups->CloseAll();

    PlayerPrefs::SetInt("PlayerAge", 30);
    auto* centre = canvas->AddComponent<fw::PrivacyCenterController>();
    // Set before opening, so the centre's popup has the controller as its parent.
    centre->popupParent = popups->transform();
    centre->OpenPrivacyCenter();
    Step(2);
    const auto privacy = engine::ScreenCapture(*window).Capture();
    engine::test::SaveFrame(privacy, "popup-privacy");
    EXPECT_GT(DistinctColours(privacy), 3);
    engine::Loop::SetBackend(nullptr);
}

} // namespace
