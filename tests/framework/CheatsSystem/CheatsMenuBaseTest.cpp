// The cheat menu's page base and its yes/no panel, on a small scene of plain buttons.
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CreateUIObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "framework/CheatsSystem/CheatsManager.h"
#include "framework/CheatsSystem/Menu/CheatsListLayout.h"
#include "framework/CheatsSystem/Menu/CheatsUISection.h"
#include "framework/CheatsSystem/Menu/WarningLogic.h"

#include "support/HeadlessFixture.h"

#include <string>
#include <vector>

namespace {

using engine::GameObject;

// Adds nothing to the page base, so whatever the test sees is the base's own behaviour.
class PlainPage : public fw::CheatsUISection {};

class CheatsMenuBaseTest : public engine::test::HeadlessTest {
protected:
    // The label has to be the button's first child, because Label() below reads child 0. Its "?"
    // shows whether SetTexts really replaced the text.
    engine::Button* MakeButton(const std::string& name, engine::Transform* parent) {
        GameObject* go = engine::CreateUIObject(name, parent);
        auto* button = go->AddComponent<engine::Button>();
        engine::CreateUIObject("Label", go->transform())->AddComponent<engine::Text>()->text = "?";
        return button;
    }
    static std::string Label(engine::Button* button) {
        return button->transform()->GetChild(0)->gameObject()->GetComponent<engine::Text>()->text;
    }

