// The QA tools in the real game: the cheats manager on the framework's root object, the cheat
// menu's button pinned only on a registered device in QA mode (it opens the menu), and the pointer overlay on the
// QA canvas.
#include "engine/core/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/FindObjects.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"

#include "framework/CheatsSystem/CheatsManager.h"
#include "framework/Core/Quen.h"
#include "framework/DebugTools/PointerInput.h"
#include "framework/Http/PasswordController.h"
#include "framework/PopupManager/PopupNavigationController.h"

#include "content/scenes/MainScene.h"
#include "content/scenes/RegisterScenes.h"

#include "support/HeadlessFixture.h"
#include "support/ScratchDir.h"

#include <gtest/gtest.h>

namespace {

using engine::PlayerPrefs;

class QaToolsTest : public engine::test::HeadlessTest {
protected:
    void Start() {
        engine::Application::SetDataPath(data.path());
        PlayerPrefs::SetInt("PlayerAge", 30);
        PlayerPrefs::SetInt("HasShownGDPR", 1);
        content::RegisterScenes();
        engine::SceneManager::LoadScene(0);
        Step(5);
    }
    fw::CheatsManager* Manager() { return dynamic_cast<fw::CheatsManager*>(fw::Quen::CheatsManager()); }
    engine::test::ScratchDir data;
};

TEST_F(QaToolsTest, WithoutQaModeNothingIsPinnedAndNoStoreExists) {
    PlayerPrefs::SetString(fw::CheatsManager::kMenuKey, fakes().deviceInfo->id);
    Start();
    ASSERT_NE(Manager(), nullptr);
    EXPECT_EQ(Manager()->MenuToShow->transform()->childCount(), 0);
    EXPECT_EQ(fw::CheatsManager::SHDB, nullptr);
    EXPECT_FALSE(std::filesystem::exists(data / "SnapShots"));
}

TEST_F(QaToolsTest, InQaModeTheButtonIsPinnedAndOpensTheMenu) {
    PlayerPrefs::SetString(fw::CheatsManager::kMenuKey, fakes().deviceInfo->id);
    PlayerPrefs::SetInt(fw::CheatsManager::kQaModeKey, 1);
    Start();
    fw::CheatsManager* manager = Manager();
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->MenuToShow->transform()->childCount(), 1); // once, though asked twice
    EXPECT_TRUE(manager->snapshotLoopRunning());
    EXPECT_TRUE(std::filesystem::is_directory(data / "SnapShots"));
    auto* button = manager->menu->transform()->GetChild(0)->gameObject()->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr);
    button->Press();
    Step(2);
    EXPECT_TRUE(fw::Quen::PopUp()->IsPopupEnabled(fw::CheatsManager::kCheatsPopup));

    // The overlay code shows the frame-rate line over the game.
    EXPECT_FALSE(fw::PointerInput::IsShown());
    fw::PasswordController::OnToggleTouchOverlay.Invoke(false);
    Step(2);
    ASSERT_TRUE(fw::PointerInput::IsShown());
    EXPECT_NE(fw::PointerInput::Instance->txtFps->text.find(" FPS"), std::string::npos);
}

} // namespace
