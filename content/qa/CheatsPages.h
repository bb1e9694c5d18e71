#pragma once
// The cheat menu's pages. The popup calls each builder once with its page area, in the order
// the drop-down lists them: methods, variables, snapshots, time, replay. A builder puts one page
// (a fw::CheatsUISection with its name set) under `pages` and returns the page's object.
namespace engine {
class GameObject;
}

namespace content::qa {

engine::GameObject* BuildMethodsPage(engine::GameObject* pages);
engine::GameObject* BuildVariablesPage(engine::GameObject* pages);
engine::GameObject* BuildSnapshotPage(engine::GameObject* pages);
engine::GameObject* BuildTimePage(engine::GameObject* pages);
engine::GameObject* BuildReplayPage(engine::GameObject* pages);

} // namespace content::qa
