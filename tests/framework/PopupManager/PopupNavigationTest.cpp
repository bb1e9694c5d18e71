/*
 * Drives the popup controller through its stack: pushing covers the popup below, popping uncovers
 * it, and the back key pops the top or, on an empty stack, asks whether to leave. Results are read
 * from the stack, the popups' flags and the screen names and times kept in PlayerPrefs. Popups
 * without an animator open and close within the call, while animated ones need stepped frames to
 * finish. Templates, setup data and AllowBackButton are shared by the process, so they are undone
 * after each test.
 */
#include "engine/anim/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

#include "framework/Core/Quen.h"
#include "framework/PopupManager/ConfirmationPopup.h"
#include "framework/PopupManager/ModalWithClosePopup.h"
#include "framework/PopupManager/NavItemCloseLink.h"
#include "framework/PopupManager/NavItemOpenLink.h"
#include "framework/PopupManager/PopupNavigationController.h"
#include "framework/SplashScreen/BasicSetupData.h"

#include "support/HeadlessFixture.h"

#include <gtest/gtest.h>

// A popup type outside any namespace: its template is named by the whole type name.
class PlainPopup : public fw::NavigationItem {};

namespace {

using engine::PlayerPrefs;
using fw::MemoryPopupType;
using fw::NavigationItem;
using fw::PopupNavigationController;

// Open and close states lasting `seconds`, each handing over to "idle" when it ends.
std::shared_ptr<engine::AnimatorController> PopupAnimation(float seconds) {
    // Exit time 1.f means a state is left at its full length. With 0.5 seconds, stepping 0.6 s
    // carries a popup past the end of opening or closing.
    auto ctrl = std::make_shared<engine::AnimatorController>();
    ctrl->AddState("idle", 1.f, true);
    // The link behaviours sit on the two moving states and not on "idle", which connects the popup
    // to the start and end of its animation.
    ctrl->AddState("open", seconds).AddBehaviour<fw::NavItemOpenLink>();
    ctrl->AddState("close", seconds).AddBehaviour<fw::NavItemCloseLink>();
    ctrl->AddTransition("open", "idle").ExitTime(1.f);
    ctrl->AddTransition("close", "idle").ExitTime(1.f);
    return ctrl;
}

class PopupNavigationTest : public engine::test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // The fakes stand in for the device services, so a test can move the device clock by hand
        // instead of waiting.
        fakes = engine::platform::Platform::UseFakes();
        setup = std::make_shared<fw::BasicSetupData>();
        // This is the popup shown when back is pressed with nothing open. It is named by path, so
        // the template registered under the same path below has to match.
        setup->AppExitPopup = engine::Template("Popups/AppExitPopup");
        engine::Resources::Register<fw::BasicSetupData>(fw::BasicSetupData::assetPath, setup);
        engine::Templates::Register("Popups/AppExitPopup", [](engine::Transform* parent) {
            auto* go = engine::GameObject::Create("AppExitPopup", parent);
            auto* popup = go->AddComponent<fw::ConfirmationPopup>();
            // The buttons are created and assigned here so that tests can press them on an
            // instance the controller made itself.
            popup->_acceptButton = engine::GameObject::Create("Yes", go->transform())->AddComponent<engine::Button>();
            popup->_cancelButton = engine::GameObject::Create("No", go->transform())->AddComponent<engine::Button>();
            return go;
        });
        engine::Templates::Register("Popups/PlainPopup", [](engine::Transform* parent) {
            auto* go = engine::GameObject::Create("PlainPopup", parent);
            go->AddComponent<PlainPopup>();
            return go;
        });
        // The object name and the template path share the name "Named", so a lookup by name can be
        // answered by a cached object or by a new one from this template.
        engine::Templates::Register("Popups/Named", [](engine::Transform* parent) {
            auto* go = engine::GameObject::Create("Named", parent);
            go->AddComponent<fw::ConfirmationPopup>();
            return go;
        });
        controller = engine::GameObject::Create("Popups")->AddComponent<PopupNavigationController>();
        controller->Init();
    }
    // The list has to name every template SetUp registers. A template registered inside a test is
    // removed by that test.
    void TearDown() override {
        engine::Resources::Unregister(fw::BasicSetupData::assetPath);
        for (const char* t : {"Popups/AppExitPopup", "Popups/PlainPopup", "Popups/Named"})
            engine::Templates::Unregister(t);
        PopupNavigationController::AllowBackButton = true;
        HeadlessTest::TearDown();
    }

    // A popup under the controller; with an animator when `animated`.
    template <class T = fw::ConfirmationPopup>
    T* MakePopup(const std::string& name, MemoryPopupType type, bool animated = false) {
        // The popup is neither pushed nor put in the cache here. A test does that itself, which
        // lets it choose the starting state.
        auto* go = engine::GameObject::Create(name, controller->transform());
        go->AddComponent<engine::CanvasGroup>();
        if (animated) go->AddComponent<engine::Animator>(PopupAnimation(0.5f));
        auto* popup = go->AddComponent<T>();
        popup->memoryType = type;
        popup->controller = controller;
        return popup;
    }

    // The key is released again so that the next call counts as a new press. Two frames pass in
    // total, which is also enough for a popup destroyed by the press to disappear.
    void PressBack() {
        engine::Input::InjectKeyDown(engine::KeyCode::Escape);
        Step();
        engine::Input::InjectKeyUp(engine::KeyCode::Escape);
        Step();
    }

    engine::platform::Platform::Fakes fakes;
    std::shared_ptr<fw::BasicSetupData> setup;
    PopupNavigationController* controller = nullptr;
};

