// The cheat menu's shell on the real game: pages by the drop-down, the result line, the menu
// switch, the time page and the replay page, clicked and typed into.
#include "engine/ui/Toggle.h"

#include "framework/CheatsSystem/Menu/GodModeMethodsCheatsUISection.h"
#include "framework/CheatsSystem/Menu/TimeCheatsUISection.h"
#include "framework/PopupManager/ModalWithClosePopup.h"
#include "framework/ReplayInputsSystem/ReplaySystemView.h"
#include "framework/ReplayInputsSystem/ReplayToolCheatView.h"
#include "framework/TimeManager/CastleTime.h"
#include "framework/TimeManager/NTimeManager.h"

#include "content/qa/CheatsMenuFixture.h"

#include <algorithm>

namespace cheats_test {
namespace {

using engine::TimeSpan;

// Keeps the options' order, so a position in the result is also an option index.
std::vector<std::string> OptionTexts(const engine::Dropdown* dropdown) {
    std::vector<std::string> texts;
    for (const auto& o : dropdown->options) texts.push_back(o.text);
    return texts;
}

TEST_F(CheatsMenuTest, TheDropDownShowsOnePageAtATimeAndEmptiesTheResult) {
    fw::CheatsController* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    const auto names = OptionTexts(menu->sectionsDropdown.Get());
    ASSERT_EQ(names.size(), menu->sections.size());
    // The pages in the menu's order; other pages may sit between them.
    auto at = [&](const char* n) { return std::find(names.begin(), names.end(), n) - names.begin(); };
    // A missing name gives names.size(), since find then returns end(). The chain 0 < Time <
    // Replay < size therefore proves that the three pages exist as well as their order.
    EXPECT_EQ(at("Methods"), 0);
    EXPECT_LT(at("Methods"), at("Time"));
    EXPECT_LT(at("Time"), at("Replay"));
    EXPECT_LT(at("Replay"), static_cast<long>(names.size()));

    auto* methods = PageOf<fw::GodModeMethodsCheatsUISection>(menu);
    auto* time = PageOf<fw::TimeCheatsUISection>(menu);
    ASSERT_TRUE(methods && time);
    EXPECT_TRUE(methods->gameObject()->activeInHierarchy());
    // With no result, the line is the bare prefix, trailing space included.
    EXPECT_EQ(Result(menu), "Cheat Result: ");

    // A result from anywhere in the QA tools reaches the line.
    fw::CheatsManager::TriggerResultNotification("Coins added");
    EXPECT_EQ(Result(menu), "Cheat Result: Coins added");

    Choose(menu->sectionsDropdown.Get(), "Time");
    EXPECT_FALSE(methods->gameObject()->activeInHierarchy());
    EXPECT_TRUE(time->gameObject()->activeInHierarchy());
    EXPECT_EQ(menu->lastOpenedSection.Get(), time);
    // The "Coins added" message from the previous page must be gone after the switch.
    EXPECT_EQ(Result(menu), "Cheat Result: ");
    // Checks each page's own active flag, so a page cannot pass merely because a parent is hidden.
    for (const auto& page : menu->sections) {
        if (page.Get() != time) {
            EXPECT_FALSE(page->gameObject()->activeSelf()) << page->name;
        }
    }
}

TEST_F(CheatsMenuTest, TimePageMovesTheFrameworkClockByTypedDaysAndHours) {
    // Moves the clock before the menu opens. Without this, the zero offset expected below would
    // also hold for a clock nobody had touched.
    fw::NTimeManager::OverwriteCurrentTime(TimeSpan::FromHours(5));
    fw::CheatsController* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    Choose(menu->sectionsDropdown.Get(), "Time");
    auto* time = PageOf<fw::TimeCheatsUISection>(menu);
    ASSERT_NE(time, nullptr);
    // First shown: the clock starts from no offset.
    EXPECT_EQ(fw::NTimeManager::OverwrittenTime(), TimeSpan{});

    // One attempt at typing an offset; a null result marks input that must be refused.
    struct Case {
        const char* days;
        const char* hours;
        double offsetHours; // < -1e9: unchanged
        const char* result;
    };
    // The offset is days times 24 plus hours, and a blank counts as 0: "1" and "2" give 26, "-1"
    // and "5" give -24 + 5 = -19, "3" and blank give 72.
    const Case cases[] = {
        {"1", "2", 26.0, "Time Overwritten"},
        {"", "", 0.0, "Time Overwritten"},
        {"-1", "5", -19.0, "Time Overwritten"},
        {"3", "", 72.0, "Time Overwritten"},
        // Not whole numbers: nothing changes and nothing is reported.
        {"-", "1", -1e10, nullptr},
        {"99999999999", "0", -1e10, nullptr},
    };
    for (const Case& c : cases) {
        // Read afresh for each row, because an accepted row leaves its offset behind. The refused
        // rows start from the 72 hours set by "3" and blank, and must keep them.
        const TimeSpan before = fw::NTimeManager::OverwrittenTime();
        // A marker text: if it is still there after the click, nothing was reported. Otherwise a
        // leftover "Time Overwritten" from the row before could not be told from a new one.
        fw::CheatsManager::TriggerResultNotification("before");
        TypeInto(time->daysInputField.Get(), c.days);
        TypeInto(time->hoursInputField.Get(), c.hours);
        ClickOn(time->overwriteTimeButton.Get());
        const std::string label = std::string(c.days) + "/" + c.hours;
        if (c.result == nullptr) {
            EXPECT_EQ(fw::NTimeManager::OverwrittenTime(), before) << label;
            EXPECT_EQ(Result(menu), "Cheat Result: before") << label;
            continue;
        }
        // Each overwrite replaces the offset and does not add to it; adding would make the third
        // row 26 + 0 - 19 = 7 instead of -19.
        EXPECT_DOUBLE_EQ(fw::NTimeManager::OverwrittenTime().TotalHours(), c.offsetHours) << label;
        EXPECT_EQ(Result(menu), std::string("Cheat Result: ") + c.result) << label;
    }

    TypeInto(time->daysInputField.Get(), "1");
    TypeInto(time->hoursInputField.Get(), "2");
    ClickOn(time->overwriteTimeButton.Get());
    // The two clocks are read one after the other, so the difference may be off by a moment; 0.01
    // hours allows 36 seconds.
    const double ahead = (fw::NTimeManager::CurrentTime() - fw::CastleTime::Now()).TotalHours();
    EXPECT_NEAR(ahead, 26.0, 0.01);
    Step();
    EXPECT_EQ(time->overwrittenTimeText->text,
              "Overwritten: " + fw::NTimeManager::CurrentTime().ToString(fw::TimeCheatsUISection::kCurrentFormat));
    // rfind from position 0 is a "starts with" test; the time after the prefix is not compared.
    EXPECT_EQ(time->currentTimeText->text.rfind("Current: ", 0), 0u);

    ClickOn(time->resetTimeButton.Get());
    EXPECT_EQ(fw::NTimeManager::OverwrittenTime(), TimeSpan{});
    EXPECT_EQ(Result(menu), "Cheat Result: Time Reset");
    ClickOn(time->reloadSceneButton.Get());
    EXPECT_EQ(Result(menu), "Cheat Result: Scene Reloaded");
}

TEST_F(CheatsMenuTest, MenuSwitchPinsAndUnpinsTheButtonOnThisDevice) {
    fw::CheatsController* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    engine::Toggle* pin = menu->ShowOnMenu.Get();
    ASSERT_NE(pin, nullptr);
    // On from the start, because SetUp stored this device's id under the menu key.
    EXPECT_TRUE(pin->isOn());

    ClickOn(pin);
    EXPECT_FALSE(pin->isOn());
    // Unpinning removes the key altogether; an empty value left behind would fail here.
    EXPECT_FALSE(PlayerPrefs::HasKey(fw::CheatsManager::kMenuKey));
    // One more frame before counting, so that a button on its way out is no longer a child.
    Step();
    EXPECT_EQ(Manager()->MenuToShow->transform()->childCount(), 0);

    ClickOn(pin);
    // The id itself is compared, since a key holding some other value would not pin the button for
    // this device.
    EXPECT_EQ(PlayerPrefs::GetString(fw::CheatsManager::kMenuKey), fakes().deviceInfo->id);
    EXPECT_EQ(Manager()->MenuToShow->transform()->childCount(), 1);
}

TEST_F(CheatsMenuTest, ReplayPageShowsAndHidesTheReplayWindow) {
    fw::CheatsController* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    Choose(menu->sectionsDropdown.Get(), "Replay");
    auto* replay = PageOf<fw::ReplayToolCheatView>(menu);
    ASSERT_NE(replay, nullptr);
    Step();
    std::vector<bool> shown;
    // The list is declared before the subscription handle, so it is destroyed after it and the
    // callback's reference stays valid.
    auto watch = fw::ReplayToolCheatView::OnShowReplaySystemUI.Subscribe([&](bool on) { shown.push_back(on); });
    auto* view = engine::FindObjectOfType<fw::ReplaySystemView>(true);
    ASSERT_NE(view, nullptr);
    ClickOn(replay->showReplayUI.Get());
    EXPECT_TRUE(view->replaySystemGO->activeSelf());
    ClickOn(replay->hideReplayUI.Get());
    EXPECT_FALSE(view->replaySystemGO->activeSelf());
    // Compares the whole sequence, so a repeated or missing notification fails as well as a wrong
    // order: one true for the show click, one false for the hide click.
    EXPECT_EQ(shown, (std::vector<bool>{true, false}));

    // The replay system is made once, however often the page shows.
    Choose(menu->sectionsDropdown.Get(), "Time");
    // Leaving and coming back shows the page a second time; a second replay view would make the
    // count 2.
    Choose(menu->sectionsDropdown.Get(), "Replay");
    EXPECT_EQ(engine::FindObjectsOfType<fw::ReplaySystemView>(true).size(), 1u);
}

TEST_F(CheatsMenuTest, TheCloseButtonAndTheBackKeyCloseTheMenu) {
    int opened = 0, closed = 0;
    // Subscribed before the first OpenMenu, so that opening is counted too.
    auto onShow = fw::CheatsController::OnShow.Subscribe([&] { ++opened; });
    auto onClose = fw::CheatsController::OnClose.Subscribe([&] { ++closed; });
    auto* popups = fw::Quen::PopUp();

    fw::CheatsController* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(opened, 1);
    auto* popup = menu->GetComponentInParent<fw::ModalWithClosePopup>();
    ASSERT_NE(popup, nullptr);
    ClickOn(popup->_closeButton.Get());
    // Closing may take several frames, so the test steps until the popup manager stops listing the
    // menu.
    EXPECT_TRUE(StepUntil([&] { return !popups->IsPopupEnabled(fw::CheatsManager::kCheatsPopup); }, 120));
    EXPECT_EQ(closed, 1);

    // Opening again through the same pinned button also shows that closing the menu leaves the
    // button in place.
    ASSERT_NE(OpenMenu(), nullptr);
    EXPECT_TRUE(popups->IsPopupEnabled(fw::CheatsManager::kCheatsPopup));
    engine::Input::InjectKeyDown(engine::KeyCode::Escape);
    Step();
    engine::Input::InjectKeyUp(engine::KeyCode::Escape);
    EXPECT_TRUE(StepUntil([&] { return !popups->IsPopupEnabled(fw::CheatsManager::kCheatsPopup); }, 120));
    // The counters run on over both rounds, so 2 and 2 mean each opening and each closing was
    // announced exactly once.
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(closed, 2);
}

} // namespace
} // namespace cheats_test
