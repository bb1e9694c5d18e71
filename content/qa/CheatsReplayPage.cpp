// The replay page: shows and hides the replay system's window.
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include "framework/ReplayInputsSystem/ReplayToolCheatView.h"

#include "content/qa/CheatsKit.h"
#include "content/qa/CheatsLayout.h"
#include "content/qa/CheatsPages.h"
#include "content/qa/ReplaySystemTemplate.h"

namespace content::qa {

// Builds the page with its hint and two stacked buttons, and gives the buttons to the view
// component. With the page's top at 300, Show covers 196 to 144 and Hide 134 to 82, a gap of 10.
engine::GameObject* BuildReplayPage(engine::GameObject* pages) {
    engine::GameObject* go = CreatePage(pages, "ReplayPage");
    engine::Transform* t = go->transform();
    const float top = layout::kPageSize.y / 2.f;
    auto* page = go->AddComponent<fw::ReplayToolCheatView>();
    page->name = "Replay";
    // The window is referred to by its registered name and is not a child of this page, so that
    // template must be registered before it is used.
    page->replaySystem = engine::Template(kReplaySystemTemplate);
    CheatLabel(t, "Hint", "The replay window records touches and plays macros back.", {0.f, top - 50.f}, {440.f, 70.f},
               engine::TextAnchor::MiddleCenter);
    page->showReplayUI = CheatButton(t, "Show", "Show replay window", {0.f, top - 130.f}, {320.f, 52.f});
    page->hideReplayUI = CheatButton(t, "Hide", "Hide replay window", {0.f, top - 192.f}, {320.f, 52.f}, false);
    return go;
}

} // namespace content::qa