TEST_F(PopupNavigationTest, PushCoversAndPopUncovers) {
    auto* a = MakePopup("A", MemoryPopupType::Cached);
    // The "(Clone)" ending is dropped for the stored screen name, which becomes "B", but lookups
    // by name still need the full "B(Clone)".
    auto* b = MakePopup("B(Clone)", MemoryPopupType::Disposable);
    ASSERT_FALSE(a->CanvasGroup()->blocksRaycasts) << "a closed popup is inert";

    int opened = 0, allClosed = 0;
    auto s1 = PopupNavigationController::OnAnyPopupOpened.Subscribe([&] { ++opened; });
    auto s2 = PopupNavigationController::OnAllPopupsClosed.Subscribe([&] { ++allClosed; });

    controller->PushNavigationItem(a);
    EXPECT_TRUE(a->CanvasGroup()->interactable);
    EXPECT_EQ(PlayerPrefs::GetString("Current_Visited_Screen"), "A");
    {
        // Covering A sends it through its close step, and that logs this line because A has no
        // animator.
        engine::LogCapture logs;
        controller->PushNavigationItem(b);
        EXPECT_TRUE(logs.Contains("ON CLOSE : No animator attached to Navigation Item"));
    }
    EXPECT_TRUE(a->itemSaved);
    EXPECT_TRUE(a->gameObject()->activeSelf()) << "a covered popup stays active";
    EXPECT_EQ(PlayerPrefs::GetString("Current_Visited_Screen"), "B");
    EXPECT_EQ(controller->NavigationStackCount(), 2);
    EXPECT_TRUE(controller->IsPopupEnabled("B(Clone)"));
    EXPECT_EQ(opened, 2);

    controller->PopNavigationItem();
    // Destruction takes effect during the frame, so the lookup for the disposable popup comes
    // after it.
    Step();
    EXPECT_EQ(PlayerPrefs::GetString("Last_Visited_Screen"), "B");
    EXPECT_EQ(controller->top(), a);
    EXPECT_FALSE(a->itemSaved);
    EXPECT_EQ(controller->GetPopupReference<fw::ConfirmationPopup>("B(Clone)"), nullptr) << "disposable: destroyed";

    // Closing the last popup needs no Step: a cached one without an animator is hidden within the
    // call. "Main" stands for an empty stack, and the all-closed event fires now and not at the
    // first pop.
    controller->PopNavigationItem();
    EXPECT_EQ(PlayerPrefs::GetString("Current_Visited_Screen"), "Main");
    EXPECT_EQ(allClosed, 1);
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_EQ(controller->GetPopupReference<fw::ConfirmationPopup>("A"), a) << "cached: kept for reuse";
}

