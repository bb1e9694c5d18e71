/*
 * Follows the path from a screen point to handler calls: a raycast finds the front object, and the
 * input module turns the phases of a touch into enter, down, drag, drop, up and click events.
 * Tests put panels on a canvas, then either ask the raycast directly or feed phases to the module.
 * Small components write "name.Event" strings into one shared log, so the order of events across
 * several objects can be compared as a single list. That log outlives a test, so it is emptied in
 * SetUp and between gestures whose entries must not mix.
 */
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IDropHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputModule.h"
#include "engine/ui/RectMask2D.h"

#include "UiFixture.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

// Shared by the recording components below; one list rather than one per object is what makes the
// order between two objects visible.
std::vector<std::string> log;

// Records every pointer event it gets as "name.Event".
struct Recorder : MonoBehaviour,
                  IPointerDownHandler,
                  IPointerUpHandler,
                  IPointerClickHandler,
                  IPointerEnterHandler,
                  IPointerExitHandler,
                  IBeginDragHandler,
                  IDragHandler,
                  IEndDragHandler,
                  IDropHandler {
    // The entry carries the object's name as it is at the time of the event, so panels in one test
    // need different names to be told apart.
    void Add(const char* e) { log.push_back(gameObject()->name + "." + e); }
    void OnPointerDown(PointerEventData&) override { Add("Down"); }
    void OnPointerUp(PointerEventData&) override { Add("Up"); }
    void OnPointerClick(PointerEventData&) override { Add("Click"); }
    void OnPointerEnter(PointerEventData&) override { Add("Enter"); }
    void OnPointerExit(PointerEventData&) override { Add("Exit"); }
    void OnBeginDrag(PointerEventData&) override { Add("BeginDrag"); }
    void OnDrag(PointerEventData&) override { Add("Drag"); }
    void OnEndDrag(PointerEventData&) override { Add("EndDrag"); }
    void OnDrop(PointerEventData&) override { Add("Drop"); }
};

// Takes clicks and nothing else, so a drag that starts on it is left for an ancestor that handles
// drags.
struct ClickOnly : MonoBehaviour, IPointerClickHandler {
    void OnPointerClick(PointerEventData&) override { log.push_back(gameObject()->name + ".Click"); }
};

// Logs the start of a drag but not its moves, since the tests using it look just for "BeginDrag".
// The empty OnDrag still makes the object a drag handler.
struct DragOnly : MonoBehaviour, IBeginDragHandler, IDragHandler {
    void OnBeginDrag(PointerEventData&) override { log.push_back(gameObject()->name + ".BeginDrag"); }
    void OnDrag(PointerEventData&) override {}
};

class EventRoutingTest : public test::UiEventTest {
protected:
    // Without the clear, entries of the preceding test would end up in the exact list comparisons.
    void SetUp() override {
        UiEventTest::SetUp();
        log.clear();
    }
    // Relies on RaycastAll returning the topmost hit first. A point that hits nothing gives an
    // empty name, which the cases use as their expected value.
    std::string Hit(Vector2 p) {
        auto hits = system->RaycastAll(p);
        return hits.empty() ? "" : hits.front().gameObject->name;
    }
};

