// The interface's per-frame costs: the layout pass over a scrolled list of rows, and the raycast
// of a tap over a screenful of graphics.
#include "engine/core/Loop.h"
#include "engine/core/ProcessReset.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/CreateUIObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engine;

// Builds a canvas holding a vertical list, where each row nests a horizontal group with an icon
// and a label. The nesting gives the layout pass work at two levels. Nothing is laid out here:
// callers force a pass themselves.
GameObject* BuildList(int rows) {
    SceneManager::CreateScene("Bench");
    GameObject* canvas = CreateUIObject("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<GraphicRaycaster>();
    GameObject* list = CreateUIObject("List", canvas->transform());
    list->AddComponent<VerticalLayoutGroup>()->spacing = 4.f;
    list->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < rows; ++i) {
        GameObject* row = CreateUIObject("Row", list->transform());
        row->AddComponent<Image>();
        row->AddComponent<HorizontalLayoutGroup>()->spacing = 8.f;
        // With 4 units of spacing, 50 rows of this height ask for 50 * 60 + 49 * 4 = 3196 units,
        // which the size fitter gives the list.
        row->AddComponent<LayoutElement>()->preferredHeight = 60.f;
        GameObject* icon = CreateUIObject("Icon", row->transform());
        icon->AddComponent<Image>();
        icon->AddComponent<LayoutElement>()->preferredWidth = 60.f;
        GameObject* label = CreateUIObject("Label", row->transform());
        // The sprite tag puts an inline picture in the text, so the label is more than plain
        // characters.
        label->AddComponent<TextLabel>()->text = "Row <sprite=0> text";
    }
    return list;
}

// Forces the rebuild from the list's root on each iteration, whether or not anything changed, so
// this is the cost of a full pass.
void LayoutPassOverAList(benchmark::State& state) {
    ResetProcess();
    GameObject* list = BuildList(static_cast<int>(state.range(0)));
    for (auto _ : state) LayoutRebuilder::ForceRebuildLayoutImmediate(static_cast<RectTransform*>(list->transform()));
    ResetProcess();
}
BENCHMARK(LayoutPassOverAList)->Arg(50);

// The once-a-frame pass over the same list (every canvas's pending layout), with nothing
// changed since the last frame, and after one row's text changed.
void FrameLayoutPassOverAListUnchanged(benchmark::State& state) {
    ResetProcess();
    BuildList(static_cast<int>(state.range(0)));
    // Works off the layout left pending by building the list, so the timed passes start with
    // nothing to do.
    Canvas::ForceUpdateCanvases();
    for (auto _ : state) Canvas::ForceUpdateCanvases();
    ResetProcess();
}
BENCHMARK(FrameLayoutPassOverAListUnchanged)->Arg(50);

void FrameLayoutPassOverAListAfterOneChange(benchmark::State& state) {
    ResetProcess();
    GameObject* list = BuildList(static_cast<int>(state.range(0)));
    // Child 7 is the eighth row and its child 1 the label, made after the icon. The list therefore
    // needs at least eight rows.
    auto* label = list->transform()->GetChild(7)->GetChild(1)->gameObject()->GetComponent<TextLabel>();
    Canvas::ForceUpdateCanvases();
    bool flip = false;
    for (auto _ : state) {
        // Switching between two texts makes each pass see a real change; setting the same text
        // again might not count as one. The first iteration sets the longer text.
        label->text = (flip = !flip) ? "Row <sprite=0> text, longer" : "Row <sprite=0> text";
        Canvas::ForceUpdateCanvases();
    }
    ResetProcess();
}
BENCHMARK(FrameLayoutPassOverAListAfterOneChange)->Arg(50);

void RaycastOverAList(benchmark::State& state) {
    ResetProcess();
    GameObject* list = BuildList(static_cast<int>(state.range(0)));
    // No frame runs in this benchmark, so the layout is forced once to give the rows their places
    // before the raycast.
    LayoutRebuilder::ForceRebuildLayoutImmediate(static_cast<RectTransform*>(list->transform()));
    auto* es = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    std::size_t hits = 0;
    for (auto _ : state) hits += es->RaycastAll({270.f, 480.f}).size();
    // Keeps the hit count in use, so the compiler cannot drop the work that produces it.
    benchmark::DoNotOptimize(hits);
    ResetProcess();
}
BENCHMARK(RaycastOverAList)->Arg(50);

} // namespace