TEST_F(PopupNavigationTest, AnimatedPopupCannotBePoppedWhileOpening) {
    auto* a = MakePopup("A", MemoryPopupType::Cached, true);
    bool openedCallback = false, closedCallback = false;
    a->SetOpenCloseCallbacks([&] { openedCallback = true; }, [&] { closedCallback = true; });
    controller->PushNavigationItem(a);
    EXPECT_TRUE(a->animating);
    // The two frames used by the press are well inside the 0.5 s opening, so the popup is still
    // animating and the press is dropped, not kept for later.
    PressBack();
    EXPECT_EQ(controller->NavigationStackCount(), 1) << "the back key waits for the open animation";

    StepSeconds(0.6);
    EXPECT_FALSE(a->animating);
    EXPECT_TRUE(openedCallback);
    EXPECT_TRUE(a->CanvasGroup()->interactable);

    // A pop removes the popup from the stack at once, but its object stays active until the close
    // animation ends. The close callback and the zero alpha come with that end.
    PressBack();
    EXPECT_EQ(controller->NavigationStackCount(), 0);
    EXPECT_TRUE(a->gameObject()->activeSelf()) << "still closing";
    StepSeconds(0.6);
    EXPECT_TRUE(closedCallback);
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(a->CanvasGroup()->alpha, 0.f);
}

TEST_F(PopupNavigationTest, BackKeyPopsTopThenAsksToLeave) {
    auto* a = MakePopup("A", MemoryPopupType::Cached);
    auto* b = MakePopup("B", MemoryPopupType::Cached);
    controller->PushNavigationItem(a);
    controller->PushNavigationItem(b);

    PressBack();
    EXPECT_EQ(controller->top(), a);
    PressBack();
    EXPECT_FALSE(controller->IsAnyPopupOpen());
    EXPECT_EQ(PlayerPrefs::GetString("Current_Visited_Screen"), "Main");

    // The stack is empty now, so this press opens the question instead of popping.
    PressBack();
    ASSERT_TRUE(controller->IsPopupEnabled("AppExitPopup"));
    auto* exit = dynamic_cast<fw::ConfirmationPopup*>(controller->top());
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->memoryType, MemoryPopupType::Disposable);
    exit->_cancelButton->Press();
    // The refused popup is disposable and goes away here, so exit must not be used any more. The
    // next press builds a new one, which is read from the top of the stack again.
    Step();
    EXPECT_FALSE(controller->IsAnyPopupOpen());
    EXPECT_FALSE(engine::Application::isQuitting());

    PressBack();
    ASSERT_TRUE(controller->IsPopupEnabled("AppExitPopup"));
    bool quit = false;
    // The handler is in place before the button is pressed, because the quit is requested within
    // Press().
    engine::Application::SetQuitHandler([&] { quit = true; });
    dynamic_cast<fw::ConfirmationPopup*>(controller->top())->_acceptButton->Press();
    EXPECT_TRUE(quit);
}

TEST_F(PopupNavigationTest, BackKeyIgnoredWhenDisallowedOrMenuDialogOpen) {
    controller->PushNavigationItem(MakePopup("A", MemoryPopupType::Cached));
    PopupNavigationController::AllowBackButton = false;
    PressBack();
    EXPECT_EQ(controller->NavigationStackCount(), 1);

    PopupNavigationController::AllowBackButton = true;
    // An active object with this name is enough to block the key; it needs no component.
    // Deactivating it lifts the block.
    auto* dialog = engine::GameObject::Create("MenuDialog");
    PressBack();
    // A second press shows that the block is not used up by the first one.
    PressBack();
    EXPECT_EQ(controller->NavigationStackCount(), 1) << "every press while the menu dialog is open";
    dialog->SetActive(false);
    PressBack();
    EXPECT_EQ(controller->NavigationStackCount(), 0);
}

