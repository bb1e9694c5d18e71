// The once-a-frame layout pass: which groups it lays out (those in the trees of active, enabled
// root canvases, however deep and whenever they appear) and which it leaves alone.
#include "engine/scene/Object.h"
#include "engine/ui/CreateUIObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include "UiFixture.h"

using namespace engine;

namespace {

class FrameLayoutTest : public test::UiTest {
protected:
    // A group with one 40-high child; the child's height says whether the group laid it out.
    RectTransform* Group(Transform* parent, const char* name) {
        auto* g = CreateUIObject(name, parent);
        auto* group = g->AddComponent<VerticalLayoutGroup>();
        group->childForceExpandHeight = false;
        group->childControlHeight = true;
        auto* child = CreateUIObject("child", g->transform());
        child->AddComponent<LayoutElement>()->preferredHeight = 40.f;
        static_cast<RectTransform*>(child->transform())->sizeDelta = {10.f, 10.f};
        return static_cast<RectTransform*>(child->transform());
    }
    static bool LaidOut(RectTransform* child) { return child->rect().height == 40.f; }
};

TEST_F(FrameLayoutTest, GroupsAnywhereUnderAnActiveRootCanvasAreLaidOut) {
    // Deep under plain objects, under a nested canvas, and appearing later.
    Transform* deep = canvasObject->transform();
    for (int i = 0; i < 4; ++i) deep = CreateUIObject("plain", deep)->transform();
    RectTransform* inDeep = Group(deep, "deep");
    auto* nested = CreateUIObject("nested", canvasObject->transform());
    nested->AddComponent<Canvas>();
    RectTransform* inNested = Group(nested->transform(), "inNested");
    auto* later = CreateUIObject("later", canvasObject->transform());
    later->SetActive(false);
    RectTransform* inLater = Group(later->transform(), "inLater");
    Step();
    EXPECT_TRUE(LaidOut(inDeep));
    EXPECT_TRUE(LaidOut(inNested));
    EXPECT_FALSE(LaidOut(inLater));
    later->SetActive(true);
    Step();
    EXPECT_TRUE(LaidOut(inLater));
}

TEST_F(FrameLayoutTest, GroupsOutsideActiveRootCanvasesAreLeftAlone) {
    auto* loose = CreateUIObject("loose"); // no canvas above
    RectTransform* inLoose = Group(loose->transform(), "group");
    auto* off = CreateUIObject("offCanvas");
    off->AddComponent<Canvas>()->SetEnabled(false);
    RectTransform* inOff = Group(off->transform(), "group");
    auto* gone = CreateUIObject("gone", canvasObject->transform());
    Group(gone->transform(), "group");
    engine::Destroy(gone);
    Step();
    Step();
    EXPECT_FALSE(LaidOut(inLoose));
    EXPECT_FALSE(LaidOut(inOff));
    off->GetComponent<Canvas>()->SetEnabled(true);
    Step();
    EXPECT_TRUE(LaidOut(inOff));
}

} // namespace