TEST_F(EventRoutingTest, TopmostGraphicWins) {
    auto* back = Panel("back", nullptr, {0, 0, 200, 200});
    Panel("front", nullptr, {100, 100, 200, 200});
    Panel("child", back, {10, 10, 20, 20});
    struct Case {
        Vector2 p;
        const char* hit;
    };
    // "back" covers 0 to 200 and "front" 100 to 300 on both axes, so 150 lies in both and the
    // later sibling wins. 250 lies in "front" alone, and at 15 the child beats its own parent.
    const Case cases[] = {
        {{50, 50}, "back"}, {{150, 150}, "front"}, {{250, 250}, "front"}, {{15, 15}, "child"}, {{400, 400}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Hit(c.p), c.hit) << c.p.x << "," << c.p.y;

    // Reordering siblings changes the top.
    back->SetAsLastSibling();
    // The same point as the second case above, now with the opposite answer, because "back" has
    // become the last sibling.
    EXPECT_EQ(Hit({150, 150}), "back");
}

TEST_F(EventRoutingTest, HigherSortingOrderCanvasIsOnTop) {
    auto* popupCanvas = CreateUIObject("Popup");
    // Order 10 has to outweigh creation order, as "base" is made after "popup" and covers the same
    // square.
    popupCanvas->AddComponent<Canvas>()->sortingOrder = 10;
    popupCanvas->AddComponent<GraphicRaycaster>();
    Panel("popup", popupCanvas->transform(), {0, 0, 100, 100});
    // Created later in the lower canvas, still below.
    Panel("base", nullptr, {0, 0, 100, 100});
    EXPECT_EQ(Hit({50, 50}), "popup");
    // Changing the field alone is enough: the next raycast uses the new order with no frame in
    // between.
    popupCanvas->GetComponent<Canvas>()->sortingOrder = -1;
    EXPECT_EQ(Hit({50, 50}), "base");
}

TEST_F(EventRoutingTest, WhatDoesNotTakeRaycasts) {
    struct Case {
        const char* name;
        // A plain function pointer, so the setups cannot capture anything and get the front panel
        // as their argument.
        void (*setup)(RectTransform* front);
    };
    const Case cases[] = {
        {"raycastTarget off", [](RectTransform* f) { f->gameObject()->GetComponent<Image>()->raycastTarget = false; }},
        {"inactive", [](RectTransform* f) { f->gameObject()->SetActive(false); }},
        {"disabled image", [](RectTransform* f) { f->gameObject()->GetComponent<Image>()->SetEnabled(false); }},
        {"group not blocking",
         [](RectTransform* f) { f->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false; }},
        {"zero scale",
         [](RectTransform* f) {
             // Both visible axes collapse, leaving the panel no area to hit, although it is still
             // active and its image enabled.
             f->SetLocalScale({0.f, 0.f, 1.f});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* back = Panel("back", nullptr, {0, 0, 100, 100});
        auto* front = Panel("front", nullptr, {0, 0, 100, 100});
        // Shows that "front" takes the hit before the setup, so the change of answer below is due
        // to the setup alone.
        EXPECT_EQ(Hit({50, 50}), "front");
        c.setup(front);
        EXPECT_EQ(Hit({50, 50}), "back");
        Destroy(back->gameObject());
        Destroy(front->gameObject());
        // Lets the frame end so that the destroyed panels are gone before the next case makes new
        // ones with the same names in the same place.
        Step();
    }
}

TEST_F(EventRoutingTest, CanvasGroupsAboveAndIgnoreParentGroups) {
    auto* parent = Panel("parent", nullptr, {0, 0, 100, 100});
    auto* group = parent->gameObject()->AddComponent<CanvasGroup>();
    auto* child = Panel("child", parent, {0, 0, 50, 50});
    // Set on the parent, this takes the child out of raycasts too, so the point inside both panels
    // hits nothing.
    group->blocksRaycasts = false;
    EXPECT_EQ(Hit({25, 25}), "");
    auto* own = child->gameObject()->AddComponent<CanvasGroup>();
    // The child's own group cuts it off from the parent's setting, and it is hit again while the
    // parent still lets rays through.
    own->ignoreParentGroups = true;
    EXPECT_EQ(Hit({25, 25}), "child");
    group->alpha = 0.5f;
    own->alpha = 0.5f;
    // Just the child's own 0.5 counts while parent groups are ignored; once they apply again, the
    // two multiply to 0.5 * 0.5 = 0.25.
    EXPECT_NEAR(child->gameObject()->GetComponent<Image>()->drawColor().a, 0.5f, 1e-5f);
    own->ignoreParentGroups = false;
    EXPECT_NEAR(child->gameObject()->GetComponent<Image>()->drawColor().a, 0.25f, 1e-5f);
}

TEST_F(EventRoutingTest, MasksClipRaycastsOfChildren) {
    auto* viewport = Panel("viewport", nullptr, {0, 0, 100, 100});
    viewport->gameObject()->AddComponent<RectMask2D>();
    // The item reaches from 50 to 150 but the mask ends at 100, so 75 is inside both and 125 is
    // inside the item alone.
    Panel("item", viewport, {50, 50, 100, 100});
    EXPECT_EQ(Hit({75, 75}), "item");
    EXPECT_EQ(Hit({125, 125}), ""); // outside the mask
}

TEST_F(EventRoutingTest, ClickOnlyWhenReleasedOverThePressedObject) {
    auto* a = Panel("a", nullptr, {0, 0, 100, 100});
    auto* b = Panel("b", nullptr, {200, 0, 100, 100});
    a->gameObject()->AddComponent<Recorder>();
    b->gameObject()->AddComponent<Recorder>();
    module->ProcessPointer(0, {50, 50}, TouchPhase::Began);
    // One jump of 200 pixels both leaves "a" and passes the drag threshold, so the hover change
    // and the start of the drag come from the same call.
    module->ProcessPointer(0, {250, 50}, TouchPhase::Moved);
    module->ProcessPointer(0, {250, 50}, TouchPhase::Ended);
    // Hover events follow the pointer to "b", while drag events and the release stay with the
    // pressed "a". The drop reaches "b" before "a" hears that its drag ended, and no click is
    // sent. The last exit comes because a lifted finger no longer hovers.
    EXPECT_EQ(log, (std::vector<std::string>{"a.Enter", "a.Down", "a.Exit", "b.Enter", "a.BeginDrag", "a.Drag", "a.Up",
                                             "b.Drop", "a.EndDrag", "b.Exit"}));
    log.clear();
    // A plain tap right after the drag gives the full click sequence, so nothing of the earlier
    // press is left over.
    Tap({250, 50});
    EXPECT_EQ(log, (std::vector<std::string>{"b.Enter", "b.Down", "b.Up", "b.Click", "b.Exit"}));
}

TEST_F(EventRoutingTest, EventsBubbleToTheNearestHandler) {
    auto* card = Panel("card", nullptr, {0, 0, 100, 100});
    card->gameObject()->AddComponent<ClickOnly>();
    auto* icon = Panel("icon", card, {10, 10, 20, 20});
    // The ray hits the icon, which has no click handler, so the click climbs to the card.
    Tap({15, 15});
    EXPECT_EQ(log, (std::vector<std::string>{"card.Click"}));
    // A handler on the child itself takes it.
    log.clear();
    // Added between two taps, the new handler is found on the next one. The card gets nothing this
    // time, as a click goes to one handler.
    icon->gameObject()->AddComponent<ClickOnly>();
    Tap({15, 15});
    EXPECT_EQ(log, (std::vector<std::string>{"icon.Click"}));
}

// A list that scrolls by dragging, with a clickable item: a drag past the threshold takes the
// press from the item.
TEST_F(EventRoutingTest, DragThreshold) {
    auto* list = Panel("list", nullptr, {0, 0, 300, 100});
    list->gameObject()->AddComponent<DragOnly>();
    // Covers the whole list, so each press lands on the item and the drag has to find the list as
    // its ancestor.
    auto* item = Panel("a", list, {0, 0, 300, 100});
    item->gameObject()->AddComponent<ClickOnly>();
    struct Case {
        float move;
        bool drags;
        bool clicks;
    };
    // 9.9 and 10 sit on either side of the default threshold: a move of exactly 10 already drags.
    // Even the longest move ends at x = 90, still over the item, so the click is lost to the drag
    // and not to leaving the item.
    const Case cases[] = {{5.f, false, true}, {9.9f, false, true}, {10.f, true, false}, {40.f, true, false}};
    for (const auto& c : cases) {
        log.clear();
        // The three phases must carry the same pointer id to count as one gesture.
        module->ProcessPointer(3, {50, 50}, TouchPhase::Began);
        module->ProcessPointer(3, {50 + c.move, 50}, TouchPhase::Moved);
        module->ProcessPointer(3, {50 + c.move, 50}, TouchPhase::Ended);
        bool dragged = std::find(log.begin(), log.end(), "list.BeginDrag") != log.end();
        bool clicked = std::find(log.begin(), log.end(), "a.Click") != log.end();
        EXPECT_EQ(dragged, c.drags) << c.move;
        EXPECT_EQ(clicked, c.clicks) << c.move;
    }
    // With the threshold at 50, the move of 40 that dragged in the last case is a click again.
    system->pixelDragThreshold = 50;
    log.clear();
    module->ProcessPointer(3, {50, 50}, TouchPhase::Began);
    module->ProcessPointer(3, {90, 50}, TouchPhase::Moved);
    module->ProcessPointer(3, {90, 50}, TouchPhase::Ended);
    EXPECT_NE(std::find(log.begin(), log.end(), "a.Click"), log.end());
}

TEST_F(EventRoutingTest, CanceledTouchNeverClicks) {
    auto* a = Panel("a", nullptr, {0, 0, 100, 100});
    a->gameObject()->AddComponent<Recorder>();
    module->ProcessPointer(0, {50, 50}, TouchPhase::Began);
    // Canceled at the very point of the press, where a normal release would click. The handler
    // still gets its "Up", so an object that reacted to the press can undo it.
    module->ProcessPointer(0, {50, 50}, TouchPhase::Canceled);
    EXPECT_EQ(std::find(log.begin(), log.end(), "a.Click"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "a.Up"), log.end());
}

TEST_F(EventRoutingTest, ButtonsClickOnlyWhenInteractable) {
    auto* rt = Panel("button", nullptr, {0, 0, 100, 100});
    auto* button = rt->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    Tap({50, 50});
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(false);
    Tap({50, 50});
    // Pressing from code obeys the same switch as a tap, so the count stays at 1 after both.
    button->Press();
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(true);
    auto* group = rt->gameObject()->AddComponent<CanvasGroup>();
    // The button itself is interactable again here; the group alone is what blocks the tap.
    group->interactable = false;
    Tap({50, 50});
    EXPECT_EQ(clicks, 1);
    group->interactable = true;
    button->Press();
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventRoutingTest, ButtonTintFollowsItsState) {
    auto* rt = Panel("button", nullptr, {0, 0, 100, 100});
    auto* button = rt->gameObject()->AddComponent<Button>();
    auto* image = rt->gameObject()->GetComponent<Image>();
    button->colors.pressedColor = Color::red();
    button->colors.disabledColor = Color{0.5f, 0.5f, 0.5f, 0.5f};
    module->ProcessPointer(0, {50, 50}, TouchPhase::Began);
    // Compared right after the press with no frame step, so the tint has to change at once.
    EXPECT_EQ(image->tintColor(), Color::red());
    // Ends the press first, so that the disabled color is checked without a finger still down.
    module->ProcessPointer(0, {50, 50}, TouchPhase::Ended);
    button->SetInteractable(false);
    EXPECT_EQ(image->tintColor(), (Color{0.5f, 0.5f, 0.5f, 0.5f}));
}

TEST_F(EventRoutingTest, PointerOverInterfaceLastsThroughTheReleaseFrame) {
    Panel("a", nullptr, {0, 0, 100, 100});
    EXPECT_FALSE(system->IsPointerOverGameObject());
    module->ProcessPointer(0, {50, 50}, TouchPhase::Began);
    EXPECT_TRUE(system->IsPointerOverGameObject());
    EXPECT_TRUE(system->IsPointerOverGameObject(0));
    EXPECT_FALSE(system->IsPointerOverGameObject(1));
    module->ProcessPointer(0, {50, 50}, TouchPhase::Ended);
    // Still true after the finger lifts, so code running later in the same frame can tell that the
    // release belonged to the interface.
    EXPECT_TRUE(system->IsPointerOverGameObject());
    module->Process(); // the next frame forgets the lifted finger
    module->Process();
    EXPECT_FALSE(system->IsPointerOverGameObject());
    // A finger that is down over empty space does not count as being over the interface.
    module->ProcessPointer(1, {500, 500}, TouchPhase::Began);
    EXPECT_FALSE(system->IsPointerOverGameObject());
}

TEST_F(EventRoutingTest, TheWorldIsHitBehindTheInterface) {
    auto* thing = GameObject::Create("axolotl");
    EventSystem::SetWorldRaycaster([&](Vector2 p, std::vector<RaycastResult>& out) {
        // The world answers for x below 300, which includes the area of "hud". At x = 50 both are
        // hit, at x = 200 the world alone.
        if (p.x < 300.f) {
            RaycastResult r;
            r.gameObject = thing;
            // Marks the hit as not part of the interface: clicks are still delivered to it, but
            // IsPointerOverGameObject stays false.
            r.isInterface = false;
            out.push_back(r);
        }
    });
    thing->AddComponent<ClickOnly>();
    Panel("hud", nullptr, {0, 0, 100, 100});
    // "hud" has no handler, yet it still stops the tap: the click does not fall through to the
    // object behind it.
    Tap({50, 50});
    EXPECT_TRUE(log.empty()); // the interface is in front
    Tap({200, 50});
    EXPECT_EQ(log, (std::vector<std::string>{"axolotl.Click"}));
    EXPECT_FALSE(system->IsPointerOverGameObject());
}

} // namespace