TEST_F(PopupNavigationTest, TimeTotalsAddWholeSecondsOfEachViewing) {
    auto* a = MakePopup("A", MemoryPopupType::Cached);
    struct Case {
        int seconds;
        int total;
    };
    // 80 s counts in full, not as its seconds component 20.
    for (Case c : {Case{20, 20}, Case{80, 100}}) {
        controller->PushNavigationItem(a);
        // The extra half second must be dropped for each viewing: 20.5 s counts as 20 and 80.5 s
        // as 80, giving a total of 100 and not 101. The total carries over because both rounds use
        // the same popup.
        fakes.deviceClock->Advance(engine::TimeSpan::FromSeconds(c.seconds + 0.5));
        controller->PopNavigationItem();
        EXPECT_EQ(a->timeSpent, c.seconds);
        EXPECT_EQ(PlayerPrefs::GetInt("Total_Time_Spent_Looking_A"), c.total);
        EXPECT_EQ(a->GetTotalTimeOpened(), c.total);
    }
}

TEST_F(PopupNavigationTest, CloseAllClosesTopAndSortsTheRest) {
    auto* cachedKnown = MakePopup("CachedKnown", MemoryPopupType::Cached, true);
    // Placing it in the cache by hand makes it already known, in contrast to CachedNew, which
    // CloseAll meets for the first time.
    controller->_cachedPopups.emplace_back(cachedKnown);
    auto* cachedNew = MakePopup("CachedNew", MemoryPopupType::Cached, true);
    auto* disposable = MakePopup("Disposable", MemoryPopupType::Disposable, true);
    controller->PresentNavigationItem(cachedKnown);
    controller->PresentNavigationItem(cachedNew);
    controller->PresentNavigationItem(disposable);
    // All three must finish opening first, so that an animating flag seen after CloseAll can only
    // come from closing.
    StepSeconds(0.6);

    // Some of these popups are about to be destroyed, so their survival is checked through handles
    // and not through the raw pointers.
    engine::Handle<NavigationItem> hKnown(cachedKnown), hNew(cachedNew), hDisp(disposable);
    controller->CloseAll();
    EXPECT_TRUE(disposable->animating) << "only the top plays its close animation";
    EXPECT_FALSE(cachedNew->animating);
    Step();
    // The top popup is destroyed within a frame, without waiting for its 0.5 s close animation to
    // finish.
    EXPECT_FALSE(hDisp);
    EXPECT_FALSE(hKnown) << "a cached popup already in the cache is destroyed";
    ASSERT_TRUE(hNew);
    EXPECT_EQ(controller->GetPopupReference<fw::ConfirmationPopup>("CachedNew"), cachedNew);
    EXPECT_EQ(PlayerPrefs::GetString("Current_Visited_Screen"), "Main");
}

TEST_F(PopupNavigationTest, GetPopupFromCacheOrTemplate) {
    // By type: the template is named after the type, whole when it has no namespace.
    EXPECT_EQ(PopupNavigationController::TypeTemplateName(typeid(PlainPopup)), "PlainPopup");
    // The namespace is cut off, so a type in fw is looked up as "Popups/ConfirmationPopup".
    EXPECT_EQ(PopupNavigationController::TypeTemplateName(typeid(fw::ConfirmationPopup)), "ConfirmationPopup");
    auto* plain = controller->GetPopup<PlainPopup>();
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->memoryType, MemoryPopupType::Disposable);
    EXPECT_EQ(plain->transform()->parent(), controller->transform());
    EXPECT_EQ(controller->NavigationStackCount(), 0) << "made, not pushed";
    // No template is registered under this type's name, so the answer is null and callers have to
    // check for it.
    EXPECT_EQ(controller->GetPopup<fw::ModalWithClosePopup>(), nullptr);

    // By name: a cached one of exactly that type is taken out of the cache.
    auto* cached = MakePopup("Named", MemoryPopupType::Cached);
    // The cached popup starts inactive, which lets the later check show that taking it out of the
    // cache switches it on.
    cached->gameObject()->SetActive(false);
    controller->_cachedPopups.emplace_back(cached);
    auto* other = controller->GetPopup<fw::AlertPopup>("Named");
    EXPECT_NE(other, cached) << "the cache answers only for the exact type";
    // The request for another type must leave the cache entry where it was.
    EXPECT_EQ(controller->GetPopupReference<fw::ConfirmationPopup>("Named"), cached);
    EXPECT_EQ(controller->GetPopup<fw::ConfirmationPopup>("Named"), cached);
    EXPECT_TRUE(cached->gameObject()->activeSelf());
    // The popup still exists, but it is now neither cached nor on the stack, so the lookup by name
    // no longer finds it. The next request therefore has to build a new one from the template.
    EXPECT_EQ(controller->GetPopupReference<fw::ConfirmationPopup>("Named"), nullptr);
    auto* fresh = controller->GetPopup<fw::ConfirmationPopup>("Named");
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, cached);

    engine::LogCapture logs;
    EXPECT_EQ(controller->GetPopup<fw::ConfirmationPopup>("Missing"), nullptr);
    EXPECT_TRUE(logs.Contains("There's no popup called Missing on resources"));
}