    // Wires the panel's references by hand, as a scene would, and leaves it inactive. That way a
    // test that sees it active knows ShowWarning did it.
    fw::WarningLogic* MakePanel() {
        GameObject* go = engine::CreateUIObject("Warning");
        auto* panel = go->AddComponent<fw::WarningLogic>();
        panel->message = engine::CreateUIObject("Message", go->transform())->AddComponent<engine::Text>();
        panel->yes = MakeButton("Yes", go->transform());
        panel->no = MakeButton("No", go->transform());
        go->SetActive(false);
        return panel;
    }
};

TEST_F(CheatsMenuBaseTest, PageReportsItsOwnAndTheManagersResults) {
    auto* page = GameObject::Create("Page")->AddComponent<PlainPage>();
    // Before the controller sets a handler, results go nowhere.
    page->NotifyResult("nobody listens");
    fw::CheatsManager::TriggerResultNotification("nobody listens");
    std::vector<std::string> shown;
    // The same handler receives both routes: results the page reports itself and those the manager
    // broadcasts. The expected list also fixes their order and shows that the two earlier notices
    // weren't kept for later delivery.
    page->onResultChanged = [&](const std::string& t) { shown.push_back(t); };
    page->NotifyResult("direct");
    fw::CheatsManager::TriggerResultNotification("from the manager");
    EXPECT_EQ(shown, (std::vector<std::string>{"direct", "from the manager"}));

    page->Disable();
    EXPECT_FALSE(page->gameObject()->activeSelf());
    page->Enable();
    EXPECT_TRUE(page->gameObject()->activeSelf());

    // A destroyed page is no longer called by the manager's notice.
    engine::Destroy(page->gameObject());
    // The step lets the destruction finish before the manager sends its next notice. The count
    // must then stay at two.
    Step();
    fw::CheatsManager::TriggerResultNotification("after");
    EXPECT_EQ(shown.size(), 2u);
}

TEST_F(CheatsMenuBaseTest, SetTextsShowsOnlyTheOptionsGiven) {
    struct Case {
        const char* yes;
        const char* no;
        bool yesShown, noShown;
    };
    const Case cases[] = {{"Delete", "Keep", true, true}, {"OK", "", true, false}, {"", "Back", false, true}};
    // One panel serves all cases, so SetTexts must show buttons again as well as hide them: the
    // second case hides No and the third has to bring it back while hiding Yes.
    auto* panel = MakePanel();
    for (const Case& c : cases) {
        panel->SetTexts("Delete the snapshot?", c.yes, c.no);
        EXPECT_EQ(panel->message->text, "Delete the snapshot?");
        EXPECT_EQ(panel->yes->gameObject()->activeSelf(), c.yesShown) << c.yes << "/" << c.no;
        EXPECT_EQ(panel->no->gameObject()->activeSelf(), c.noShown) << c.yes << "/" << c.no;
        if (c.yesShown) {
            EXPECT_EQ(Label(panel->yes.Get()), c.yes);
        }
        if (c.noShown) {
            EXPECT_EQ(Label(panel->no.Get()), c.no);
        }
    }
}

// Presses yes, no, yes on the same panel, giving counts of 2 and 1. If a press left its listeners
// behind, the third round would run the first round's action again and the yes count would reach
// 3.
TEST_F(CheatsMenuBaseTest, PressRunsTheChosenActionOnceAndCloses) {
    auto* panel = MakePanel();
    int yes = 0, no = 0;
    for (bool pressYes : {true, false, true}) {
        panel->SetTexts("Sure?", "Yes", "No");
        panel->SetCallBacks([&] { ++yes; }, [&] { ++no; });
        panel->ShowWarning();
        EXPECT_TRUE(panel->gameObject()->activeSelf());
        (pressYes ? panel->yes : panel->no)->Press();
        EXPECT_FALSE(panel->gameObject()->activeSelf());
        // Both buttons lose their listeners whichever was pressed, so the action not chosen can't
        // run later either.
        EXPECT_EQ(panel->yes->onClick.GetListenerCount(), 0u);
        EXPECT_EQ(panel->no->onClick.GetListenerCount(), 0u);
    }
    EXPECT_EQ(yes, 2);
    EXPECT_EQ(no, 1);
}

TEST_F(CheatsMenuBaseTest, NoActionOnlyClosesAndNewCallbacksReplaceOld) {
    auto* panel = MakePanel();
    int first = 0, second = 0;
    // The second callback is optional; without it, No still closes the panel. Calling SetCallBacks
    // twice must replace the first action, not add to it.
    panel->SetCallBacks([&] { ++first; });
    panel->SetCallBacks([&] { ++second; });
    panel->ShowWarning();
    panel->no->Press();
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_EQ(first + second, 0);
    // Set again because the press on No has already cleared the yes action.
    panel->SetCallBacks([&] { ++second; });
    panel->ShowWarning();
    panel->yes->Press();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

// The action asks a second question on the same panel while the first press is still being
// handled. This only works if the panel closes and drops the old listeners before it runs the
// action; doing so afterwards would hide the new question or remove its callback.
TEST_F(CheatsMenuBaseTest, ActionThatAsksAgainKeepsTheSecondQuestionOpen) {
    auto* panel = MakePanel();
    int confirmed = 0;
    panel->SetTexts("Restore?", "Yes", "No");
    panel->SetCallBacks([&] {
        panel->SetTexts("Really?", "Yes", "");
        panel->SetCallBacks([&] { ++confirmed; });
        panel->ShowWarning();
    });
    panel->ShowWarning();
    panel->yes->Press();
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_EQ(panel->message->text, "Really?");
    panel->yes->Press();
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

// Rows hang downwards from the top edge, so their y values are negative. With padding 2 and
// spacing 4 the first row is at -2, the second at -(2 + 30 + 4) = -36 and the third at -(36 + 50 +
// 4) = -90. The content height adds the bottom padding and comes to 112.
TEST_F(CheatsMenuBaseTest, ListStacksVisibleRowsAndLaysOutOnlyWhenTheyChange) {
    GameObject* content = engine::CreateUIObject("Content");
    auto* list = content->AddComponent<fw::CheatsListLayout>();
    list->spacing = 4.f;
    list->padding = 2.f;
    std::vector<GameObject*> rows;
    for (float height : {30.f, 50.f, 20.f}) {
        GameObject* row = engine::CreateUIObject("Row", content->transform());
        row->AddComponent<engine::LayoutElement>()->preferredHeight = height;
        rows.push_back(row);
    }
    auto top = [](GameObject* row) {
        return static_cast<engine::RectTransform*>(row->transform())->anchoredPosition.y;
    };
    auto height = [](GameObject* go) { return static_cast<engine::RectTransform*>(go->transform())->sizeDelta.y; };
    Step();
    EXPECT_FLOAT_EQ(top(rows[0]), -2.f);
    EXPECT_FLOAT_EQ(top(rows[1]), -36.f);
    EXPECT_FLOAT_EQ(top(rows[2]), -90.f);
    EXPECT_FLOAT_EQ(height(content), 2.f + 30.f + 4.f + 50.f + 4.f + 20.f + 2.f);

    // Ten idle steps must not raise the count, which shows that the layout isn't rebuilt each
    // frame.
    const int layouts = list->layoutCount();
    Step(10);
    EXPECT_EQ(list->layoutCount(), layouts);

    // A hidden row gives up its place once the list is told; a destroyed one at once.
    rows[1]->SetActive(false);
    // With the middle row hidden, neither its height nor its spacing counts, so the third row
    // moves up to -36, where the hidden one was.
    list->MarkDirty();
    Step();
    EXPECT_FLOAT_EQ(top(rows[2]), -36.f);
    rows[1]->SetActive(true);
    // The middle row is visible again and becomes the first at -2, which puts the last at -(2 + 50
    // + 4) = -56.
    engine::Destroy(rows[0]);
    list->MarkDirty();
    Step();
    EXPECT_FLOAT_EQ(top(rows[1]), -2.f);
    EXPECT_FLOAT_EQ(top(rows[2]), -56.f);
}

} // namespace
