// A scroll view keeps its bounds while nothing they depend on changes: after every change to its
// content, its view, their parents, the canvas's scale or the screen, it must answer exactly as
// a scroll view made fresh over the same content, and still pull the content back into view.
#include "engine/core/Screen.h"
#include "engine/ui/ScrollRect.h"

#include "UiFixture.h"

#include <bit>
#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

class ScrollBoundsTest : public test::UiEventTest {
protected:
    void SetUp() override {
        UiEventTest::SetUp();
        frame = Panel("frame", nullptr, {20, 40, 300, 400});
        viewport = Box("viewport", frame, {}, {-20.f, -20.f});
        viewport->anchorMin = {0.f, 0.f};
        viewport->anchorMax = {1.f, 1.f};
        content = Box("content", viewport, {}, {0.f, 900.f});
        content->anchorMin = {0.f, 1.f};
        content->anchorMax = {1.f, 1.f};
        content->pivot = {0.5f, 1.f};
        scroll = frame->gameObject()->AddComponent<ScrollRect>();
        scroll->viewport = viewport;
        scroll->content = content;
        scroll->movementType = ScrollRect::MovementType::Clamped;
    }

    // The answer of a scroll view on the same object that has never seen this content before.
    Vector2 FreshAnswer() {
        auto* probe = frame->gameObject()->AddComponent<ScrollRect>();
        probe->SetEnabled(false); // never updates: it only answers
        probe->viewport = scroll->viewport;
        probe->content = scroll->content;
        Vector2 answer = probe->normalizedPosition();
        Destroy(probe);
        return answer;
    }

    void ExpectSameAsFresh(const std::string& step) {
        SCOPED_TRACE(step);
        for (int i = 0; i < 2; ++i) { // the second time from what was kept
            const Vector2 kept = scroll->normalizedPosition(), fresh = FreshAnswer();
            EXPECT_EQ(std::bit_cast<std::uint64_t>(kept), std::bit_cast<std::uint64_t>(fresh))
                << kept.x << "," << kept.y << " vs " << fresh.x << "," << fresh.y;
        }
    }

    RectTransform *frame = nullptr, *viewport = nullptr, *content = nullptr;
    ScrollRect* scroll = nullptr;
};

TEST_F(ScrollBoundsTest, AnswersAsAFreshScrollViewThroughChanges) {
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"at rest", [] {}},
        {"scrolled", [this] { content->anchoredPosition.y = 137.5f; }},
        {"content grown", [this] { content->sizeDelta.y = 1400.f; }},
        {"content pivot",
         [this] {
             content->pivot = {0.25f, 0.75f};
         }},
        {"view inset",
         [this] {
             viewport->sizeDelta = {-60.f, -10.f};
         }},
        {"frame resized",
         [this] {
             frame->sizeDelta = {260.f, 520.f};
         }},
        {"frame moved",
         [this] {
             frame->anchoredPosition += Vector2{13.f, -7.f};
         }},
        {"frame scaled",
         [this] {
             frame->SetLocalScale({1.5f, 0.5f, 1.f});
         }},
        {"frame turned",
         [this] {
             frame->SetLocalEulerAngles({0.f, 0.f, 15.f});
         }},
        {"canvas scale", [this] { canvas->SetScaleFactor(2.f); }},
        {"screen", [] { Screen::SetResolution(720, 1280); }},
        {"content moved to another view",
         [this] {
             auto* other = Box("other", nullptr, {30.f, 30.f}, {100.f, 100.f});
             content->SetParent(other, false);
         }},
        {"view taken away", [this] { scroll->viewport = nullptr; }},
        {"view given back", [this] { scroll->viewport = viewport; }},
        {"content back in its view", [this] { content->SetParent(viewport, false); }},
    };
    for (const auto& [name, change] : changes) {
        change();
        ExpectSameAsFresh(name);
    }
}

// The pull back into view still happens when the content is moved out from under a list that
// had been at rest.
TEST_F(ScrollBoundsTest, ContentMovedPastTheEdgeComesBackAfterARestingFrame) {
    Step(3);
    ASSERT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.f);
    content->anchoredPosition.y = -200.f; // its top below the view's top
    Step();
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0.f);
    content->sizeDelta.y = 100.f; // shorter than the view: kept at its top
    content->anchoredPosition.y = 50.f;
    Step();
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0.f);
}

} // namespace