TEST_F(PopupNavigationTest, TrackingPromptAnswers) {
    engine::Templates::Register("Popups/IOS14PopUp", [](engine::Transform* parent) {
        auto* go = engine::GameObject::Create("IOS14PopUp", parent);
        auto* popup = go->AddComponent<fw::ConfirmationPopup>();
        popup->_acceptButton = engine::GameObject::Create("Yes", go->transform())->AddComponent<engine::Button>();
        popup->_cancelButton = engine::GameObject::Create("No", go->transform())->AddComponent<engine::Button>();
        return go;
    });
    // With another popup open, the count of 1 below can be reached only if that one is closed
    // before the prompt appears.
    controller->PushNavigationItem(MakePopup("Other", MemoryPopupType::Cached));
    controller->GetIOS14Popup();
    Step();
    ASSERT_TRUE(controller->IsPopupEnabled("IOS14PopUp"));
    EXPECT_EQ(controller->NavigationStackCount(), 1) << "everything else was closed first";
    // Accepting stores its answer and closes the prompt within the press, without a further frame.
    dynamic_cast<fw::ConfirmationPopup*>(controller->top())->_acceptButton->Press();
    EXPECT_EQ(PlayerPrefs::GetInt("HasiOS14PopupSent"), 1);
    EXPECT_FALSE(controller->IsAnyPopupOpen());

    // The prompt appears again although the sent mark is already 1, so this call does not check
    // the mark; a caller wanting to ask once must do so. Refusing stores a different key.
    controller->GetIOS14Popup();
    Step();
    dynamic_cast<fw::ConfirmationPopup*>(controller->top())->_cancelButton->Press();
    EXPECT_TRUE(PlayerPrefs::HasKey("AppTrackingAskAgain"));
    EXPECT_FALSE(controller->IsAnyPopupOpen());
    // The shared TearDown does not know this template, so it is removed here.
    engine::Templates::Unregister("Popups/IOS14PopUp");
}

TEST_F(PopupNavigationTest, RegistersWithTheRootObject) {
    auto* root = engine::GameObject::Create("Quen")->AddComponent<fw::Quen>();
    // Adding the component is enough to register it; Init is not called. The fixture's own
    // controller was made before the root object existed, so this one counts as the first.
    auto* popups = engine::GameObject::Create("Popups2")->AddComponent<PopupNavigationController>();
    EXPECT_EQ(root->popUpManager.Get(), popups);
    engine::GameObject::Create("Popups3")->AddComponent<PopupNavigationController>();
    EXPECT_EQ(fw::Quen::PopUp(), popups) << "the first controller stays";
}

TEST_F(PopupNavigationTest, CloseButtonGuardIgnoresADoubleTap) {
    auto* modal = MakePopup<fw::ModalWithClosePopup>("Modal", MemoryPopupType::Cached);
    int closes = 0;
    modal->SetonClose([&] { ++closes; });
    // The popup was never pushed. The guard sits in the button handler and works without the
    // stack.
    modal->OnCloseButton();
    EXPECT_EQ(closes, 1) << "the first press is always accepted";
    StepSeconds(0.2);
    modal->OnCloseButton();
    EXPECT_EQ(closes, 1);
    // This press comes 0.4 s after the accepted one but just 0.2 s after the ignored one. It is
    // accepted, so the waiting time runs from the last accepted press, and an ignored tap does not
    // extend it.
    StepSeconds(0.2);
    modal->OnCloseButton();
    EXPECT_EQ(closes, 2);
}

} // namespace
